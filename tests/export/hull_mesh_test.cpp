// The closed hull mesh of real designs, from the ring cloud of the section builder to the files.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "HullModel.h"
#include "MeshInvariants.h"
#include "app/App.h"
#include "export/mesh/MeshCAD.h"
#include "export/pointcloud/RingPointCloud.h"
#include "export/writers/MeshDXF.h"
#include "export/writers/MeshPLY.h"
#include "hull/XSM.h"
#include "section/SectionBuilder.h"
#include "support/TestEnvironment.h"

namespace {

struct Design {
    int64_t length;
    int64_t deckType;
    int64_t detail;
    double volumeTolerance;  // relative: coarse meshes cut the curved hull with flat facets
};

class HullMeshTest : public ServicesTest, public ::testing::WithParamInterface<Design> {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LoadHullModel(GetParam().length);
        App::Kavra.KD["DeckType"] = GetParam().deckType;
    }
    void TearDown() override {
        XSM::Reset();
        ServicesTest::TearDown();
    }

    // The ring cloud of the mesh kind and the closed mesh built from it.
    void BuildMesh() {
        std::vector<PolylineG> rings;
        std::vector<Point3D> cloud;
        int64_t facets = 0;
        const RingPointCloud::Request request{2, GetParam().detail,
                                              &SectionBuilder::CreateRtPolyApproxEqual};
        ASSERT_TRUE(RingPointCloud::FillRingPointCloud(rings, cloud, request, facets));
        ASSERT_TRUE(MeshCAD::BuildClosedMesh(cloud, vertices, faces));
        ASSERT_TRUE(svc().errorReports.empty()) << svc().errorReports.front();
        ASSERT_TRUE(svc().messages.empty()) << svc().messages.front();
    }

    std::vector<Point3D> vertices;
    std::vector<Face3> faces;
};

// Every vertex has its mirror image about X = 0 among the vertices, and every face's mirror
// image is a face (with the opposite winding).
::testing::AssertionResult IsSymmetricAboutCentrePlane(const std::vector<Point3D>& vertices,
                                                       const std::vector<Face3>& faces) {
    auto key = [](const Point3D& p) {
        return std::make_tuple(std::llround(p.X * 1e4), std::llround(p.Y * 1e4),
                               std::llround(p.Z * 1e4));
    };
    std::map<std::tuple<int64_t, int64_t, int64_t>, int64_t> index;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        index[key(vertices[i])] = static_cast<int64_t>(i);
    }
    auto mirror = [&](int64_t i) -> int64_t {
        const Point3D& p = vertices[i];
        const auto found = index.find(key({-p.X, p.Y, p.Z}));
        return found == index.end() ? -1 : found->second;
    };
    // A face as the rotation that starts at its smallest index.
    auto canonical = [](int64_t a, int64_t b, int64_t c) {
        while (a > b || a > c) {
            std::tie(a, b, c) = std::make_tuple(b, c, a);
        }
        return std::make_tuple(a, b, c);
    };
    std::set<std::tuple<int64_t, int64_t, int64_t>> all;
    for (const Face3& f : faces) {
        all.insert(canonical(f.idx0, f.idx1, f.idx2));
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (mirror(static_cast<int64_t>(i)) == -1) {
            return ::testing::AssertionFailure() << "vertex " << i << " has no mirror image";
        }
    }
    for (const Face3& f : faces) {
        if (!all.count(canonical(mirror(f.idx0), mirror(f.idx2), mirror(f.idx1)))) {
            return ::testing::AssertionFailure()
                   << "face " << f.idx0 << " " << f.idx1 << " " << f.idx2 << " has no mirror";
        }
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST_P(HullMeshTest, ClosedOutwardSymmetricAndTheHullsVolume) {
    BuildMesh();
    EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces));
    EXPECT_TRUE(IsSymmetricAboutCentrePlane(vertices, faces));
    const auto [low, high] =
        std::minmax_element(vertices.begin(), vertices.end(),
                            [](const Point3D& a, const Point3D& b) { return a.Y < b.Y; });
    EXPECT_EQ(low->Y, 0);
    EXPECT_EQ(high->Y, static_cast<double>(GetParam().length));

    const double volume = EnclosedVolume(vertices, faces);
    const double expected = VolumeFromSections(GetParam().length, 20);
    EXPECT_GT(volume, 0);
    EXPECT_NEAR(volume / expected, 1.0, GetParam().volumeTolerance)
        << volume << " mm3 against " << expected << " mm3";
}

TEST_P(HullMeshTest, FilesHoldEveryFace) {
    BuildMesh();
    int64_t memo = 1;
    const std::string dxf = desktop() + "/hull.dxf";
    const std::string ply = desktop() + "/hull.ply";
    ASSERT_TRUE(MeshCAD::WriteDXF_3DFaceFromIndexedMesh(vertices, faces, dxf, "KAYAK", memo));
    ASSERT_TRUE(MeshCAD::WritePLY_TriangleMesh(vertices, faces, ply, true, 6, memo));

    EXPECT_EQ(Lines(readFile(dxf)).size(), 14 + 28 * faces.size());
    const std::vector<std::string> plyLines = Lines(readFile(ply));
    ASSERT_GT(plyLines.size(), 13u);
    EXPECT_EQ(plyLines[3], "element vertex " + std::to_string(vertices.size()));
    EXPECT_EQ(plyLines[10], "element face " + std::to_string(faces.size()));
    EXPECT_EQ(plyLines.size(), 13 + vertices.size() + faces.size());
}

std::string Name(const ::testing::TestParamInfo<Design>& info) {
    const Design& d = info.param;
    return "Length" + std::to_string(d.length) + "Deck" + std::to_string(d.deckType) + "Detail" +
           std::to_string(d.detail);
}

INSTANTIATE_TEST_SUITE_P(SampleDesign, HullMeshTest,
                         ::testing::Values(Design{5000, 0, 10, 0.05}, Design{5000, 0, 50, 0.01},
                                           Design{5000, 0, 100, 0.002}),
                         Name);
INSTANTIATE_TEST_SUITE_P(LongDesign, HullMeshTest, ::testing::Values(Design{7000, 0, 50, 0.01}),
                         Name);
INSTANTIATE_TEST_SUITE_P(DeckTypes, HullMeshTest,
                         ::testing::Values(Design{5000, 1, 50, 0.01}, Design{5000, 2, 50, 0.01},
                                           Design{5000, 3, 50, 0.01}),
                         Name);

}  // namespace
