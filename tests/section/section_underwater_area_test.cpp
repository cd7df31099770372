// The area a section holds below the waterline, against the area its solved underwater section
// holds: exact where no hull curves cross, within what a builder cannot see where the deck or the
// waterline crosses the seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "design/ControlPointDefaults.h"
#include "design/OpenDesign.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/underwater/UWXS.h"
#include "hull/underwater/UWXSHeldArea.h"
#include "section/CurveCrossings.h"
#include "section/SectionUnderwaterArea.h"
#include "support/TestEnvironment.h"

namespace {

// What a builder cannot see, worked out here apart from the code: a tenth of a per cent of the
// solved area, or a strip half the 0.085 mm printed line thick along the wetted girth.
constexpr double kUnseenAreaFraction = 0.001;
constexpr double kUnseenStripMillimetres = 0.0425;
// Above the waterline the box's side runs up to a deck this high.
constexpr double kFreeboard = 60;
// How far the drawn area reported may lie from the box's own: the rounding of a shoelace sum
// over four nodes, far below a millionth of a square millimetre on these areas.
constexpr double kRoundingMm2 = 1e-6;

// Stations of the design below: where the foredeck dips below the seam (a small section), where
// the waterline lies outside the seam (a large one), and where no curves cross.
constexpr int64_t kForedeckDips = 480;
constexpr int64_t kWaterlineOutside = 2864;
constexpr int64_t kNothingCrosses = 2030;

// The built-in design with a bow seam of 450 mm, so that the foredeck dips below the seam near
// the bow, and wall-sided, so that the waterline lies a hair outside the seam amidships.
class SectionUnderwaterAreaTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        App::Kavra.Fill_KD("", "", "");
        App::Kavra.KD["SeamHtBow"] = 450;
        App::Kavra.KD["MaxWtrWth"] = 580;
        ControlPointDefaults::AddMissing(App::Kavra.KD);
        Pyl::Initialize();
        Hy::FillAll();
        UWXS::SolveAllStations();
    }

    // A right-half box section: a side at the half-breadth from the deck down to the bottom at
    // the depth, then the flat bottom to the centre line. Below the waterline it holds
    // halfBreadth x depth, and its wetted girth is the depth plus the half-breadth.
    static std::vector<Point> box(double halfBreadth, double depth) {
        return {{0, kFreeboard}, {halfBreadth, kFreeboard}, {halfBreadth, -depth}, {0, -depth}};
    }
};

// Which of the two allowances a difference lies within, by the test's own sums.
enum class Within { NoDifference, AreaFractionOnly, StripOnly, Both, Neither };

struct Row {
    const char* what;
    int64_t station;
    double halfBreadth;  // mm, the box's
    double difference;   // mm², of the box's area below the waterline from the solved area
    Within within;
    bool allowed;
};

TEST_F(SectionUnderwaterAreaTest, ADifferenceNoBuilderCanSeeIsAllowedOnlyWhereCurvesCross) {
    const std::vector<Row> rows = {
        {"the solved area, where the foredeck dips", kForedeckDips, 45, 0, Within::NoDifference,
         true},
        {"more than 0.1 % over, within the strip along the girth of a small section", kForedeckDips,
         45, 3.0, Within::StripOnly, true},
        {"as much short of the solved area", kForedeckDips, 45, -3.0, Within::StripOnly, true},
        {"over by more than the strip", kForedeckDips, 45, 6.0, Within::Neither, false},
        {"within 0.1 %, more than the strip along the girth of a large section, where the "
         "waterline lies outside the seam",
         kWaterlineOutside, 150, 20.0, Within::AreaFractionOnly, true},
        {"over by more than 0.1 % of a large section", kWaterlineOutside, 150, 40.0,
         Within::Neither, false},
        {"a difference both would allow, where no curves cross", kNothingCrosses, 130, 10.0,
         Within::Both, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const double solved = UWXS::HeldArea(row.station).held;
        const double depth = (solved + row.difference) / row.halfBreadth;
        const double areaShare = kUnseenAreaFraction * solved;
        const double strip = kUnseenStripMillimetres * (depth + row.halfBreadth);
        const double difference = std::abs(row.difference);
        switch (row.within) {  // the row is what it says it is
            case Within::NoDifference:
                ASSERT_EQ(difference, 0);
                break;
            case Within::AreaFractionOnly:
                ASSERT_GT(difference, strip);
                ASSERT_LT(difference, areaShare);
                break;
            case Within::StripOnly:
                ASSERT_GT(difference, areaShare);
                ASSERT_LT(difference, strip);
                break;
            case Within::Both:
                ASSERT_LT(difference, std::min(areaShare, strip));
                break;
            case Within::Neither:
                ASSERT_GT(difference, std::max(areaShare, strip));
                break;
        }
        ASSERT_EQ(CurveCrossings::SectionDecidedAt(row.station).has_value(),
                  row.station != kNothingCrosses);
        const auto mismatch =
            SectionUnderwaterArea::CompareAt(box(row.halfBreadth, depth), row.station);
        EXPECT_EQ(!mismatch.has_value(), row.allowed);
        if (mismatch) {
            EXPECT_NEAR(mismatch->drawn, solved + row.difference, kRoundingMm2);
            EXPECT_EQ(mismatch->solved, solved);
        }
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
