/*
 * These tests exercise the ring ordering helpers that bring a cross-section ring into canonical
 * order: top midline point first, then down the +X side. EnsureRingSymmetryX0 rotates a ring to
 * its top and checks mirror pairs across X = 0 within tolerances. NormalizeRingX0AndWinding also
 * settles the winding direction. The tests check four-point rings from different starts, rings
 * that cannot be ordered, mirror tolerances at their limits, the small reverse, rotate, top and
 * half-position helpers, and top-anchored oval cap rings with their count rules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "export/mesh/MeshCAD.h"
#include "support/TestEnvironment.h"

namespace {

using Ring = std::vector<Point3D>;
using MeshRingsTest = ServicesTest;

// The midline and mirror tolerance used throughout, unless a test passes its own.
constexpr double kTol = 1e-6;

// The four-point ring of the examples at station 5.
const Point3D kTop{0, 5, 1};
// At a quarter of the ring, on the +X side.
const Point3D kRight{1, 5, 0};
// At the half position n/2 = 2 of the canonical four-point ring.
const Point3D kBottom{0, 5, -1};
const Point3D kLeft{-1, 5, 0};

TEST_F(MeshRingsTest, FourPointRingsComeToOneOrder) {
    struct Row {
        const char* name;
        Ring ring;
        Ring afterSymmetry;
        Ring afterNormalising;
    };
    const Ring canonical{kTop, kRight, kBottom, kLeft};
    const std::vector<Row> rows = {
        {"canonical", canonical, canonical, canonical},
        {"bottom first toward -X", {kBottom, kLeft, kTop, kRight}, canonical, canonical},
        {"bottom first toward +X",
         {kBottom, kRight, kTop, kLeft},
         {kTop, kLeft, kBottom, kRight},
         canonical},
    };
    // EnsureRingSymmetryX0 rotates the ring so the top comes first but keeps its direction, so a
    // ring running toward −X after the top stays that way. NormalizeRingX0AndWinding then reverses
    // it to run toward +X.
    for (const Row& row : rows) {
        Ring ring = row.ring;
        EXPECT_TRUE(MeshCAD::EnsureRingSymmetryX0(ring, kTol, kTol)) << row.name;
        EXPECT_EQ(ring, row.afterSymmetry) << row.name;
        EXPECT_TRUE(MeshCAD::NormalizeRingX0AndWinding(ring, kTol)) << row.name;
        EXPECT_EQ(ring, row.afterNormalising) << row.name;
    }
}

TEST_F(MeshRingsTest, RingsThatCannotBeOrdered) {
    // Points at angles 0 … n−1 radians on a unit circle. Their X values (1, 0.54, −0.42, −0.99,
    // −0.65, 0.28 for six points) are never within 1e-6 of zero, so no point qualifies as a
    // midline point.
    auto points = [](std::size_t n) {
        Ring ring;
        for (std::size_t i = 0; i < n; ++i) {
            ring.push_back({std::cos(i * 1.0), 0, std::sin(i * 1.0)});
        }
        return ring;
    };
    struct Row {
        const char* name;
        Ring ring;
    };
    // Two points are too few, five is odd, and empty has nothing to order.
    const std::vector<Row> rows = {
        {"two points", {kTop, kBottom}},
        {"five points", {kTop, kRight, kBottom, kLeft, kTop}},
        {"no points", {}},
        {"no midline point", points(6)},
    };
    for (const Row& row : rows) {
        Ring ring = row.ring;
        EXPECT_FALSE(MeshCAD::EnsureRingSymmetryX0(ring, kTol, kTol)) << row.name;
        EXPECT_FALSE(MeshCAD::NormalizeRingX0AndWinding(ring, kTol)) << row.name;
        EXPECT_EQ(ring, row.ring) << row.name;  // untouched
    }
    // −1 means no top midline point was found.
    EXPECT_EQ(MeshCAD::FindTopMidlineIndex(points(6), kTol), -1);
    EXPECT_EQ(MeshCAD::FindTopMidlineIndex({}, kTol), -1);
}

TEST_F(MeshRingsTest, SecondMidlinePointOffTheHalfPosition) {
    // Midline points only at 0 (the higher) and 3 of eight.
    const Ring ring{{0, 0, 4},  {1, 0, 3},  {2, 0, 2},  {0, 0, 1},
                    {-2, 0, 0}, {-3, 0, 1}, {-4, 0, 2}, {-5, 0, 3}};
    // Position 0 stays first and the rest are reversed, so the ring now runs from the top toward
    // −X.
    Ring reversedFromTop{ring[0], ring[7], ring[6], ring[5], ring[4], ring[3], ring[2], ring[1]};
    Ring a = ring;
    // Both calls fail because the second midline point is not at position 4, yet each leaves the
    // ring reversed behind its top. A failed call therefore does not always leave its input
    // untouched.
    EXPECT_FALSE(MeshCAD::EnsureRingSymmetryX0(a, kTol, kTol));
    EXPECT_EQ(a, reversedFromTop);
    Ring b = ring;
    EXPECT_FALSE(MeshCAD::NormalizeRingX0AndWinding(b, kTol));
    EXPECT_EQ(b, reversedFromTop);
}

TEST_F(MeshRingsTest, MirrorPairsWithinTheTolerances) {
    struct Row {
        const char* name;
        Point3D right;  // position 1 of six; its partner at position 5 is (-1, 0, 0)
        bool passes;
    };
    // A NaN X fails, although a greater-than comparison with NaN is false, so NaN is rejected by
    // more than that comparison.
    const std::vector<Row> rows = {
        {"exact", {1, 0, 0}, true},
        {"Z 1e-6 off", {1, 0, 1e-6}, true},  // the test is greater-than
        {"Z 2e-6 off", {1, 0, 2e-6}, false},
        {"Y 1e-6 off", {1, 1e-6, 0}, true},
        {"Y 2e-6 off", {1, 2e-6, 0}, false},
        {"X 1e-6 off", {1 + 1e-6, 0, 0}, true},
        {"X 2e-6 off", {1 + 2e-6, 0, 0}, false},
        {"not a number", {NAN, 0, 0}, false},
    };
    for (const Row& row : rows) {
        // Positions 1 and 5, and 2 and 4, are mirror pairs: X negated, Y and Z equal. The top and
        // bottom sit at X = 0.
        Ring ring{{0, 0, 1}, row.right, {1, 0, -0.5}, {0, 0, -1}, {-1, 0, -0.5}, {-1, 0, 0}};
        EXPECT_EQ(MeshCAD::EnsureRingSymmetryX0(ring, kTol, kTol), row.passes) << row.name;
    }
}

TEST_F(MeshRingsTest, SmallRingOperations) {
    const Point3D a{1, 0, 0}, b{2, 0, 0}, c{3, 0, 0}, d{4, 0, 0};
    Ring ring{a, b, c, d};
    // ReverseRing reverses every point, including the first, unlike the reversal that keeps the
    // top in place.
    MeshCAD::ReverseRing(ring);
    EXPECT_EQ(ring, (Ring{d, c, b, a}));
    Ring odd{a, b, c};
    MeshCAD::ReverseRing(odd);
    EXPECT_EQ(odd, (Ring{c, b, a}));

    struct Row {
        int64_t start;
        Ring result;
    };
    const std::vector<Row> rotations = {
        {0, {a, b, c, d}}, {-3, {a, b, c, d}}, {2, {c, d, a, b}}, {6, {c, d, a, b}}};
    for (const Row& row : rotations) {
        Ring r{a, b, c, d};
        MeshCAD::RotateRingToStart(r, row.start);
        EXPECT_EQ(r, row.result) << row.start;
    }

    // Two midline points of the greatest height: the lower position wins.
    EXPECT_EQ(MeshCAD::FindTopMidlineIndex({{1, 0, 9}, {0, 0, 5}, {0, 0, 5}, {0, 0, 1}}, kTol), 1);
    // Only X is tested at the half position.
    EXPECT_TRUE(MeshCAD::IsMidlineBottomAtHalf({kBottom, kRight, kTop, kLeft}, kTol, 4));
    // Position 2 holds kRight, at X = 1.
    EXPECT_FALSE(MeshCAD::IsMidlineBottomAtHalf({kTop, kBottom, kRight, kLeft}, kTol, 4));
    // A count that does not fit the ring is reported.
    EXPECT_FALSE(MeshCAD::IsMidlineBottomAtHalf({kTop}, kTol, 4));
    EXPECT_EQ(svc().logLines.back(), "Exception - MeshCAD.IsMidlineBottomAtHalf");
}

TEST_F(MeshRingsTest, OvalCapRings) {
    // The arguments 7, 2, 1 and 4 give station Y = 7, X half-axis 2, Z half-axis 1 and four
    // points, as the expected points show. The last flag chooses whether the ring runs from the
    // top toward +X (true) or toward −X (false).
    const auto up = MeshCAD::MakeEllipseRingXZ_TopAnchored(0, 0, 7, 2, 1, 4, true);
    const auto down = MeshCAD::MakeEllipseRingXZ_TopAnchored(0, 0, 7, 2, 1, 4, false);
    ASSERT_TRUE(up && down);
    const std::vector<Point3D> expectedUp{{0, 7, 1}, {2, 7, 0}, {0, 7, -1}, {-2, 7, 0}};
    const std::vector<Point3D> expectedDown{{0, 7, 1}, {-2, 7, 0}, {0, 7, -1}, {2, 7, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        // The sines and cosines leave rounding of about 1e-16, so X and Z are compared within
        // 1e-15, while Y is set exactly.
        EXPECT_NEAR((*up)[i].X, expectedUp[i].X, 1e-15);
        EXPECT_NEAR((*up)[i].Z, expectedUp[i].Z, 1e-15);
        EXPECT_EQ((*up)[i].Y, 7);
        EXPECT_NEAR((*down)[i].X, expectedDown[i].X, 1e-15);
        EXPECT_NEAR((*down)[i].Z, expectedDown[i].Z, 1e-15);
    }
    // A cap ring is canonical by construction.
    Ring cap = *MeshCAD::MakeEllipseRingXZ_TopAnchored(0, 3, 0, 5, 2, 16, true);
    const Ring made = cap;
    // Normalisation finds nothing to change in a ring built with the +X flag.
    EXPECT_TRUE(MeshCAD::NormalizeRingX0AndWinding(cap, 1e-9));
    EXPECT_EQ(cap, made);

    // Zero and negative even counts yield an empty ring and no report.
    for (int64_t n : {0, -2}) {
        const auto none = MeshCAD::MakeEllipseRingXZ_TopAnchored(0, 0, 0, 1, 1, n, true);
        ASSERT_TRUE(none);
        EXPECT_TRUE(none->empty());
    }
    EXPECT_TRUE(svc().errorReports.empty());
    // Odd counts, positive or negative, give no ring and one report each.
    for (int64_t n : {3, -3}) {
        EXPECT_FALSE(MeshCAD::MakeEllipseRingXZ_TopAnchored(0, 0, 0, 1, 1, n, true));
    }
    ASSERT_EQ(svc().errorReports.size(), 2u);
    EXPECT_NE(
        svc().errorReports[0].find("Top-anchored ellipse requires even ring count (N mod 2 = 0)."),
        std::string::npos);
    EXPECT_EQ(svc().logLines.back(), "Exception - MeshCAD.MakeEllipseRingXZ_TopAnchored");
}

}  // namespace
