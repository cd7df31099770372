// The designs the fuzzer starts from at the edges of the hull curves (fuzz/seeds): each is the
// sample with a few values changed until two curves cross, or meet, by the amount it is named
// for, just on the accepted side of what the design check lets through. A change of the hull code
// that moved a seed off its edge would leave the fuzzer searching where nothing happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/DesignCheck.h"
#include "design/OpenDesign.h"
#include "hull/curves/Hy.h"
#include "outputs/CrossingSections.h"
#include "outputs/OutputSoundness.h"
#include "section/CurveCrossings.h"
#include "export/check/DesignDryRun.h"
#include "support/TestEnvironment.h"

namespace {

using Json = nlohmann::ordered_json;
using CurveCrossings::Kind;

const std::string kSeedFolder = std::string(PV_TEST_DATA_DIR) + "/../../fuzz/seeds/";

// A seed whose curves cross: where along the hull they cross most, and by how much.
struct CrossingSeed {
    const char* file;
    Kind kind;
    double least;  // millimetres
    double most;
    int64_t from;  // the station of the largest crossing, millimetres from the bow
    int64_t to;
};

const std::vector<CrossingSeed> kCrossingSeeds = {
    {"dished_deck.txt", Kind::DeckBelowSeam, 1, 3, 2000, 3500},
    // As wide as the seam at its widest, the waterline stands a hair outside it where their shapes
    // part.
    {"wall_sided.txt", Kind::WaterlineOutsideSeam, 0, 0.5, 2000, 3500},
    {"high_bow.txt", Kind::DeckBelowSeam, 15, 20, 1, 500},
    {"tumblehome.txt", Kind::WaterlineOutsideSeam, 50, 70, 4000, 4999},
};

// The stem's seed: its profile drawn up above the seam by at most what the hull curves hold at
// the seam.
constexpr const char* kStemSeed = "stem_at_seam.txt";
constexpr double kStemLeast = 0.5;

class EdgeSeedsTest : public ServicesTest {
  protected:
    static Json seed(const std::string& file) {
        std::ifstream in(kSeedFolder + file);
        return Json::parse(in);
    }
    // The check as start-up makes it, then the start-up road itself.
    void open(const Json& design) {
        DesignCheck::InstallDryRun(&DesignDryRun::Problem);
        ASSERT_EQ(DesignCheck::Problem(design), std::nullopt);
        OutputSoundness::OpenAsStartUp(design);
        ASSERT_TRUE(svc().messages.empty()) << svc().messages.front();
        ASSERT_TRUE(svc().errorReports.empty());
    }
};

TEST_F(EdgeSeedsTest, EverySeedIsNamedHere) {
    std::vector<std::string> named = {kStemSeed};
    for (const CrossingSeed& s : kCrossingSeeds) {
        named.emplace_back(s.file);
    }
    std::sort(named.begin(), named.end());
    EXPECT_EQ(listFolder(kSeedFolder), named);
}

// Each seed is accepted and sound where its curves cross: a seed the fuzzer finds unsound would
// end every worker's run as it loads.
TEST_F(EdgeSeedsTest, TheCurvesOfEachSeedCrossByTheAmountItIsNamedFor) {
    for (const CrossingSeed& s : kCrossingSeeds) {
        SCOPED_TRACE(s.file);
        open(seed(s.file));
        const CurveCrossings::Largest largest = CurveCrossings::LargestOf(s.kind);
        EXPECT_GT(largest.millimetres, s.least);
        EXPECT_LE(largest.millimetres, s.most);
        EXPECT_GE(largest.station, s.from);
        EXPECT_LE(largest.station, s.to);
        EXPECT_EQ(CrossingSections::Problem(svc()), std::nullopt);
    }
}

// The stem is held a hundredth below the seam where the hull curves are filled, so no curve is
// left crossing; drawn afresh from its control points it stands above the seam.
TEST_F(EdgeSeedsTest, TheStemSeedRisesAboveTheSeamByNoMoreThanTheCurvesHold) {
    open(seed(kStemSeed));
    double rise = -1;
    for (int64_t p = 1; p < App::Kavra.riValue("Enter"); ++p) {
        EXPECT_EQ(CurveCrossings::At(Kind::ProfileAboveSeam, p), std::nullopt) << p;
        const double seam = static_cast<double>(Hy::smS[static_cast<std::size_t>(p)]) / 100.0;
        rise = std::max(rise, Hy::Y_HullProfileFromX(static_cast<double>(p)) - seam);
    }
    EXPECT_GT(rise, kStemLeast);
    EXPECT_LE(rise, static_cast<double>(Hy::kHeldProfileRise) / 100.0);
}

}  // namespace
