// The search for crossing faces over a whole mesh (MeshCAD::FirstCrossing) against a plain search
// over every pair of faces with the same pair test: the search only leaves out pairs whose boxes
// are apart, so it must find exactly the pairs the plain one finds, whatever the faces' sizes,
// order and planes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "export/mesh/MeshCAD.h"

namespace {

using Pair = std::pair<int64_t, int64_t>;

std::optional<Pair> AsPair(const std::optional<MeshCAD::FacePair>& pair) {
    if (!pair) {
        return std::nullopt;
    }
    return Pair{pair->first, pair->second};
}

// Every pair of faces tested, in face order: the first that crosses.
std::optional<Pair> AllPairsFirst(const std::vector<Point3D>& vertices,
                                  const std::vector<Face3>& faces) {
    for (std::size_t f = 0; f < faces.size(); ++f) {
        for (std::size_t g = f + 1; g < faces.size(); ++g) {
            if (MeshCAD::FacesCross(vertices, faces[f], faces[g])) {
                return Pair{static_cast<int64_t>(f), static_cast<int64_t>(g)};
            }
        }
    }
    return std::nullopt;
}

struct Mesh {
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;
};

// A handful of faces on a few points, some on a coarse grid so that faces share planes and their
// boxes share sides: faces pass through, touch, share corners and edges, or lie apart.
Mesh RandomSmallMesh(std::mt19937_64& random) {
    std::uniform_int_distribution<int> pointCount(5, 10);
    std::uniform_int_distribution<int> faceCount(2, 14);
    std::uniform_real_distribution<double> along(0, 10);
    std::uniform_int_distribution<int> onGrid(0, 4);
    Mesh mesh;
    const auto points = static_cast<std::size_t>(pointCount(random));
    while (mesh.vertices.size() < points) {
        const bool coarse = random() % 2 == 0;
        const auto coordinate = [&] { return coarse ? 2.5 * onGrid(random) : along(random); };
        const double x = coordinate(), y = coordinate(), z = coordinate();
        const Point3D p{x, y, z};
        if (std::find(mesh.vertices.begin(), mesh.vertices.end(), p) == mesh.vertices.end()) {
            mesh.vertices.push_back(p);
        }
    }
    // A face has three corners: none on the line through the other two.
    const auto spansAPlane = [&](int64_t a, int64_t b, int64_t c) {
        const Point3D& p = mesh.vertices[a];
        const Point3D n = mesh.vertices[b].Subtract(p).Cross(mesh.vertices[c].Subtract(p));
        return n.X != 0 || n.Y != 0 || n.Z != 0;
    };
    std::uniform_int_distribution<int64_t> corner(0, static_cast<int64_t>(points) - 1);
    const int faces = faceCount(random);
    while (static_cast<int>(mesh.faces.size()) < faces) {
        const int64_t a = corner(random), b = corner(random), c = corner(random);
        if (a != b && b != c && a != c && spansAPlane(a, b, c)) {
            mesh.faces.push_back({a, b, c});
        }
    }
    return mesh;
}

TEST(FaceCrossingSearchTest, FindsTheFirstCrossingOfTheAllPairsSearchInRandomSmallMeshes) {
    std::mt19937_64 random(2026);
    int crossing = 0;
    constexpr int kMeshes = 4000;
    for (int trial = 0; trial < kMeshes; ++trial) {
        const Mesh mesh = RandomSmallMesh(random);
        const std::optional<Pair> expected = AllPairsFirst(mesh.vertices, mesh.faces);
        crossing += expected.has_value();
        ASSERT_EQ(AsPair(MeshCAD::FirstCrossing(mesh.vertices, mesh.faces)), expected)
            << "mesh " << trial;
    }
    // Both answers are common, so the agreement means something.
    EXPECT_GT(crossing, kMeshes / 10);
    EXPECT_LT(crossing, kMeshes * 9 / 10);
}

// A flat fan about a tip in the plane of a station, as the end caps of a hull mesh are: every
// face's box is flat in Y, all at the same Y.
Mesh StationFan(double station, int count) {
    Mesh fan{{{0, station, 0}}, {}};
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * i / count;
        fan.vertices.push_back({10 * std::sin(angle), station, 5 * std::cos(angle)});
    }
    for (int64_t i = 0; i < count; ++i) {
        fan.faces.push_back({0, 1 + i, 1 + (i + 1) % count});
    }
    return fan;
}

TEST(FaceCrossingSearchTest, FindsAFanFoldedInItsStationPlane) {
    Mesh fan = StationFan(4990, 16);
    EXPECT_EQ(MeshCAD::FirstCrossing(fan.vertices, fan.faces), std::nullopt);
    // One rim point moved on past the next one: the fan folds over itself in its plane.
    fan.vertices[5] = {10 * std::sin(2 * M_PI * 5.5 / 16), 4990, 5 * std::cos(2 * M_PI * 5.5 / 16)};
    const std::optional<Pair> expected = AllPairsFirst(fan.vertices, fan.faces);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(AsPair(MeshCAD::FirstCrossing(fan.vertices, fan.faces)), expected);
}

}  // namespace
