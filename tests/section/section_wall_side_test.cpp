// Wall sides: the built-in design widened until its waterline reaches the seam ("MaxWtrWth" up to
// "MaxSeamWth", 580) stands upright amidships, its waterline a few hundredths of a millimetre
// inside, at or outside the seam. At every station where the two half-breadths lie within a
// millimetre of each other, the cached section (view, prints, grid files) and the spaced sections
// of the exports run down the wall from the seam to the waterline without turning back up, stay
// close to the wall and hold together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design/ControlPointDefaults.h"
#include "design/OpenDesign.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/outline/XSMStationValues.h"
#include "hull/underwater/UWXS.h"
#include "section/SectionBuilder.h"
#include "section/SectionShape.h"
#include "support/TestEnvironment.h"

namespace {

// The spaced sections round every node to a hundredth of a millimetre.
constexpr double kGrid = 0.01;
// How far a side may stand out of the wall between its ends: the straight side leaves the
// waterline along the station's exit angle and bends up into the wall up to 1.3 mm outside it.
// Crossbars laid level across the wall or turned end for end swung the sponson side up to 8 mm and
// the hollow side up to 14 mm out and in.
constexpr double kWallSlack = 2.0;
// Stations whose waterline lies within this of the seam's half-breadth stand at the wall.
constexpr double kWallBand = 1.0;

struct Design {
    int64_t sideType;
    double maxWaterlineWidth;
};

std::size_t nearestNode(const std::vector<Point>& nodes, const Point& to) {
    const auto distance = [&](const Point& p) { return std::hypot(p.X - to.X, p.Y - to.Y); };
    return static_cast<std::size_t>(std::min_element(nodes.begin(), nodes.end(),
                                                     [&](const Point& a, const Point& b) {
                                                         return distance(a) < distance(b);
                                                     }) -
                                    nodes.begin());
}

// What is wrong with the side of a wall station's section, from the seam down to the waterline:
// a node that does not lie below the one before, or one that stands out of the wall.
std::optional<std::string> wallSideProblem(const std::vector<Point>& nodes, const Point& seam,
                                           const Point& waterline) {
    const std::size_t top = nearestNode(nodes, seam);
    const std::size_t bottom = nearestNode(nodes, waterline);
    if (std::hypot(nodes[top].X - seam.X, nodes[top].Y - seam.Y) > kGrid ||
        std::hypot(nodes[bottom].X - waterline.X, nodes[bottom].Y - waterline.Y) > kGrid ||
        bottom <= top) {
        return std::string("no side from the seam to the waterline");
    }
    const double inner = std::min(seam.X, waterline.X) - kWallSlack;
    const double outer = std::max(seam.X, waterline.X) + kWallSlack;
    for (std::size_t i = top + 1; i <= bottom; ++i) {
        if (!(nodes[i].Y < nodes[i - 1].Y)) {
            return "the side turns up at node " + std::to_string(i) + ", " +
                   std::to_string(nodes[i].Y) + " mm high";
        }
        if (nodes[i].X < inner || nodes[i].X > outer) {
            return "the side leaves the wall at node " + std::to_string(i) + ", " +
                   std::to_string(nodes[i].X) + " mm out";
        }
    }
    if (auto shape = SectionShape::Problem(nodes)) {
        return shape;
    }
    return std::nullopt;
}

class SectionWallSideTest : public ServicesTest {
  protected:
    // The built-in design, changed as the row says, computed as start-up does.
    static void startUp(const Design& design) {
        KayakInfo record;
        record.Fill_KD("", "", "");
        record.KD["SideType"] = design.sideType;
        record.KD["MaxWtrWth"] = design.maxWaterlineWidth;
        ControlPointDefaults::AddMissing(record.KD);
        App::Kavra.KD = record.KD;
        Pyl::Initialize();
        Hy::FillAll();
        UWXS::SolveAllStations();
    }
};

TEST_F(SectionWallSideTest, SectionsAtTheWallRunDownIt) {
    const std::vector<Design> designs = {
        {3, 579}, {3, 579.99}, {3, 580}, {0, 579}, {0, 579.99}, {0, 580}, {1, 580}, {2, 580},
    };
    const std::vector<int64_t> spacedSegments = {6, 14, 22, 30, 46, 60, 86};
    for (const Design& design : designs) {
        startUp(design);
        SCOPED_TRACE(testing::Message() << "side kind " << design.sideType << ", \"MaxWtrWth\" "
                                        << design.maxWaterlineWidth);
        SectionBuilder builder;
        builder.CreateSlots(App::Kavra.riValue("Length"));
        int64_t wallStations = 0;
        for (int64_t p = App::Kavra.riValue("Enter") + 1; p < App::Kavra.riValue("Leave"); ++p) {
            const Point seam{XSM::station::Millimetres(Hy::smB, p),
                             XSM::station::Millimetres(Hy::smS, p)};
            const Point waterline{XSM::station::WaterlineEdge(p), 0.0};
            if (std::abs(waterline.X - seam.X) > kWallBand) {
                continue;
            }
            ++wallStations;
            const std::optional<PolylineG> cached = builder.CreateRtPoly(p);
            ASSERT_TRUE(cached.has_value()) << "station " << p;
            EXPECT_EQ(wallSideProblem(cached->nodes(), seam, waterline), std::nullopt)
                << "station " << p << ", the cached section";
            for (int64_t n : spacedSegments) {
                const auto spaced = SectionBuilder::CreateRtPolyApproxEqual(p, n);
                ASSERT_NE(spaced, nullptr) << "station " << p;
                EXPECT_EQ(wallSideProblem(spaced->nodes(), seam, waterline), std::nullopt)
                    << "station " << p << ", " << n << " segments";
            }
        }
        EXPECT_GT(wallStations, 0);
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
