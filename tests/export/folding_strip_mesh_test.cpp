// The closed meshes of designs whose strips fold when neighbouring rings are joined position by
// position, at the finest details. A deck that rises into a rim at the seam near the stern ("CA_B"
// and "CA_S" 15, "SeamHtStern" 225): the rim, the seam corner, stands at a different node of
// neighbouring rings (at detail 90 node 10 at station 4966 and node 13 at 4980). The same design
// with its deck dished 30 mm below the bow seam 60 mm behind the bow: the seam corner is a needle
// at the same node of the rings at 40 and 80 mm, the deck climbing into it at almost the slope at
// which the side leaves it, and joining the two corner to corner is joining them position by
// position. The exports' meshes join the seam corners to each other and cross nowhere, by the
// tests' exact check.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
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

using Json = nlohmann::ordered_json;

// The design, the detail and the two neighbouring stations whose strip folds.
struct FoldedStrip {
    const char* design;
    std::function<void(Json&)> change;  // of the sample
    int64_t detail;
    double from;
    double to;
};

void PrintTo(const FoldedStrip& strip, std::ostream* out) {
    *out << strip.design << ", detail " << strip.detail << ", stations " << strip.from << " and "
         << strip.to;
}

void RimAtTheSternSeam(Json& design) {
    design["CA_B"] = 15, design["CA_S"] = 15, design["SeamHtStern"] = 225;
}

void NeedleAtTheBowSeam(Json& design) {
    RimAtTheSternSeam(design);
    std::string points = design["DeckPts"];
    design["DeckPts"] = points.replace(0, points.find(',', 3), "60,300");
}

class FoldingStripMeshTest : public ServicesTest,
                             public ::testing::WithParamInterface<FoldedStrip> {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Json design = CheckedDesigns::Sample();
        GetParam().change(design);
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

TEST_P(FoldingStripMeshTest, StitchedPositionByPositionTheStripFolds) {
    ASSERT_TRUE(MeshCAD::BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(
        cloud, vertices, faces, MeshCAD::kCapScaleAcross, MeshCAD::kCapScaleVertical,
        MeshCAD::kTolerance, MeshCAD::kTolerance, MeshCAD::kTolerance));
    const std::vector<MeshSelfCrossings::FacePair> pairs =
        MeshSelfCrossings::Pairs(vertices, faces);
    const auto inTheStrip = [&](std::size_t f) {
        const std::initializer_list<int64_t> corners = {faces[f].idx0, faces[f].idx1,
                                                        faces[f].idx2};
        return std::all_of(corners.begin(), corners.end(), [&](int64_t v) {
            return vertices[v].Y == GetParam().from || vertices[v].Y == GetParam().to;
        });
    };
    EXPECT_TRUE(std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
        return inTheStrip(pair.first) && inTheStrip(pair.second);
    }));
}

TEST_P(FoldingStripMeshTest, TheExportsMeshCrossesNowhereAndJoinsTheSeamCorners) {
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
    EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [&](const Face3& f) {
        const std::set<int64_t> corners{f.idx0, f.idx1, f.idx2};
        return corners.count(cornerA) && corners.count(cornerB);
    }));
}

INSTANTIATE_TEST_SUITE_P(
    FinestDetails, FoldingStripMeshTest,
    ::testing::Values(FoldedStrip{"a rim at the stern seam", RimAtTheSternSeam, 90, 4966, 4980},
                      FoldedStrip{"a rim at the stern seam", RimAtTheSternSeam, 100, 4966, 4990},
                      FoldedStrip{"a needle at the bow seam", NeedleAtTheBowSeam, 100, 40, 80}));

}  // namespace
