// The tools of the alternative DXF road.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "export/writers/KayakDXF_Tools.h"
#include "support/TestEnvironment.h"

namespace {

using Triangles = std::vector<Triangle3_ix>;
using KayakDXFToolsTest = ServicesTest;

// Each consecutive pair of ring starts forms a strip, and each pair of neighbouring positions in
// it gives two triangles: 4 positions give 3 gaps and 6 triangles. The flag exchanges each
// triangle's last two indices.
TEST_F(KayakDXFToolsTest, TrianglesBetweenRings) {
    EXPECT_EQ(*KayakDXF_Tools::BuildTrianglesBetweenRings(4, {0, 4}, false),
              (Triangles{{0, 1, 4}, {1, 5, 4}, {1, 2, 5}, {2, 6, 5}, {2, 3, 6}, {3, 7, 6}}));
    EXPECT_EQ(*KayakDXF_Tools::BuildTrianglesBetweenRings(4, {0, 4}, true),
              (Triangles{{0, 4, 1}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6}, {2, 6, 3}, {3, 6, 7}}));
    // Three starts make two strips: 2 strips × 2 gaps × 2 triangles = 8.
    EXPECT_EQ(KayakDXF_Tools::BuildTrianglesBetweenRings(3, {1, 4, 7}, false)->size(), 8u);
    // At the largest accepted first argument, 99 gaps × 2 give 198 triangles.
    EXPECT_EQ(KayakDXF_Tools::BuildTrianglesBetweenRings(100, {0, 100}, false)->size(), 198u);
    // Fewer than two starts leave no strip, so the result is present but empty, and no message is
    // raised.
    EXPECT_TRUE(KayakDXF_Tools::BuildTrianglesBetweenRings(5, {3}, false)->empty());
    EXPECT_TRUE(KayakDXF_Tools::BuildTrianglesBetweenRings(5, {}, true)->empty());
    EXPECT_TRUE(svc().messages.empty());

    struct Row {
        int64_t size;
        std::string text;
    };
    // The sizes 2 and 101 lie just outside the accepted 3 and 100. Each gives no result, one
    // message and one log line, and the stores are cleared first so each row sees only its own
    // output.
    for (const Row& row :
         {Row{2, "BuildTrianglesBetweenRings passed too small a ringCount: 2"},
          Row{101, "BuildTrianglesBetweenRings passed too large a ringCount: 101"}}) {
        svc().messages.clear();
        svc().logLines.clear();
        EXPECT_FALSE(KayakDXF_Tools::BuildTrianglesBetweenRings(row.size, {0, 200}, false));
        EXPECT_EQ(svc().messages, std::vector<std::string>{row.text});
        ASSERT_EQ(svc().logLines.size(), 1u);
        // The log line holds the message text behind a fixed prefix.
        EXPECT_EQ(svc().logLines[0], "090504_123 • " + row.text);
    }
}

// The fan joins the apex to each neighbouring pair from the first to the last index inclusive, so
// indices 1 to 5 give 4 triangles. The flag reverses each triple.
TEST(KayakDXFToolsCones, FansToAnApex) {
    EXPECT_EQ(KayakDXF_Tools::BuildConeTriangles(0, 1, 5, false),
              (Triangles{{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}}));
    EXPECT_EQ(KayakDXF_Tools::BuildConeTriangles(0, 1, 5, true),
              (Triangles{{2, 1, 0}, {3, 2, 0}, {4, 3, 0}, {5, 4, 0}}));
    // A single ring point has no neighbour, so it makes no triangle.
    EXPECT_TRUE(KayakDXF_Tools::BuildConeTriangles(0, 1, 1, false).empty());
}

TEST(KayakDXFToolsMirror, MirrorsAndCentre) {
    const std::vector<Point3D> points{{0, 0, 5}, {2, 10, 4}, {3, 20, -1}};
    const std::vector<Point3D> all = KayakDXF_Tools::MirrorAcrossX(points);
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(std::vector<Point3D>(all.begin(), all.begin() + 3), points);
    EXPECT_TRUE(std::signbit(all[3].X));  // 0 becomes -0
    EXPECT_EQ(all[4], (Point3D{-2, 10, 4}));
    // The first point is not mirrored, so three points give five.
    const std::vector<Point3D> apex = KayakDXF_Tools::MirrorAcrossX_WithoutApex(points);
    EXPECT_EQ(apex,
              (std::vector<Point3D>{points[0], points[1], points[2], {-2, 10, 4}, {-3, 20, -1}}));
    EXPECT_TRUE(KayakDXF_Tools::MirrorAcrossX({}).empty());
    EXPECT_TRUE(KayakDXF_Tools::MirrorAcrossX_WithoutApex({}).empty());

    // No points give the origin.
    EXPECT_EQ(KayakDXF_Tools::ComputeMeshCenter({}), (Point3D{0, 0, 0}));
    EXPECT_EQ(KayakDXF_Tools::ComputeMeshCenter({{3, 4, 5}}), (Point3D{3, 4, 5}));
    // The centre is the middle of the bounding box, not the mean: X is (0 + 2) / 2 = 1, Y is (0 +
    // 10) / 2 = 5 and Z is (0 + 4) / 2 = 2, where the mean Y would be 11/3.
    EXPECT_EQ(KayakDXF_Tools::ComputeMeshCenter({{0, 0, 0}, {1, 1, 1}, {2, 10, 4}}),
              (Point3D{1, 5, 2}));
}

TEST_F(KayakDXFToolsTest, TrianglesTurnAwayFromTheCentre) {
    const std::vector<Point3D> points{{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {2, 2, 2}};
    // Above the centre (0, 0, 0): facing +Z is outward, facing -Z is turned (i1 and i2).
    Triangles triangles{{0, 1, 2}, {0, 2, 1}, {0, 3, 4}};
    // The pass rewrites the triangles in place: {0, 2, 1} with i1 and i2 exchanged becomes {2, 0,
    // 1}, which now faces +Z.
    KayakDXF_Tools::ForceOutwardNormals(points, triangles, {0, 0, 0});
    EXPECT_EQ(triangles, (Triangles{{0, 1, 2}, {2, 0, 1}, {0, 3, 4}}));  // collinear: as it was
    KayakDXF_Tools::ForceOutwardNormals(points, triangles, {0, 0, 0});
    EXPECT_EQ(triangles, (Triangles{{0, 1, 2}, {2, 0, 1}, {0, 3, 4}}));  // a second pass: same
    // A corner mean on the centre: unchanged.
    Triangles onCentre{{0, 2, 1}};
    // The corner mean of (0, 0, 1), (0, 1, 1) and (1, 0, 1) is (1/3, 1/3, 1), so the direction
    // from the centre is zero and decides no side.
    KayakDXF_Tools::ForceOutwardNormals(points, onCentre, {1.0 / 3, 1.0 / 3, 1});
    EXPECT_EQ(onCentre, (Triangles{{0, 2, 1}}));
    Triangles bad{{0, 1, 9}};
    // Index 9 lies past the five points, and the pass logs the failure instead of throwing.
    KayakDXF_Tools::ForceOutwardNormals(points, bad, {0, 0, 0});
    EXPECT_EQ(svc().logLines.back(), "Exception - KayakDXF_Tools.ForceOutwardNormals");
}

// Three rings of a right half (deck centre, side, keel centre) 100 mm apart, their mirror
// images after them, behind an apex at 0: the half's cross-section is a triangle of 1600 mm2.
std::vector<Point3D> HalfPrismPoints() {
    // Index 0 is the apex. The right half takes indices 1 to 9 with ring starts 1, 4 and 7, and
    // the left half takes 10 to 18 with starts 10, 13 and 16.
    std::vector<Point3D> points{{0, 0, 60}};
    for (double side : {40.0, -40.0}) {
        for (double y : {100.0, 200.0, 300.0}) {
            // Deck (0, 50), side (±40, 0) and keel (0, -30) span 80 mm of height and 40 mm across,
            // giving 80 × 40 / 2 = 1600 mm2. Over the 200 mm between the end rings that is 320000
            // mm3.
            for (const Point3D& p : {Point3D{0, y, 50}, Point3D{side, y, 0}, Point3D{0, y, -30}}) {
                points.push_back(p);
            }
        }
    }
    return points;
}

// Outward is decided for the whole half by its volume closed at the end rings: strips that
// face outward are kept, strips built from the stern forward (facing in) are all turned over.
TEST_F(KayakDXFToolsTest, StripsTurnOutwardAsAWhole) {
    const std::vector<Point3D> points = HalfPrismPoints();
    struct Row {
        const char* name;
        std::vector<int64_t> starts;
        bool flip;
        double volume;  // before turning
        double sideX;   // the sign of X outward
    };
    // Mirroring the half together with the flag keeps the volume's sign, while reversing the ring
    // order negates it. The negative sign is what triggers the turn.
    const std::vector<Row> rows = {
        {"right half, bow first", {1, 4, 7}, false, 320000, 1},
        {"left half, bow first", {10, 13, 16}, true, 320000, -1},
        {"right half, stern first", {7, 4, 1}, false, -320000, 1},
        {"left half, stern first", {16, 13, 10}, true, -320000, -1},
    };
    for (const Row& row : rows) {
        Triangles strips = *KayakDXF_Tools::BuildTrianglesBetweenRings(3, row.starts, row.flip);
        EXPECT_NEAR(KayakDXF_Tools::ClosedStripVolume(points, strips, row.starts, 3, row.flip),
                    row.volume, 1e-6)
            << row.name;
        const Triangles built = strips;
        // Afterwards every normal must point away from the centre plane, toward the row's side.
        KayakDXF_Tools::TurnStripsOutward(points, strips, row.starts, 3, row.flip);
        for (std::size_t t = 0; t < strips.size(); ++t) {
            const Point3D& a = points[strips[t].i1];
            const Point3D normal =
                points[strips[t].i2].Subtract(a).Cross(points[strips[t].i3].Subtract(a));
            EXPECT_GT(normal.X * row.sideX, 0) << row.name << " " << t;
            // Turned over means the first two indices exchanged, nothing else.
            const Triangle3_ix& before = built[t];
            EXPECT_EQ(strips[t],
                      row.volume > 0 ? before : Triangle3_ix(before.i2, before.i1, before.i3))
                << row.name << " " << t;
        }
    }
    // No triangles enclose no volume.
    EXPECT_EQ(KayakDXF_Tools::ClosedStripVolume(points, {}, {1}, 3, false), 0);
    Triangles bad{{0, 1, 99}};
    // Index 99 makes the pass fail: it logs the failure and leaves the triangles exactly as they
    // were.
    KayakDXF_Tools::TurnStripsOutward(points, bad, {1, 4}, 3, false);
    EXPECT_EQ(bad, (Triangles{{0, 1, 99}}));
    EXPECT_EQ(svc().logLines.back(), "Exception - KayakDXF_Tools.TurnStripsOutward");
}

TEST_F(KayakDXFToolsTest, DxfText) {
    // Without faces the output is only the empty header and entities sections and the end marker.
    const std::string frame =
        "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
    std::string out;
    EXPECT_TRUE(KayakDXF_Tools::WriteDXF_With3DFaces({}, {}, out));
    EXPECT_EQ(out, frame);

    // Coordinates are written to at most two decimals, so -12.347 becomes -12.35 and -0.004
    // becomes 0. Each face is on layer 0, and its fourth corner repeats the third.
    const std::vector<Point3D> points{{12.5, -12.347, 0}, {1, 2, 3}, {-0.004, 5, 6}};
    out = "before\n";
    // The text is appended, so what was already in the string stays in front.
    EXPECT_TRUE(KayakDXF_Tools::WriteDXF_With3DFaces(points, {{0, 1, 2}}, out));
    EXPECT_EQ(out,
              "before\n0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
              "0\n3DFACE\n8\n0\n10\n12.5\n20\n-12.35\n30\n0\n11\n1\n21\n2\n31\n3\n"
              "12\n0\n22\n5\n32\n6\n13\n0\n23\n5\n33\n6\n0\nENDSEC\n0\nEOF\n");

    out.clear();
    // Index 3 in the second face lies past the three points, so the call logs the failure and
    // returns false.
    EXPECT_FALSE(KayakDXF_Tools::WriteDXF_With3DFaces(points, {{0, 1, 2}, {0, 3, 1}}, out));
    EXPECT_EQ(out, "");  // checked before anything is written
    EXPECT_EQ(svc().logLines.back(), "Exception - KayakDXF_Tools.WriteDXF_With3DFaces");
}

}  // namespace
