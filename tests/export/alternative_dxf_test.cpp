// The alternative DXF road: station rings, the open mesh of both halves, and its refusals.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "ExportDesignTest.h"
#include "export/stations/DXF.h"
#include "export/writers/AlternativeDXF.h"
#include "platform/core/Exceptions.h"

namespace {

using AlternativeDXFTest = ExportDesignTest;

// Wraps a list of points as one station ring; the list is taken by value and moved into the ring.
Point3D_Aray Ring(std::vector<Point3D> points) {
    return Point3D_Aray{std::move(points)};
}

// Three rings of three points on the right half (top, side, keel), 100 mm apart.
std::vector<Point3D_Aray> ThreeRings() {
    // Each ring lies in the plane Y = station, with its points in X and Z: the top at Z 50, the
    // side at X 40, the keel at Z -30.
    std::vector<Point3D_Aray> rings;
    for (double y : {100.0, 200.0, 300.0}) {
        rings.push_back(Ring({{0, y, 50}, {40, y, 0}, {0, y, -30}}));
    }
    return rings;
}

TEST_F(AlternativeDXFTest, StationRingsAreRoundedCopiesOfTheSections) {
    DXF stations;
    // Two stations, so the section callback should be asked for twice, once for each station in
    // this list and in this order.
    stations.bulkLoc = {250, 1250};
    stations.bulkSectionSegment = 14;
    std::vector<std::pair<int64_t, int64_t>> asked;
    auto section = std::make_shared<PolylineG>();
    // The node values test the rounding to two decimals: 300.004 becomes 300, 120.505 becomes
    // 120.51 and -80.2549 becomes -80.25, as the check on the last ring expects.
    section->nodes() = {{0, 300.004}, {120.505, -80.2549}, {0, -100}};
    std::vector<Point3D_Aray> rings{Ring({{9, 9, 9}})};  // rings already held stay first
    AlternativeDXF::StationRings(
        stations,
        [&](int64_t station, int64_t segments) {
            asked.emplace_back(station, segments);
            return section;
        },
        rings);
    // Both stations are asked for the same segment count, 43, which StationRings derives from the
    // station settings; it is not the 14 stored in bulkSectionSegment.
    EXPECT_EQ(asked, (std::vector<std::pair<int64_t, int64_t>>{{250, 43}, {1250, 43}}));
    // One ring held before the call plus one new ring for each of the two stations.
    ASSERT_EQ(rings.size(), 3u);
    // Each section node (x, y) becomes the point (x, station, y) of the ring, with x and y
    // rounded.
    EXPECT_EQ(rings[2].aryPt3D,
              (std::vector<Point3D>{{0, 1250, 300}, {120.51, 1250, -80.25}, {0, 1250, -100}}));
    EXPECT_EQ(section->nodes()[1], (Point{120.505, -80.2549}));  // the section is not changed

    // A callback that yields no section makes the whole call throw, not skip that station.
    EXPECT_THROW(
        AlternativeDXF::StationRings(
            stations, [](int64_t, int64_t) { return std::shared_ptr<PolylineG>(); }, rings),
        NilObjectException);
}

TEST_F(AlternativeDXFTest, OpenMeshOfBothHalves) {
    // The bow apex sits at Y 0 and the stern apex at Y 400, before the first ring and after the
    // last.
    const auto mesh = AlternativeDXF::BuildOpenMesh(ThreeRings(), {0, 0, 60}, {0, 400, 40});
    ASSERT_TRUE(mesh);
    // The bow apex, 9 ring points, their 9 mirror images, the stern apex.
    ASSERT_EQ(mesh->points.size(), 20u);
    EXPECT_EQ(mesh->points[0], (Point3D{0, 0, 60}));
    // Ring r, point p of the right half sits at 1 + 3r + p: ring 1, point 1 is 1 + 3 + 1 = 5, the
    // side point at Y 200.
    EXPECT_EQ(mesh->points[5], (Point3D{40, 200, 0}));
    // Its mirror image sits 9 places later, at 14, with X negated.
    EXPECT_EQ(mesh->points[14], (Point3D{-40, 200, 0}));
    EXPECT_EQ(mesh->points[19], (Point3D{0, 400, 40}));
    // 2 x (R - 1) x (k - 1) triangles per half: the right half's first, on points 1 to 9.
    ASSERT_EQ(mesh->triangles.size(), 16u);
    // X runs from -40 to 40, Y from 0 to 400 and Z from -30 to 60, so the middle is (0, 200, 15).
    const Point3D centre{0, 200, 15};  // the middle of the bounding box, apexes included
    for (std::size_t t = 0; t < mesh->triangles.size(); ++t) {
        const Triangle3_ix& tri = mesh->triangles[t];
        const std::set<int64_t> corners{tri.i1, tri.i2, tri.i3};
        // The set drops repeated indexes, so a size of 3 shows that no triangle uses a corner
        // twice.
        EXPECT_EQ(corners.size(), 3u);
        const bool right = t < 8;
        // The apexes (0 and 19) are never corners: the right half's 8 triangles use only points 1
        // to 9, and the rest use only 10 to 18.
        EXPECT_GE(*corners.begin(), right ? 1 : 10) << t;
        EXPECT_LE(*corners.rbegin(), right ? 9 : 18) << t;
        const Point3D& a = mesh->points[tri.i1];
        const Point3D& b = mesh->points[tri.i2];
        const Point3D& c = mesh->points[tri.i3];
        const Point3D mean{(a.X + b.X + c.X) / 3, (a.Y + b.Y + c.Y) / 3, (a.Z + b.Z + c.Z) / 3};
        // The normal (b - a) x (c - a) must not point toward the middle of the box; this holds
        // only if every face is wound outward. A face whose normal is square to that direction
        // gives zero, which passes.
        EXPECT_GE(b.Subtract(a).Cross(c.Subtract(a)).Dot(mean.Subtract(centre)), 0) << t;
    }
    // A mesh that can be built reports nothing.
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(AlternativeDXFTest, RingsThatCannotBeJoined) {
    struct Row {
        const char* name;
        std::vector<Point3D_Aray> rings;
        std::vector<std::string> messages;
    };
    // The last ring loses its keel point and keeps 2 of its 3 points.
    std::vector<Point3D_Aray> shorter = ThreeRings();
    shorter[2].aryPt3D.pop_back();
    std::vector<Point3D_Aray> emptyRing = ThreeRings();
    // The middle ring is emptied; its message names the ring by its number rather than by its
    // station.
    emptyRing[1].aryPt3D.clear();
    // Rings of equal size pass the size check, but the strip builder still refuses them, and its
    // own message is expected word for word.
    const std::vector<Point3D_Aray> twoPoints{Ring({{0, 1, 1}, {1, 1, 0}}),
                                              Ring({{0, 2, 1}, {1, 2, 0}})};
    const std::vector<Row> rows = {
        {"no rings", {}, {}},
        {"a ring of other size",
         shorter,
         {"The station ring at 300 mm has 2 points, the first ring 3: the rings of a DXF mesh "
          "must all have the same size. No DXF file was written."}},
        {"an empty ring",
         emptyRing,
         {"The station ring number 2 has 0 points, the first ring 3: the rings of a DXF mesh "
          "must all have the same size. No DXF file was written."}},
        {"rings too small for strips",
         twoPoints,
         {"BuildTrianglesBetweenRings passed too small a ringCount: 2"}},
    };
    for (const Row& row : rows) {
        svc().messages.clear();
        // Every row fails by returning an empty mesh; the apexes do not matter here, so they are
        // left default.
        EXPECT_FALSE(AlternativeDXF::BuildOpenMesh(row.rings, {}, {})) << row.name;
        EXPECT_EQ(svc().messages, row.messages) << row.name;  // one message for one failure
    }
}

}  // namespace
