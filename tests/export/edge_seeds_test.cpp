// The designs the fuzzer starts from at the edges of the hull curves (fuzz/seeds): each is the
// sample with a few values changed until two curves cross, or meet, by the amount it is named
// for, just on the accepted side of what the design check lets through. A change of the hull code
// that moved a seed off its edge would leave the fuzzer searching where nothing happens. One seed
// stands just past the edge instead: its stern rises above the seam by more than the hull curves
// hold, so the fuzzer searches on both sides of where the check begins to refuse it. One more
// seed is accepted with a closed mesh whose strips fold where neighbouring rings are joined
// position by position, so that the fuzzer searches where the strips are joined again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "MeshInvariants.h"
#include "design/DesignCheck.h"
#include "design/OpenDesign.h"
#include "export/check/DesignDryRun.h"
#include "export/mesh/MeshCAD.h"
#include "export/pointcloud/RingPointCloud.h"
#include "hull/curves/Hy.h"
#include "outputs/CrossingSections.h"
#include "outputs/OutputSoundness.h"
#include "platform/core/TimedMessage.h"
#include "section/CurveCrossings.h"
#include "section/SectionBuilder.h"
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

// The stern's seed: its profile drawn up above the seam by more than the hull curves hold, and by
// no more than a few millimetres, a keel that only just shows above the seam.
constexpr const char* kSternSeed = "stern_above_seam.txt";
constexpr double kSternMost = 5;

// The seed whose closed mesh folds at its finest detail joined position by position: at a rim at
// the stern seam that stands at different nodes of neighbouring rings, and at a needle at the bow
// seam that stands at the same node.
constexpr const char* kFoldingSeed = "folding_strips.txt";
constexpr int64_t kFinestDetail = 100;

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
    std::vector<std::string> named = {kStemSeed, kSternSeed, kFoldingSeed};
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

// Past the band the hull curves hold, the stern is left standing above the seam in the hull
// tables, and the check refuses the design there, naming the control point to lower the stern with.
TEST_F(EdgeSeedsTest, TheSternSeedRisesJustPastWhatTheCurvesHoldAndIsRefused) {
    const Json design = seed(kSternSeed);
    DesignCheck::InstallDryRun(&DesignDryRun::Problem);
    const std::optional<std::string> refusal = DesignCheck::Problem(design);
    ASSERT_TRUE(refusal.has_value());
    OutputSoundness::OpenAsStartUp(design);
    int64_t highest = 0;
    int64_t station = -1;
    for (int64_t p = 1; p < App::Kavra.riValue("Length"); ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (Hy::htHP[i] - Hy::smS[i] > highest) {
            highest = Hy::htHP[i] - Hy::smS[i];
            station = p;
        }
    }
    EXPECT_GT(highest, Hy::kHeldProfileRise);
    EXPECT_LE(static_cast<double>(highest) / 100.0, kSternMost);
    EXPECT_GT(station, App::Kavra.riValue("Leave"));
    EXPECT_NE(refusal->find("set \"CP_HullSternY\""), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find(std::to_string(station)), std::string::npos) << *refusal;
}

TEST_F(EdgeSeedsTest, TheFoldingSeedsStripsFoldAtTheBowAndTheSternAndAreJoinedAgain) {
    open(seed(kFoldingSeed));
    std::vector<PolylineG> rings;
    std::vector<Point3D> cloud;
    int64_t facets = 0;
    const TimedMessage::Window previous = TimedMessage::window;
    TimedMessage::window = [](const std::string&, const std::string&, bool, int64_t) {};
    ASSERT_TRUE(RingPointCloud::FillRingPointCloud(
        rings, cloud, {RingKind::Meshes, kFinestDetail, &SectionBuilder::CreateRtPolyApproxEqual},
        facets));
    TimedMessage::window = previous;
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;
    ASSERT_TRUE(MeshCAD::BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(
        cloud, vertices, faces, MeshCAD::kCapScaleAcross, MeshCAD::kCapScaleVertical,
        MeshCAD::kTolerance, MeshCAD::kTolerance, MeshCAD::kTolerance));
    bool atTheBow = false;
    bool atTheStern = false;
    for (const auto& pair : MeshSelfCrossings::Pairs(vertices, faces)) {
        const double station = vertices[faces[pair.first].idx0].Y;
        atTheBow = atTheBow || station < 100;
        atTheStern = atTheStern || station > App::Kavra.rdValue("Length") - 100;
    }
    EXPECT_TRUE(atTheBow);
    EXPECT_TRUE(atTheStern);

    ASSERT_TRUE(MeshCAD::BuildClosedMesh(cloud, rings, vertices, faces));
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(CrossesNowhere(vertices, faces));
}

}  // namespace
