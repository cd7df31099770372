// Winding and orientation of face lists: the builder's adjacency pass and outward check, the
// face adjacency and components, per-component volumes and flips, and the parity repair.
#include <gtest/gtest.h>

#include <vector>

#include "MeshInvariants.h"
#include "export/mesh/EdgeRegistry.h"
#include "export/mesh/MeshCAD.h"
#include "platform/core/Exceptions.h"
#include "support/TestEnvironment.h"

namespace {

using Faces = std::vector<Face3>;
using Indices = std::vector<int64_t>;
using MeshOrientationTest = ServicesTest;

// Takes the faces by value and flips each listed index. An index listed twice is flipped back.
Faces Flipped(Faces faces, const Indices& which) {
    for (int64_t f : which) {
        faces[f].Flip();
    }
    return faces;
}

// The indices of the octahedron's eight faces.
Indices AllFaces() {
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

TEST(EdgeKeyTest, KeysIgnoreDirection) {
    struct Row {
        int64_t a, b, c, d;
        bool same;
    };
    const std::vector<Row> rows = {
        {3, 7, 7, 3, true},  {5, 5, 5, 5, true}, {-1, 2, 2, -1, true}, {12, 9, 9, 12, true},
        {3, 7, 3, 8, false}, {1, 2, 2, 1, true}, {-1, 2, 1, 2, false}, {0, 65536, 1, 0, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(MeshCAD::EdgeKey(r.a, r.b) == MeshCAD::EdgeKey(r.c, r.d), r.same)
            << r.a << "|" << r.b << " against " << r.c << "|" << r.d;
    }
    // An index of 2^40 lies outside the key's range and throws instead of producing a key.
    EXPECT_THROW(MeshCAD::EdgeKey(0, int64_t{1} << 40), OutOfBoundsException);
}

TEST(EdgeKeyTest, RegistryKeepsRecordsInOrder) {
    EdgeRegistry registry;
    // Each record holds the face index and the edge in that face's direction, filed under the
    // undirected key.
    MeshCAD::AddEdge(registry, 0, 3, 7);
    MeshCAD::AddEdge(registry, 5, 1, 2);
    MeshCAD::AddEdge(registry, 1, 7, 3);
    // Records sharing a key come back in insertion order, each keeping its own direction.
    EXPECT_EQ(registry.Records(MeshCAD::EdgeKey(3, 7)),
              (std::vector<EdgeRegistry::Record>{{0, 3, 7}, {1, 7, 3}}));
    EXPECT_TRUE(registry.Records(MeshCAD::EdgeKey(3, 8)).empty());
}

TEST_F(MeshOrientationTest, OutwardCheckOfTheOctahedron) {
    struct Row {
        const char* name;
        Indices flippedBefore;
        int64_t flips;
        bool allReversed;
    };
    // Face 0 seeds the adjacency pass. When only face 0 is turned, the other seven are flipped to
    // agree with it, and the whole mesh then faces inward and is reversed. When every face is
    // inward, the pass flips nothing and only the whole-mesh reversal restores it.
    const std::vector<Row> rows = {
        {"outward", {}, 0, false},
        {"all inward", AllFaces(), 0, true},
        {"face 7 turned", {7}, 1, false},
        {"face 0 turned (the seed)", {0}, 7, true},
    };
    for (const Row& row : rows) {
        Faces faces = Flipped(OctahedronFaces(), row.flippedBefore);
        // The outputs start at values the call must overwrite, so stale values cannot pass.
        int64_t flips = -1;
        bool allReversed = true;
        MeshCAD::OrientAndEnsureOutward(OctahedronVertices(), faces, flips, allReversed);
        EXPECT_EQ(faces, OctahedronFaces()) << row.name;
        EXPECT_EQ(flips, row.flips) << row.name;
        EXPECT_EQ(allReversed, row.allReversed) << row.name;
    }
    // The octahedron with vertices at ±1 on each axis encloses 4/3 = 8/6.
    EXPECT_DOUBLE_EQ(MeshCAD::SignedVolume(OctahedronFaces(), OctahedronVertices()), 8.0 / 6);

    Faces none;
    int64_t flips = 5;
    bool allReversed = true;
    // An empty mesh resets flips to 0 and allReversed to false without reporting anything.
    MeshCAD::OrientAndEnsureOutward({}, none, flips, allReversed);
    EXPECT_EQ(flips, 0);
    EXPECT_FALSE(allReversed);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(MeshOrientationTest, AdjacencyPassPieceByPiece) {
    // Two octahedra, the second inward and shifted: each piece takes its own seed's winding,
    // and the whole-mesh volume test sees their sum.
    std::vector<Point3D> vertices = OctahedronVertices();
    for (const Point3D& p : OctahedronVertices()) {
        // The second piece is half size and centred at X = 10, so it encloses 8/6 / 8 = 1/6.
        vertices.push_back({p.X * 0.5 + 10, p.Y * 0.5, p.Z * 0.5});
    }
    Faces faces = OctahedronFaces();
    for (Face3 f : Flipped(OctahedronFaces(), AllFaces())) {
        faces.push_back({f.idx0 + 6, f.idx1 + 6, f.idx2 + 6});
    }
    Faces second = faces;
    second[9].Flip();  // one disagreeing face in the inward piece
    int64_t flips = 0;
    bool allReversed = false;
    // Face 9 is flipped back to agree with its piece's seed, face 8, which counts as one flip. The
    // signed sum 8/6 − 1/6 is positive, so no reversal happens.
    MeshCAD::OrientAndEnsureOutward(vertices, second, flips, allReversed);
    EXPECT_EQ(second, faces);  // the inward piece stays inward: the larger piece wins
    EXPECT_EQ(flips, 1);
    EXPECT_FALSE(allReversed);

    // A face with a repeated index is never compared with itself; a lone face is its own seed.
    Faces odd{{0, 1, 0}, {2, 3, 4}};
    // The face with a repeated index is unchanged, and the lone face {2, 3, 4} has no neighbour to
    // disagree with.
    MeshCAD::OrientFacesByAdjacency(odd, flips);
    EXPECT_EQ(odd, (Faces{{0, 1, 0}, {2, 3, 4}}));
}

TEST_F(MeshOrientationTest, SignedVolumeReportsABadIndex) {
    // Index 6 is past the six vertices: the volume is 0 and the exception is logged.
    EXPECT_EQ(MeshCAD::SignedVolume({{0, 1, 6}}, OctahedronVertices()), 0);
    EXPECT_EQ(svc().logLines.back(), "Exception - MeshCAD.SignedVolume");
}

TEST_F(MeshOrientationTest, ComponentVolumesAndFlips) {
    const std::vector<Point3D> vertices = OctahedronVertices();
    Faces faces = OctahedronFaces();
    EXPECT_DOUBLE_EQ(MeshCAD::MeshSignedVolume_Face3(vertices, faces, AllFaces()), 8.0 / 6);
    // Each octahedron face forms a tetrahedron of 1/6 with the origin. The face list is not
    // deduplicated, so {0, 0} counts face 0 twice.
    EXPECT_DOUBLE_EQ(MeshCAD::MeshSignedVolume_Face3(vertices, faces, {0}), 1.0 / 6);
    EXPECT_DOUBLE_EQ(MeshCAD::MeshSignedVolume_Face3(vertices, faces, {0, 0}), 2.0 / 6);
    EXPECT_EQ(MeshCAD::MeshSignedVolume_Face3(vertices, faces, {}), 0);
    MeshCAD::MeshFlipFacesInList(faces, AllFaces());
    EXPECT_EQ(MeshCAD::MeshSignedVolume_Face3(vertices, faces, AllFaces()), -8.0 / 6);
    // Face 0 is flipped twice here, so it keeps the flip it received from the all-faces call
    // above.
    MeshCAD::MeshFlipFacesInList(faces, {0, 0});
    EXPECT_EQ(faces[0], Flipped(OctahedronFaces(), {0})[0]);
    // A flat face has no volume.
    EXPECT_EQ(MeshCAD::MeshSignedVolume_Face3({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}, {0}),
              0);
    EXPECT_TRUE(svc().errorReports.empty());

    // One past the last face: the volume is reported and 0; the flip turns the entries before.
    Faces some = OctahedronFaces();
    // Index 8 is one past the eight faces.
    EXPECT_EQ(MeshCAD::MeshSignedVolume_Face3(vertices, some, {0, 8}), 0);
    MeshCAD::MeshFlipFacesInList(some, {1, 8, 2});
    EXPECT_EQ(some, Flipped(OctahedronFaces(), {1}));
    // One report comes from the volume call and one from the flip call.
    EXPECT_EQ(svc().errorReports.size(), 2u);
}

TEST(FaceAdjacencyTest, LinksAndSameDirection) {
    struct Link {
        Indices neigh;
        std::vector<bool> same;
    };
    struct Row {
        const char* name;
        Faces faces;
        std::vector<Link> links;
    };
    // Same is true when the shared edge runs the same direction in both faces, which means their
    // windings disagree. {0,1,2} has 2→0 and {0,2,3} has 0→2, so Same is false. {0,3,2} has 2→0
    // like {0,1,2}, so Same is true. With three faces on one edge, faces 1 and 2 each link only to
    // face 0, not to each other. A face that repeats an index is listed as its own neighbour.
    const std::vector<Row> rows = {
        {"single face", {{0, 1, 2}}, {{{}, {}}}},
        {"agreeing pair", {{0, 1, 2}, {0, 2, 3}}, {{{1}, {false}}, {{0}, {false}}}},
        {"disagreeing pair", {{0, 1, 2}, {0, 3, 2}}, {{{1}, {true}}, {{0}, {true}}}},
        {"three faces on one edge",
         {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}},
         {{{1, 2}, {false, true}}, {{0}, {false}}, {{0}, {true}}}},
        {"the same face twice",
         {{0, 1, 2}, {0, 1, 2}},
         {{{1, 1, 1}, {true, true, true}}, {{0, 0, 0}, {true, true, true}}}},
        {"a face meeting itself", {{0, 1, 0}}, {{{0, 0}, {false, false}}}},
        {"octahedron",
         OctahedronFaces(),
         {{{1, 3, 4}, std::vector<bool>(3)},
          {{0, 2, 5}, std::vector<bool>(3)},
          {{1, 3, 6}, std::vector<bool>(3)},
          {{0, 2, 7}, std::vector<bool>(3)},
          {{0, 5, 7}, std::vector<bool>(3)},
          {{1, 4, 6}, std::vector<bool>(3)},
          {{2, 5, 7}, std::vector<bool>(3)},
          {{3, 6, 4}, std::vector<bool>(3)}}},
    };
    for (const Row& row : rows) {
        // The vector starts with five entries, and the call replaces them with exactly one entry
        // per face.
        std::vector<FaceAdj> adjacency(5);  // whatever it held is dropped
        MeshCAD::BuildFaceAdjacency_Face3(row.faces, adjacency);
        ASSERT_EQ(adjacency.size(), row.links.size()) << row.name;
        for (std::size_t f = 0; f < adjacency.size(); ++f) {
            EXPECT_EQ(adjacency[f].Neigh, row.links[f].neigh) << row.name << " face " << f;
            EXPECT_EQ(adjacency[f].Same, row.links[f].same) << row.name << " face " << f;
        }
    }
}

TEST(FaceAdjacencyTest, Components) {
    struct Row {
        const char* name;
        Faces faces;
        std::vector<Indices> components;
    };
    const std::vector<Row> rows = {
        {"none", {}, {}},
        {"single face", {{0, 1, 2}}, {{0}}},
        {"octahedron", OctahedronFaces(), {{0, 1, 3, 4, 2, 5, 7, 6}}},
        {"two groups", {{0, 1, 2}, {5, 6, 7}, {0, 2, 3}, {6, 5, 8}}, {{0, 2}, {1, 3}}},
        {"one shared vertex", {{0, 1, 2}, {2, 3, 4}}, {{0}, {1}}},
    };
    for (const Row& row : rows) {
        std::vector<FaceAdj> adjacency;
        MeshCAD::BuildFaceAdjacency_Face3(row.faces, adjacency);
        // Three stale entries are dropped; the output holds only the components found.
        std::vector<FaceComponent> components(3);
        MeshCAD::GetFaceComponents(adjacency, components);
        ASSERT_EQ(components.size(), row.components.size()) << row.name;
        for (std::size_t c = 0; c < components.size(); ++c) {
            EXPECT_EQ(components[c].faces, row.components[c]) << row.name;
        }
    }
}

TEST(ParityRepairTest, FacesFollowTheFaceTheyAreReachedFrom) {
    struct Row {
        const char* name;
        Faces faces;
        Faces repaired;
        int64_t count;
    };
    // The return value counts flipped faces, and each face is turned to agree with the face it was
    // reached from. When face 0 is turned, the other seven follow it, giving 7. With three faces
    // on one edge, face 2 repeats face 0's direction 0→1, so only face 2 is flipped.
    const std::vector<Row> rows = {
        {"empty", {}, {}, 0},
        {"octahedron", OctahedronFaces(), OctahedronFaces(), 0},
        {"face 3 turned", Flipped(OctahedronFaces(), {3}), OctahedronFaces(), 1},
        {"face 0 turned", Flipped(OctahedronFaces(), {0}), Flipped(OctahedronFaces(), AllFaces()),
         7},
        {"disagreeing pair", {{0, 1, 2}, {0, 3, 2}}, {{0, 1, 2}, {0, 2, 3}}, 1},
        {"the same face twice", {{0, 1, 2}, {0, 1, 2}}, {{0, 1, 2}, {0, 2, 1}}, 1},
        {"three faces on one edge",
         {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}},
         {{0, 1, 2}, {1, 0, 3}, {0, 4, 1}},
         1},
        {"two consistent groups",
         {{0, 1, 2}, {5, 6, 7}, {0, 2, 3}, {6, 5, 8}},
         {{0, 1, 2}, {5, 6, 7}, {0, 2, 3}, {6, 5, 8}},
         0},
        {"a face meeting itself", {{0, 1, 0}}, {{0, 1, 0}}, 0},
    };
    for (const Row& row : rows) {
        Faces faces = row.faces;
        EXPECT_EQ(MeshCAD::MeshRepair_OrientByParity_Face3(faces, {}), row.count) << row.name;
        EXPECT_EQ(faces, row.repaired) << row.name;
    }
    // After a repair the octahedron is a closed oriented mesh again.
    Faces faces = Flipped(OctahedronFaces(), {2, 5});
    MeshCAD::MeshRepair_OrientByParity_Face3(faces, OctahedronVertices());
    EXPECT_TRUE(IsClosedOrientedMesh(OctahedronVertices(), faces));
}

}  // namespace
