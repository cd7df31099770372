// Where faces of a mesh cross: the exports' own check (MeshCAD::FacesCross, FirstCrossing) against
// the tests' exact one (MeshSelfCrossings), and the exact orientation signs that one stands on
// against integer arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "MeshInvariants.h"
#include "export/mesh/MeshCAD.h"
#include "outputs/ExactSign.h"
#include "outputs/MeshSelfCrossings.h"

namespace {

using Int = __int128;

// Coordinates on a grid of 2^-30 mm within a few hundred millimetres: their differences, products
// and sums of the determinants stay exact in 128-bit integers once scaled to the grid.
constexpr double kGrid = 1.0 / (1 << 30);

Int onGrid(double value) {
    return static_cast<Int>(std::llround(value / kGrid));
}

int signOf(Int value) {
    return (value > 0) - (value < 0);
}

int IntegerOrient3D(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d) {
    const Int ux = onGrid(b.X) - onGrid(a.X), uy = onGrid(b.Y) - onGrid(a.Y),
              uz = onGrid(b.Z) - onGrid(a.Z);
    const Int vx = onGrid(c.X) - onGrid(a.X), vy = onGrid(c.Y) - onGrid(a.Y),
              vz = onGrid(c.Z) - onGrid(a.Z);
    const Int wx = onGrid(d.X) - onGrid(a.X), wy = onGrid(d.Y) - onGrid(a.Y),
              wz = onGrid(d.Z) - onGrid(a.Z);
    // Scaled to the grid the differences stay below 2^40, so the terms below 2^120.
    return signOf(wx * (uy * vz - uz * vy) + wy * (uz * vx - ux * vz) + wz * (ux * vy - uy * vx));
}

int IntegerOrient2D(const Point& a, const Point& b, const Point& c) {
    return signOf((onGrid(b.X) - onGrid(a.X)) * (onGrid(c.Y) - onGrid(a.Y)) -
                  (onGrid(b.Y) - onGrid(a.Y)) * (onGrid(c.X) - onGrid(a.X)));
}

class GridPoints {
  public:
    explicit GridPoints(uint64_t seed) : random_(seed) {}
    // A grid value within ±2^span grid steps, most of them with few significant bits so that
    // points fall on common planes and lines.
    double value(int span) {
        const int64_t range = int64_t{1} << span;
        return static_cast<double>(std::uniform_int_distribution<int64_t>(-range, range)(random_)) *
               kGrid * static_cast<double>(int64_t{1} << (38 - span));
    }
    Point3D point(int span) { return {value(span), value(span), value(span)}; }

  private:
    std::mt19937_64 random_;
};

// The signs on random points of coarse and fine grids (coarse ones meet exact zeros often) equal
// the signs worked out in integers.
TEST(ExactSignTest, SignsEqualIntegerArithmetic) {
    GridPoints grid(11);
    int zeros = 0;
    for (int span : {2, 4, 38}) {
        for (int trial = 0; trial < 20000; ++trial) {
            const Point3D a = grid.point(span), b = grid.point(span), c = grid.point(span),
                          d = grid.point(span);
            const int expected = IntegerOrient3D(a, b, c, d);
            zeros += expected == 0;
            ASSERT_EQ(ExactSign::Orient3D(a, b, c, d), expected) << span << " " << trial;
            ASSERT_EQ(ExactSign::Orient2D({a.X, a.Y}, {b.X, b.Y}, {c.X, c.Y}),
                      IntegerOrient2D({a.X, a.Y}, {b.X, b.Y}, {c.X, c.Y}));
        }
    }
    EXPECT_GT(zeros, 100);  // the coarse grids did put points in one plane
}

// A point on the plane z = x + y, then one unit in the last place above and below it: the floating
// determinant cannot tell these apart, the exact sum can.
TEST(ExactSignTest, PointsAnUlpOffAPlane) {
    GridPoints grid(5);
    for (int trial = 0; trial < 2000; ++trial) {
        Point3D p[4];
        for (Point3D& q : p) {
            q = {grid.value(30) + 1000, grid.value(30) + 4000, 0};
            q.Z = q.X + q.Y;  // exact: the sum needs no more bits than the grid gives
        }
        const Point3D& a = p[0];
        const Point3D& b = p[1];
        const Point3D& c = p[2];
        const Int normalZ = (onGrid(b.X) - onGrid(a.X)) * (onGrid(c.Y) - onGrid(a.Y)) -
                            (onGrid(b.Y) - onGrid(a.Y)) * (onGrid(c.X) - onGrid(a.X));
        if (normalZ == 0) {
            continue;
        }
        EXPECT_EQ(ExactSign::Orient3D(a, b, c, p[3]), 0);
        const Point3D above{p[3].X, p[3].Y, std::nextafter(p[3].Z, 1e9)};
        const Point3D below{p[3].X, p[3].Y, std::nextafter(p[3].Z, -1e9)};
        EXPECT_EQ(ExactSign::Orient3D(a, b, c, above), signOf(normalZ));
        EXPECT_EQ(ExactSign::Orient3D(a, b, c, below), -signOf(normalZ));
    }
}

// Two faces of a small vertex list: the first face is 0, 1, 2; the second names its corners. The
// exact check counts every point the faces have in common beyond what they share, a touch
// included; the exports' check, which shrinks the faces a hair first, counts only faces that pass
// through or fold onto each other.
struct PairRow {
    const char* what;
    std::vector<Point3D> vertices;
    Face3 second;
    bool meet;   // the exact check
    bool cross;  // the exports' check
};

std::vector<PairRow> PairRows() {
    const Point3D o{0, 0, 0}, x{10, 0, 0}, y{0, 10, 0};
    return {
        {"apart", {o, x, y, {0, 0, 5}, {10, 0, 5}, {0, 10, 5}}, {3, 4, 5}, false, false},
        {"one through the other",
         {o, x, y, {2, 2, -5}, {2, 2, 5}, {8, 8, 0}},
         {3, 4, 5},
         true,
         true},
        {"a corner on the other's face",
         {o, x, y, {2, 2, 0}, {2, 2, 5}, {5, 5, 5}},
         {3, 4, 5},
         true,
         false},
        {"in one plane, overlapping",
         {o, x, y, {2, 2, 0}, {12, 2, 0}, {2, 12, 0}},
         {3, 4, 5},
         true,
         true},
        {"in one plane, apart",
         {o, x, y, {6, 6, 0}, {16, 6, 0}, {6, 16, 0}},
         {3, 4, 5},
         false,
         false},
        {"a corner shared, the faces spread apart",
         {o, x, y, {-10, 0, 0}, {0, -10, 0}},
         {0, 3, 4},
         false,
         false},
        {"a corner shared, the faces in one plane overlapping",
         {o, x, y, {10, 10, 0}, {0, 5, 0}},
         {0, 3, 4},
         true,
         true},
        {"a corner shared, the far edge through the other",
         {o, x, y, {3, 3, -5}, {3, 3, 5}},
         {0, 3, 4},
         true,
         true},
        {"a corner shared, the other standing on it along an edge",
         {o, x, y, {5, 5, 0}, {5, 5, 5}},
         {0, 3, 4},
         true,
         false},
        {"a corner shared, the other through it from the corner",
         {o, x, y, {5, 5, -5}, {5, 5, 5}},
         {0, 3, 4},
         true,
         true},
        {"an edge shared, bent", {o, x, y, {5, 5, 5}}, {1, 2, 3}, false, false},
        {"an edge shared, flat", {o, x, y, {10, 10, 0}}, {1, 3, 2}, false, false},
        {"an edge shared, folded flat onto the other", {o, x, y, {2, 2, 0}}, {1, 2, 3}, true, true},
        {"the same face twice", {o, x, y}, {0, 2, 1}, true, true},
    };
}

TEST(FacesCrossTest, PairsOfFaces) {
    for (const PairRow& row : PairRows()) {
        EXPECT_EQ(MeshSelfCrossings::Cross(row.vertices, {0, 1, 2}, row.second), row.meet)
            << row.what;
        EXPECT_EQ(MeshCAD::FacesCross(row.vertices, {0, 1, 2}, row.second), row.cross) << row.what;
    }
}

// Random faces of five kinds, as the strips and caps of a hull mesh make them: the exports' check
// decides as the exact one does.
TEST(FacesCrossTest, TheExportsCheckAgreesWithTheExactOne) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> along(-10, 10);
    const auto anywhere = [&] {
        return Point3D{along(random), 4960 + along(random), along(random)};
    };
    const auto inPlane = [&] { return Point3D{along(random), 0, along(random)}; };
    const auto onRing = [&](double station) {
        return Point3D{along(random), station, 200 + along(random)};
    };
    struct Kind {
        const char* what;
        std::function<std::vector<Point3D>()> vertices;
        Face3 second;
    };
    const std::vector<Kind> kinds = {
        {"apart or through",
         [&] {
             return std::vector<Point3D>{anywhere(), anywhere(), anywhere(),
                                         anywhere(), anywhere(), anywhere()};
         },
         {3, 4, 5}},
        {"a corner shared",
         [&] {
             return std::vector<Point3D>{anywhere(), anywhere(), anywhere(), anywhere(),
                                         anywhere()};
         },
         {0, 3, 4}},
        {"a cap's plane, an edge shared",
         [&] {
             return std::vector<Point3D>{inPlane(), inPlane(), inPlane(), inPlane()};
         },
         {1, 0, 3}},
        {"a cap's plane, a corner shared",
         [&] {
             return std::vector<Point3D>{inPlane(), inPlane(), inPlane(), inPlane(), inPlane()};
         },
         {0, 3, 4}},
        {"a strip between two rings",
         [&] {
             return std::vector<Point3D>{onRing(4966), onRing(4966), onRing(4980), onRing(4980),
                                         onRing(4966)};
         },
         {2, 3, 4}},
    };
    for (const Kind& kind : kinds) {
        int crossing = 0;
        for (int trial = 0; trial < 20000; ++trial) {
            const std::vector<Point3D> vertices = kind.vertices();
            const bool exact = MeshSelfCrossings::Cross(vertices, {0, 1, 2}, kind.second);
            crossing += exact;
            ASSERT_EQ(MeshCAD::FacesCross(vertices, {0, 1, 2}, kind.second), exact)
                << kind.what << ", trial " << trial;
        }
        // Both answers are common, so the agreement means something.
        EXPECT_GT(crossing, 200) << kind.what;
        EXPECT_LT(crossing, 19800) << kind.what;
    }
}

TEST(FacesCrossTest, FirstCrossingOfAMesh) {
    // Two octahedra, the second half a unit along X: its faces pass through the first one's.
    std::vector<Point3D> vertices = OctahedronVertices();
    std::vector<Face3> faces = OctahedronFaces();
    EXPECT_FALSE(MeshCAD::FirstCrossing(vertices, faces).has_value());
    EXPECT_TRUE(CrossesNowhere(vertices, faces));
    for (const Point3D& p : OctahedronVertices()) {
        vertices.push_back({p.X + 0.5, p.Y, p.Z});
    }
    for (const Face3& f : OctahedronFaces()) {
        faces.push_back({f.idx0 + 6, f.idx1 + 6, f.idx2 + 6});
    }
    const std::optional<MeshCAD::FacePair> first = MeshCAD::FirstCrossing(vertices, faces);
    const std::vector<MeshSelfCrossings::FacePair> pairs =
        MeshSelfCrossings::Pairs(vertices, faces);
    ASSERT_TRUE(first.has_value());
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(static_cast<std::size_t>(first->first), pairs.front().first);
    EXPECT_EQ(static_cast<std::size_t>(first->second), pairs.front().second);
    EXPECT_FALSE(CrossesNowhere(vertices, faces));
}

}  // namespace
