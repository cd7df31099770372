// The closed meshes of a design whose deck rises into a rim at the seam near the stern ("CA_B" and
// "CA_S" 15, "SeamHtStern" 225): at the finest details the rim, the seam corner, stands at a
// different node of neighbouring rings (at detail 90 node 10 at station 4966 and node 13 at 4980),
// and the strip joining them position by position folds over itself. The exports' meshes join the
// corners to each other there and cross nowhere, by the tests' exact check.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

#include "MeshInvariants.h"
#include "export/mesh/MeshCAD.h"
#include "export/pointcloud/RingPointCloud.h"
#include "outputs/CheckedDesigns.h"
#include "outputs/OutputSoundness.h"
#include "platform/core/TimedMessage.h"
#include "section/SectionBuilder.h"
#include "support/TestEnvironment.h"

namespace {

// The detail and the two neighbouring stations whose rings the rim folds the strip between.
struct FoldedStrip {
    int64_t detail;
    double from;
    double to;
};

void PrintTo(const FoldedStrip& strip, std::ostream* out) {
    *out << "detail " << strip.detail << ", stations " << strip.from << " and " << strip.to;
}

class RimmedSternMeshTest : public ServicesTest, public ::testing::WithParamInterface<FoldedStrip> {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        nlohmann::ordered_json design = CheckedDesigns::Sample();
        design["CA_B"] = 15, design["CA_S"] = 15, design["SeamHtStern"] = 225;
        OutputSoundness::OpenAsStartUp(design);
        previous_ = TimedMessage::window;
        TimedMessage::window = [](const std::string&, const std::string&, bool, int64_t) {};
        int64_t facets = 0;
        ASSERT_TRUE(RingPointCloud::FillRingPointCloud(
            rings, cloud,
            {RingKind::Meshes, GetParam().detail, &SectionBuilder::CreateRtPolyApproxEqual},
            facets));
    }
    void TearDown() override {
        TimedMessage::window = previous_;
        ServicesTest::TearDown();
    }

    // The position of the ring at the station in the ring list.
    std::size_t RingAt(double station) const {
        const auto n = static_cast<std::ptrdiff_t>(rings.front().nodeCount());
        for (std::size_t r = 0; r < rings.size(); ++r) {
            if (cloud[1 + r * static_cast<std::size_t>(n)].Y == station) {
                return r;
            }
        }
        return rings.size();
    }

    std::vector<PolylineG> rings;
    std::vector<Point3D> cloud;
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;

  private:
    TimedMessage::Window previous_;
};

TEST_P(RimmedSternMeshTest, StitchedPositionByPositionTheStripAtTheRimFolds) {
    ASSERT_TRUE(MeshCAD::BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(
        cloud, vertices, faces, MeshCAD::kCapScaleAcross, MeshCAD::kCapScaleVertical,
        MeshCAD::kTolerance, MeshCAD::kTolerance, MeshCAD::kTolerance));
    const std::vector<MeshSelfCrossings::FacePair> pairs =
        MeshSelfCrossings::Pairs(vertices, faces);
    ASSERT_FALSE(pairs.empty());
    for (const auto& pair : pairs) {
        for (std::size_t f : {pair.first, pair.second}) {
            for (int64_t v : {faces[f].idx0, faces[f].idx1, faces[f].idx2}) {
                EXPECT_TRUE(vertices[v].Y == GetParam().from || vertices[v].Y == GetParam().to)
                    << vertices[v].Y;
            }
        }
    }
}

TEST_P(RimmedSternMeshTest, TheExportsMeshCrossesNowhereAndJoinsTheSeamCorners) {
    ASSERT_TRUE(MeshCAD::BuildClosedMesh(cloud, rings, vertices, faces));
    EXPECT_TRUE(svc().messages.empty()) << svc().messages.front();
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces));
    EXPECT_TRUE(CrossesNowhere(vertices, faces));

    // The seam corners of the two rings, where the deck part ends, are joined by an edge.
    const std::size_t a = RingAt(GetParam().from);
    const std::size_t b = RingAt(GetParam().to);
    ASSERT_EQ(b, a + 1);
    const auto n = static_cast<int64_t>(rings.front().nodeCount());
    const int64_t cornerA = 1 + (static_cast<int64_t>(a) + 1) * n + rings[a].criticalNuckIndices[0];
    const int64_t cornerB = 1 + (static_cast<int64_t>(b) + 1) * n + rings[b].criticalNuckIndices[0];
    EXPECT_NE(rings[a].criticalNuckIndices[0], rings[b].criticalNuckIndices[0]);
    EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [&](const Face3& f) {
        const std::set<int64_t> corners{f.idx0, f.idx1, f.idx2};
        return corners.count(cornerA) && corners.count(cornerB);
    }));
}

INSTANTIATE_TEST_SUITE_P(FinestDetails, RimmedSternMeshTest,
                         ::testing::Values(FoldedStrip{90, 4966, 4980},
                                           FoldedStrip{100, 4966, 4990}));

}  // namespace
