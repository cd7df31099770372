// The check a closed mesh passes before any file of it is written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "MeshInvariants.h"
#include "export/mesh/MeshCAD.h"
#include "outputs/ClosedMeshInvariants.h"

namespace {

using Faces = std::vector<Face3>;
using Vertices = std::vector<Point3D>;

Faces Replaced(Faces faces, std::size_t at, Face3 face) {
    faces[at] = face;
    return faces;
}

// The torus of a 3 x 3 grid (radii 3 and 1), each quad cut into two triangles wound alike:
// closed, one piece, but V - E + F = 9 - 27 + 18 = 0.
void Torus(Vertices& vertices, Faces& faces) {
    const double step = 2 * std::numbers::pi / 3;
    auto at = [](int i, int j) { return static_cast<int64_t>(3 * (i % 3) + j % 3); };
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double ring = 3 + std::cos(j * step);
            vertices.push_back(
                {ring * std::cos(i * step), ring * std::sin(i * step), std::sin(j * step)});
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            faces.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
}

// The exports' check and the tests' own (another algorithm) on one table: each names its first
// fault, and they agree on every mesh whether it is sound.
TEST(ClosedMeshCheckTest, BothChecksNameTheFirstFault) {
    struct Row {
        const char* name;
        Vertices vertices;
        Faces faces;
        std::string problem;      // the exports' check; empty: sound
        std::string independent;  // the tests' check; empty: sound
    };
    const Vertices octahedron = OctahedronVertices();
    const Faces faces = OctahedronFaces();

    Faces inward = faces;
    for (Face3& f : inward) {
        f.Flip();
    }
    Faces missing = faces;
    missing.pop_back();
    Vertices twoPieces = octahedron;
    Faces twoPiecesFaces = faces;
    for (const Point3D& p : octahedron) {
        twoPieces.push_back({p.X + 5, p.Y, p.Z});
    }
    for (const Face3& f : faces) {
        twoPiecesFaces.push_back({f.idx0 + 6, f.idx1 + 6, f.idx2 + 6});
    }
    Vertices unused = octahedron;
    unused.push_back({9, 9, 9});
    Vertices torus;
    Faces torusFaces;
    Torus(torus, torusFaces);
    // Two stray vertices lift the torus's V - E + F from 0 to a sphere's 2.
    Vertices torusAndStrays = torus;
    torusAndStrays.push_back({9, 9, 9});
    torusAndStrays.push_back({-9, 9, 9});
    Vertices flat = octahedron;
    flat[4] = flat[5] = {0, 0, 0};  // the apexes pressed into the middle: no volume
    Vertices notANumber = octahedron;
    notANumber[4].Z = std::numeric_limits<double>::quiet_NaN();

    const std::vector<Row> rows = {
        {"the octahedron", octahedron, faces, "", ""},
        {"its faces all turned", octahedron, inward, "the signed volume is -1.33",
         "the enclosed volume is -1.33"},
        {"no faces", octahedron, {}, "the mesh has no faces", "no faces"},
        {"an index past the vertices", octahedron, Replaced(faces, 7, {0, 3, 6}),
         "face 7 names the vertex 6 of 6", "face 7 has the corner 6"},
        {"a negative index", octahedron, Replaced(faces, 2, {1, -3, 4}),
         "face 2 names the vertex -3 of 6", "face 2 has the corner -3"},
        {"a vertex named twice", octahedron, Replaced(faces, 5, {1, 2, 1}),
         "face 5 names a vertex twice", "the edge 1-1 is run 0 times forward and 1 times back"},
        {"one face turned: an edge run twice one way", octahedron, Replaced(faces, 3, {3, 4, 0}),
         "is run by two faces in the same direction", "is run 2 times"},
        {"a face missing", octahedron, missing, "belongs to one face only",
         "is run 0 times forward and 1 times back"},
        {"a face and its turned copy: closed, but no room inside",
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         {{0, 1, 2}, {0, 2, 1}},
         "the signed volume is 0 mm3",
         "the enclosed volume is 0"},
        {"two closed pieces", twoPieces, twoPiecesFaces, "2 edge-connected pieces",
         "8 of 16 faces cannot be reached"},
        {"a vertex no face uses", unused, faces, "the vertex 6 is used by no face",
         "vertices used by no face: 1 of 7"},
        {"a torus", torus, torusFaces, "V - E + F is 0, not 2",
         "used vertices - edges + faces is 0"},
        {"a torus and two stray vertices", torusAndStrays, torusFaces, "V - E + F is 0, not 2",
         "used vertices - edges + faces is 0"},
        {"no volume", flat, faces, "the signed volume is 0 mm3", "the enclosed volume is 0"},
        {"a coordinate that is not a number", notANumber, faces, "the signed volume is",
         "the enclosed volume is"},
    };
    auto names = [](const std::optional<std::string>& found, const std::string& expected) {
        return expected.empty() ? !found : found && found->find(expected) != std::string::npos;
    };
    for (const Row& row : rows) {
        const std::optional<std::string> problem =
            MeshCAD::ClosedMeshProblem(row.vertices, row.faces);
        const std::optional<std::string> independent =
            ClosedMeshInvariants::Problem(row.vertices, row.faces);
        EXPECT_TRUE(names(problem, row.problem)) << row.name << ": " << problem.value_or("sound");
        EXPECT_TRUE(names(independent, row.independent))
            << row.name << ": " << independent.value_or("sound");
        EXPECT_EQ(problem.has_value(), independent.has_value()) << row.name;
    }
}

// A face turned inside a large closed mesh is found, whichever face it is: the sorted edge keys
// leave no edge unpaired unseen.
TEST(ClosedMeshCheckTest, FindsOneTurnedFaceAmongMany) {
    // A closed tube of 200 rings of 60 points with fans at both ends.
    const int rings = 200;
    const int around = 60;
    Vertices vertices{{0, 0, 0}};
    for (int r = 0; r < rings; ++r) {
        for (int k = 0; k < around; ++k) {
            const double angle = 2 * std::numbers::pi * k / around;
            vertices.push_back({std::cos(angle), r + 1.0, std::sin(angle)});
        }
    }
    vertices.push_back({0, rings + 1.0, 0});
    auto at = [&](int r, int k) { return static_cast<int64_t>(1 + r * around + k % around); };
    const auto tip = static_cast<int64_t>(vertices.size() - 1);
    Faces faces;
    for (int k = 0; k < around; ++k) {
        faces.push_back({0, at(0, k), at(0, k + 1)});
    }
    for (int r = 0; r + 1 < rings; ++r) {
        for (int k = 0; k < around; ++k) {
            faces.push_back({at(r, k), at(r + 1, k), at(r + 1, k + 1)});
            faces.push_back({at(r, k), at(r + 1, k + 1), at(r, k + 1)});
        }
    }
    for (int k = 0; k < around; ++k) {
        faces.push_back({tip, at(rings - 1, k + 1), at(rings - 1, k)});
    }
    // Whichever way this winding faces, one of the two is sound.
    if (MeshCAD::SignedVolume(faces, vertices) < 0) {
        for (Face3& f : faces) {
            f.Flip();
        }
    }
    ASSERT_TRUE(IsClosedOrientedMesh(vertices, faces));
    for (std::size_t turned : {std::size_t{0}, faces.size() / 2, faces.size() - 1}) {
        Faces broken = faces;
        broken[turned].Flip();
        EXPECT_TRUE(MeshCAD::ClosedMeshProblem(vertices, broken)) << turned;
    }
}

}  // namespace
