// The pipeline of the STL and PLY mesh exports, with a ring cloud made here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ExportDesignTest.h"
#include "MeshInvariants.h"
#include "export/mesh/MeshCAD.h"

namespace {

// A closed cloud of three square-ish rings (N = 4) between two tips.
std::vector<Point3D> BoxCloud() {
    std::vector<Point3D> cloud{{0, 0, 0}};
    for (double s : {100.0, 200.0, 300.0}) {
        for (Point3D p : std::vector<Point3D>{{0, s, 50}, {40, s, 0}, {0, s, -50}, {-40, s, 0}}) {
            cloud.push_back(p);
        }
    }
    cloud.push_back({0, 400, 0});
    return cloud;
}

class MeshPipelineTest : public ExportDesignTest {
  protected:
    MeshCAD::RingCloudFill Fill(std::vector<Point3D> cloud, bool succeeds = true) {
        return [this, cloud, succeeds](std::vector<PolylineG>&, std::vector<Point3D>& out,
                                       RingKind kind) {
            ++fills;
            kinds.push_back(kind);
            out = cloud;
            return succeeds;
        };
    }
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;
    int fills = 0;
    std::vector<RingKind> kinds;
};

TEST_F(MeshPipelineTest, ExtensionsAndTheFileName) {
    Set("Name", "Sea Tern");
    const std::string expected = desktop() + "/250307_090504Sea_Tern.stl";
    struct Row {
        std::string extension;
        std::optional<std::string> path;
    };
    const std::vector<Row> rows = {
        {".stl", expected},   {"stl", expected},  {"  .stl \t", expected}, {".stla", std::nullopt},
        {"st", std::nullopt}, {"", std::nullopt}, {"stla", std::nullopt},
    };
    for (const Row& row : rows) {
        fills = 0;
        vertices = {{1, 2, 3}};
        faces = {{7, 8, 9}};
        const auto path =
            MeshCAD::TriangleMeshCreate(row.extension, vertices, faces, Fill(BoxCloud()));
        EXPECT_EQ(path, row.path) << "'" << row.extension << "'";
        if (!row.path) {
            // Refused at once: no ring cloud, the arrays as they were.
            EXPECT_EQ(fills, 0);
            EXPECT_EQ(vertices, (std::vector<Point3D>{{1, 2, 3}}));
            EXPECT_EQ(faces, (std::vector<Face3>{{7, 8, 9}}));
        } else {
            EXPECT_EQ(kinds.back(), RingKind::Meshes);
        }
    }
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(MeshPipelineTest, NameCannotLeaveTheDesktop) {
    Set("Name", "../up/and:away");
    const auto path = MeshCAD::TriangleMeshCreate(".ply", vertices, faces, Fill(BoxCloud()));
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, desktop() + "/250307_090504.._up_and_away.ply");
}

// A cloud the builder refuses names no file: the road has nothing to write, and the builder's
// report is the one message.
TEST_F(MeshPipelineTest, RefusedCloudNamesNoFile) {
    const std::vector<Point3D> five(5);
    const auto path = MeshCAD::TriangleMeshCreate(".ply", vertices, faces, Fill(five));
    EXPECT_FALSE(path);
    EXPECT_TRUE(vertices.empty());
    EXPECT_TRUE(faces.empty());
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find("Not enough points."), std::string::npos);
    EXPECT_TRUE(svc().messages.empty());
}

// A mesh that is not closed and outward is never handed to a writer: one plain message names
// the fault. A bow tip whose height is not a number gives a mesh of sound topology but no
// volume that can face outward.
TEST_F(MeshPipelineTest, MeshThatFailsItsCheckNamesNoFile) {
    std::vector<Point3D> cloud = BoxCloud();
    cloud.front().Z = std::nan("");
    const auto path = MeshCAD::TriangleMeshCreate(".stl", vertices, faces, Fill(cloud));
    EXPECT_FALSE(path);
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(svc().messages[0].rfind("The hull mesh is not closed and facing outward (the "
                                      "signed volume is ",
                                      0),
              0u)
        << svc().messages[0];
    EXPECT_TRUE(svc().errorReports.empty());

    svc().messages.clear();
    EXPECT_FALSE(MeshCAD::BuildClosedMesh(cloud, {}, vertices, faces));  // the DXF road's build
    EXPECT_EQ(svc().messages.size(), 1u);
    EXPECT_TRUE(listFolder(desktop()).empty());
}

TEST_F(MeshPipelineTest, FailedRingCloudBuildsNothing) {
    const auto path = MeshCAD::TriangleMeshCreate(".ply", vertices, faces, Fill(BoxCloud(), false));
    EXPECT_FALSE(path);
    EXPECT_TRUE(faces.empty());
    EXPECT_TRUE(svc().errorReports.empty());  // the ring cloud reported its own failure
}

TEST_F(MeshPipelineTest, MissingNameIsReported) {
    App::Kavra.KD.erase("Name");
    EXPECT_FALSE(MeshCAD::TriangleMeshCreate(".ply", vertices, faces, Fill(BoxCloud())));
    EXPECT_EQ(svc().logLines.back(), "Exception - MeshCAD.TriangleMeshCreate");
}

TEST_F(MeshPipelineTest, ComponentsTurnOutwardOneByOne) {
    // Two closed pieces: one wound inward, one with a single face turned.
    std::vector<Point3D> vertices = OctahedronVertices();
    for (const Point3D& p : OctahedronVertices()) {
        vertices.push_back({p.X + 5, p.Y, p.Z});
    }
    std::vector<Face3> outward = OctahedronFaces();
    for (const Face3& f : OctahedronFaces()) {
        outward.push_back({f.idx0 + 6, f.idx1 + 6, f.idx2 + 6});
    }
    std::vector<Face3> faces = outward;
    for (std::size_t f = 0; f < 8; ++f) {
        faces[f].Flip();
    }
    faces[12].Flip();
    MeshCAD::OrientComponentsOutward(vertices, faces);
    EXPECT_EQ(faces, outward);
}

}  // namespace
