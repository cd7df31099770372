// The closed indexed mesh with oval end caps, from synthetic ring clouds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "MeshInvariants.h"
#include "export/mesh/MeshCAD.h"
#include "support/TestEnvironment.h"

namespace {

using Cloud = std::vector<Point3D>;
// StartLines counts log lines exactly equal to this text. A successful build is expected to log it
// once, and a refused cloud not at all.
constexpr const char* kStartLine = "2025 § 10/27/25 0239 ¢  START";

// A ring of n points on an ellipse across the hull at a station, in canonical order: the top
// first, then down the +X side to the bottom at n / 2 and up the -X side.
std::vector<Point3D> EllipseRing(double station, int n, double halfWidth, double halfHeight) {
    std::vector<Point3D> ring;
    for (int i = 0; i < n; ++i) {
        // i = 0 gives t = 0: X = 0 and Z = 1.2 halfHeight, the top. i = n/2 gives t = π: X ≈ 0
        // (sin π is about 1e-16, not exactly 0) and Z = −0.8 halfHeight, the bottom. Positions 1 …
        // n/2 − 1 have sin t > 0, so they lie on the +X side. The 0.2 halfHeight term lifts the
        // ring's centre above Z = 0.
        const double t = 2 * M_PI * i / n;
        ring.push_back(
            {halfWidth * std::sin(t), station, 0.2 * halfHeight + halfHeight * std::cos(t)});
    }
    return ring;
}

// A spindle hull: rings at the stations, widest in the middle, tips at 0 and `length`.
Cloud SpindleCloud(const std::vector<double>& stations, int n, double length) {
    // The bow tip comes first and the stern tip last, with the rings between them in station
    // order. A cloud of r rings of n points therefore holds r·n + 2 points.
    Cloud cloud{{0, 0, 30}};
    for (double s : stations) {
        // bulge = sin(π·s/length) narrows the rings toward the tips. With stations 100, 200, 300
        // and length 400 it is about 0.707, 1, 0.707, which gives half-widths near 212, 300 and
        // 212.
        const double bulge = std::sin(M_PI * s / length);
        const std::vector<Point3D> ring = EllipseRing(s, n, 300 * bulge, 150 * bulge);
        cloud.insert(cloud.end(), ring.begin(), ring.end());
    }
    cloud.push_back({0, length, 20});
    return cloud;
}

class MeshBuilderTest : public ServicesTest {
  protected:
    // Every test builds with the same arguments: 0.6 and 0.4, then three values of 1e-6.
    // SmallestCloud's cap expectations follow from these values. The result goes into the vertices
    // and faces members, which a successful call replaces.
    bool Build(const Cloud& cloud) {
        return MeshCAD::BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(
            cloud, vertices, faces, 0.6, 0.4, 1e-6, 1e-6, 1e-6);
    }
    int64_t StartLines() {
        return std::count(svc().logLines.begin(), svc().logLines.end(), kStartLine);
    }
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;
};

TEST_F(MeshBuilderTest, SmallestCloud) {
    const Cloud cloud{{0, 0, 0.5},  {0, 100, 1},  {1, 100, 0},
                      {0, 100, -1}, {-1, 100, 0}, {0, 200, 0.25}};
    ASSERT_TRUE(Build(cloud));
    // Vertex layout: bow tip 0, bow cap ring 1–4, the cloud's ring 5–8, stern cap ring 9–12, stern
    // tip 13, giving 1 + 3·4 + 1 = 14. The faces are two fans of 4 triangles plus two strips of 8,
    // giving 24.
    EXPECT_EQ(vertices.size(), 14u);
    EXPECT_EQ(faces.size(), 24u);
    EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces));
    // Both caps take their size from the one ring: half-axes 0.6 x 0.5 and 0.4 x 0.5.
    EXPECT_NEAR(vertices[2].X, 0.3, 1e-12);   // bow cap position 1
    EXPECT_NEAR(vertices[1].Z, 0.7, 1e-12);   // bow cap top: 0.5 + 0.2
    EXPECT_NEAR(vertices[9].Z, 0.45, 1e-12);  // stern cap top
    // Both tips are copied unchanged from the cloud to the first and last vertex.
    EXPECT_EQ(vertices.front(), cloud.front());
    EXPECT_EQ(vertices.back(), cloud.back());
    EXPECT_EQ(StartLines(), 1);
}

TEST_F(MeshBuilderTest, CountsOfLargerMeshes) {
    struct Row {
        int n;
        int rings;
    };
    for (const Row& row : {Row{4, 2}, Row{10, 3}, Row{122, 100}}) {
        std::vector<double> stations;
        for (int r = 1; r <= row.rings; ++r) {
            stations.push_back(r * 40.0);
        }
        // A length of 40·(rings + 1) places the stations at 40, 80, … evenly between the tips, so
        // no ring falls where the bulge is zero.
        ASSERT_TRUE(Build(SpindleCloud(stations, row.n, 40.0 * (row.rings + 1))));
        // The rings + 1 strips between consecutive rings (cap rings included) have 2n triangles
        // each, and the two tip fans have n each. That sums to 2n(rings + 1) + 2n = 2n(rings + 2).
        // For n = 10 and rings = 3 this is 100 faces and 5·10 + 2 = 52 vertices.
        const auto expectedFaces = static_cast<std::size_t>(2 * row.n * (row.rings + 2));
        EXPECT_EQ(vertices.size(), static_cast<std::size_t>((row.rings + 2) * row.n + 2));
        EXPECT_EQ(faces.size(), expectedFaces);
        EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces)) << row.n << " x " << row.rings;
    }
}

TEST_F(MeshBuilderTest, FansAndDiagonals) {
    const int n = 8;
    ASSERT_TRUE(Build(SpindleCloud({100, 200, 300}, n, 400)));
    // The stern tip is the last vertex, and its fan makes up the last n faces.
    const auto sternTip = static_cast<int64_t>(vertices.size()) - 1;
    for (int i = 0; i < n; ++i) {
        // The first n faces are the bow fan. Each has apex 0, and its other two corners lie on the
        // bow cap ring, which sits at the bow tip's station Y = 0.
        const Face3& bow = faces[i];
        EXPECT_EQ(bow.idx0, 0);
        EXPECT_EQ(vertices[bow.idx1].Y, 0);
        EXPECT_EQ(vertices[bow.idx2].Y, 0);
        EXPECT_EQ(faces[faces.size() - n + i].idx0, sternTip);
    }
    // The quad at position i of the strip from ring 0 (start 1 + n) to ring 1: its diagonal
    // leaves ring A at the corner nearer to position 0.
    std::set<std::pair<int64_t, int64_t>> edges;
    // Edges are stored undirected, as (smaller, larger) index pairs, so a diagonal is found
    // whichever face lists it and in whichever direction.
    for (const Face3& f : faces) {
        for (auto [a, b] : {std::pair{f.idx0, f.idx1}, {f.idx1, f.idx2}, {f.idx2, f.idx0}}) {
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    }
    const int64_t a = 1 + n;
    const int64_t b = 1 + 2 * n;
    for (int64_t i = 0; i < n; ++i) {
        const int64_t j = (i + 1) % n;
        // For n = 8, a = 9 and b = 17. Quad 0 needs edge 9–18, quad 4 needs 21–14, and quad 7
        // needs 24–9 because j wraps to 0. Quad i and quad n − 1 − i therefore have mirror-image
        // diagonals across X = 0.
        const auto diagonal = i < n / 2 ? std::pair{a + i, b + j} : std::pair{b + i, a + j};
        EXPECT_TRUE(edges.count(
            {std::min(diagonal.first, diagonal.second), std::max(diagonal.first, diagonal.second)}))
            << "quad " << i;
    }
}

TEST_F(MeshBuilderTest, RingsAreOrderedBeforeTheyAreJoined) {
    const Cloud canonical = SpindleCloud({100, 200, 300}, 12, 400);
    ASSERT_TRUE(Build(canonical));
    const std::vector<Point3D> expectedVertices = vertices;
    const std::vector<Face3> expectedFaces = faces;
    // The same rings starting at the keel, running toward -X and toward +X.
    for (bool reversed : {false, true}) {
        Cloud keelFirst{canonical.front()};
        for (int r = 0; r < 3; ++r) {
            // Ring r occupies canonical[1 + 12r, 13 + 12r), just after the bow tip.
            std::vector<Point3D> ring(canonical.begin() + 1 + r * 12,
                                      canonical.begin() + 13 + r * 12);
            // Starting at position 6 (n/2, the bottom) gives: bottom, positions 7–11 up the −X
            // side, top, then 1–5 down the +X side.
            std::rotate(ring.begin(), ring.begin() + 6, ring.end());
            if (reversed) {
                // Reversing everything after the first point keeps the keel first but runs the
                // ring toward +X instead.
                std::reverse(ring.begin() + 1, ring.end());
            }
            keelFirst.insert(keelFirst.end(), ring.begin(), ring.end());
        }
        keelFirst.push_back(canonical.back());
        ASSERT_TRUE(Build(keelFirst));
        // Identical output from both reorderings shows that the builder brings each ring to
        // canonical order before joining them.
        EXPECT_EQ(vertices, expectedVertices) << reversed;
        EXPECT_EQ(faces, expectedFaces) << reversed;
    }
}

TEST_F(MeshBuilderTest, RefusedCloudsLeaveTheArraysAlone) {
    const Cloud good = SpindleCloud({100, 200, 300, 400}, 6, 500);
    // withRing(r, ring) copies good but replaces ring r (6 points from index 1 + 6r) with the
    // given ring, which may have a different count.
    auto withRing = [&](std::size_t r, const std::vector<Point3D>& ring) {
        Cloud cloud(good.begin(), good.begin() + 1 + r * 6);
        cloud.insert(cloud.end(), ring.begin(), ring.end());
        cloud.insert(cloud.end(), good.begin() + 1 + (r + 1) * 6, good.end());
        return cloud;
    };
    // A single ring of 7 points between two tips, so the first ring already has an odd count.
    std::vector<Point3D> sevenRing = EllipseRing(100, 7, 10, 5);
    Cloud seven{{0, 0, 0}};
    seven.insert(seven.end(), sevenRing.begin(), sevenRing.end());
    seven.push_back({0, 200, 0});
    // Moving every point 5 in +X leaves no point on the centre line that could serve as the top or
    // bottom.
    std::vector<Point3D> shifted = EllipseRing(300, 6, 100, 50);
    for (Point3D& p : shifted) {
        p.X += 5;  // no point on the centre line
    }
    // Both side points sit at X = −4e-7, within the 1e-6 tolerance of the midline, so neither side
    // runs toward +X.
    const std::vector<Point3D> leaning{
        {0, 300, 1}, {-4e-7, 300, 0.5}, {0, 300, -1}, {-4e-7, 300, 0.5}};
    Cloud merged = good;
    // Indices 13–18 are ring 2; ring 0 is at 1–6 and ring 1 at 7–12.
    for (std::size_t i = 13; i < 19; ++i) {
        merged[i].Y = 200.4;  // ring 2 rounds onto ring 1's station
    }
    std::vector<Point3D> shiftedAt200 = shifted;
    for (Point3D& p : shiftedAt200) {
        p.Y = 200;
    }
    // Ring 1 gets the off-centre points at station 200. Together with the erased point below, the
    // cloud breaks two rules, and only the first ring's symmetry failure is reported.
    Cloud symmetryFirst = withRing(1, shiftedAt200);
    symmetryFirst.erase(symmetryFirst.begin() + 19);  // ring 3 one point short as well

    struct Row {
        const char* name;
        Cloud cloud;
        std::string message;
    };
    // "five points" is the bow tip plus four ring points and is refused, whereas SmallestCloud's
    // six points build.
    const std::vector<Row> rows = {
        {"five points", Cloud(good.begin(), good.begin() + 5), "Not enough points."},
        {"no points", {}, "Not enough points."},
        {"odd first ring", seven, "Each ring must have an even point count ≥ 4 for X=0 symmetry."},
        {"short ring", withRing(2, EllipseRing(300, 4, 100, 50)),
         "Ring 2 has 4 points; expected 6"},
        {"merged stations", merged, "Ring 1 has 12 points; expected 6"},
        {"off the centre line", withRing(2, shifted), "Ring 2 failed X=0 symmetry."},
        {"symmetry before a later count", symmetryFirst, "Ring 1 failed X=0 symmetry."},
        {"cannot run toward +X",
         [&] {
             Cloud c{{0, 0, 0}};
             for (double s : {100.0, 200.0, 300.0}) {
                 for (Point3D p : leaning) {
                     p.Y = s;
                     c.push_back(p);
                 }
             }
             c.push_back({0, 400, 0});
             return c;
         }(),
         "Ring 0 failed X=0 symmetry/winding normalization."},
    };
    for (const Row& row : rows) {
        // Sentinel contents reveal any write by a refused build.
        vertices = {{7, 7, 7}};
        faces = {{1, 2, 3}};
        // Clearing before each row makes the report count below belong to that row alone.
        svc().errorReports.clear();
        EXPECT_FALSE(Build(row.cloud)) << row.name;
        EXPECT_EQ(vertices, (std::vector<Point3D>{{7, 7, 7}})) << row.name;
        EXPECT_EQ(faces, (std::vector<Face3>{{1, 2, 3}})) << row.name;
        ASSERT_EQ(svc().errorReports.size(), 1u) << row.name;
        EXPECT_NE(svc().errorReports[0].find("ERROR MESSAGE: " + row.message), std::string::npos)
            << row.name << ": " << svc().errorReports[0];
    }
    // None of these refusals logged the start line.
    EXPECT_EQ(StartLines(), 0);
    // The last log line comes from the final row's refusal.
    EXPECT_EQ(svc().logLines.back(),
              "Exception - MeshCAD.BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric");
}

}  // namespace
