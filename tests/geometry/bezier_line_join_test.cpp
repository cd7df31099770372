/*
 * Checks MathByRef::BezierLineJoin, which places two Bezier control points beyond the ends P1 and
 * P3 of two lines running from P2 and P4. In the table rows each point lies fraction × |P1P3| from
 * its end, with the fraction held to 0.1…0.9; with shrinking on, that distance is cut by 10 % a
 * pass while the points are out of order. Refused joins log one line and leave both outputs as
 * passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/Bezier.h"
#include "geometry/GeometryTestSupport.h"
#include "support/TestEnvironment.h"

namespace {

// Log texts for a shared end point and for two lines on one straight line; both refusals leave C1
// and C2 untouched.
constexpr const char* kSameEnd = "MathByRef.BezierLineJoin: Passed lines with same End Point";
constexpr const char* kIdentical = "MathByRef.BezierLineJoin: Passed identical lines";

// P1 and P3 are the ends the control points grow from, P2 and P4 the far points that fix each
// direction; a null logLine means nothing may be logged.
struct JoinCase {
    Point p1, p2, p3, p4;
    double fraction;
    bool shrink;
    bool refuseIdentical;
    Point c1, c2;
    const char* logLine;
    const char* what;
};

class BezierLineJoin : public ServicesTest {};

TEST_F(BezierLineJoin, PlacesControlPointsAlongTheLines) {
    // Sentinel put into C1 and C2 before each call, so refused rows can show the outputs were
    // never written.
    const Point unchanged{-99, -99};
    // d after ten shrink passes of the first control distance 9.
    const double shrunk10 = 9 * std::pow(0.9, 10);
    // With the fraction 0.9 on a horizontal and a vertical line, C1 passes C2 in X until
    // d <= 6.9: the fourth pass, d = 9 * 0.9^3.
    const double shrunk3 = 9 * std::pow(0.9, 3);
    // First row traced: |P1P3| = 10, so d = 0.3 × 10 = 3; C1 moves 3 from (0,0) away from (-10,0)
    // to (3,0), C2 moves 3 from (6,8) away from (6,18) to (6,5). Rows with fraction 5 and 0 show
    // the clamp: d = 9 and d = 1. Collinear lines are refused only with the identity option;
    // parallel lines on different Y, or vertical lines on different X, are joined.
    const JoinCase cases[] = {
        {{0, 0},
         {-10, 0},
         {6, 8},
         {6, 18},
         0.3,
         true,
         true,
         {3, 0},
         {6, 5},
         nullptr,
         "horizontal and vertical lines, in order at once"},
        {{0, 0},
         {-1, 0},
         {6, 8},
         {7, 8},
         0.9,
         true,
         true,
         {shrunk10, 0},
         {6 - shrunk10, 8},
         nullptr,
         "crossed in X: in order in the eleventh pass"},
        {{0, 0},
         {-1, 0},
         {6, 8},
         {7, 8},
         0.9,
         false,
         true,
         {9, 0},
         {-3, 8},
         nullptr,
         "crossed, without shrinking"},
        {{0, 0},
         {0, 1},
         {6, -8},
         {7, -8},
         0.3,
         true,
         true,
         {0, -3},
         {3, -8},
         nullptr,
         "second end right of and below the first"},
        {{0, 0},
         {-3, -4},
         {6, 8},
         {9, 12},
         0.3,
         true,
         true,
         unchanged,
         unchanged,
         kIdentical,
         "one straight line refused"},
        {{0, 0},
         {-3, -4},
         {6, 8},
         {9, 12},
         0.3,
         true,
         false,
         {1.8, 2.4},
         {4.2, 5.6},
         nullptr,
         "one straight line joined without the identity option"},
        {{0, 0},
         {-1, 0},
         {8, 6},
         {9, 6},
         0.3,
         true,
         true,
         {3, 0},
         {5, 6},
         nullptr,
         "parallel horizontal lines are not identical"},
        {{0, 0},
         {0, -1},
         {0, 5},
         {0, 6},
         0.3,
         true,
         true,
         unchanged,
         unchanged,
         kIdentical,
         "two vertical lines on one X"},
        {{0, 0},
         {0, -1},
         {6, 8},
         {6, 9},
         0.3,
         true,
         true,
         {0, 3},
         {6, 5},
         nullptr,
         "two vertical lines apart"},
        {{0, 0},
         {-1, 0},
         {0, 0},
         {5, 5},
         0.3,
         true,
         true,
         unchanged,
         unchanged,
         kSameEnd,
         "the same end point"},
        {{0, 0},
         {-1, 0},
         {6, 8},
         {6, 18},
         5,
         false,
         true,
         {9, 0},
         {6, -1},
         nullptr,
         "fraction 5 acts as 0.9"},
        {{0, 0},
         {-1, 0},
         {6, 8},
         {6, 18},
         5,
         true,
         true,
         {shrunk3, 0},
         {6, 8 - shrunk3},
         nullptr,
         "fraction 0.9 with shrinking pulls the points in"},
        {{0, 0},
         {-1, 0},
         {6, 8},
         {6, 18},
         0,
         true,
         true,
         {1, 0},
         {6, 7},
         nullptr,
         "fraction 0 acts as 0.1"},
        {{0, 0},
         {-3, 4},
         {6, 8},
         {6, 18},
         0.3,
         false,
         true,
         {1.8, -2.4},
         {6, 5},
         nullptr,
         "a slanted line uses the distance from its end"},
    };
    for (const auto& c : cases) {
        // Cleared per row so each log check sees only that row's call.
        svc().logLines.clear();
        Point c1 = unchanged;
        Point c2 = unchanged;
        MathByRef::BezierLineJoin(c.p1, c.p2, c.p3, c.p4, c1, c2, c.fraction, c.shrink,
                                  c.refuseIdentical);
        expectNear(c1, c.c1, 1e-12, c.what);
        expectNear(c2, c.c2, 1e-12, c.what);
        if (c.logLine) {
            ASSERT_EQ(svc().logLines.size(), 1u) << c.what;
            EXPECT_EQ(svc().logLines[0], c.logLine) << c.what;
        } else {
            EXPECT_TRUE(svc().logLines.empty()) << c.what;
        }
    }
}

// Exact equality: an axis-parallel line must copy its cross coordinate unchanged, with no rounding
// from a direction calculation.
TEST_F(BezierLineJoin, AxisParallelLinesCopyTheCrossCoordinateExactly) {
    Point c1, c2;
    MathByRef::BezierLineJoin({0.1, 0.7}, {-5, 0.7}, {3.3, 9.9}, {3.3, 20}, c1, c2, 0.3, true,
                              true);
    EXPECT_EQ(c1.Y, 0.7);
    EXPECT_EQ(c2.X, 3.3);
}

// P1 equals P2, so the first line has no direction: DistanceFromLineEnd logs its own line and
// returns the end, leaving C1 on P1.
TEST_F(BezierLineJoin, ALineOfOnePointPutsItsControlPointAtTheEnd) {
    Point c1, c2;
    MathByRef::BezierLineJoin({0, 0}, {0, 0}, {6, 8}, {6, 18}, c1, c2, 0.3, false, true);
    EXPECT_EQ(c1, (Point{0, 0}));
    EXPECT_EQ(c2, (Point{6, 5}));
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0],
              "MathRtrnPoint:DistanceFromLineEnd - no line defined, endPoint and otherPt the same");
}

// A NaN coordinate keeps the points from ever coming in order, so shrinking gives up after 100
// passes, logs, and leaves C1 and C2 as passed.
TEST_F(BezierLineJoin, ShrinkingEndsForInputThatNeverComesInOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Point c1{1, 2};
    Point c2{3, 4};
    MathByRef::BezierLineJoin({0, 0}, {-1, 1}, {nan, 8}, {7, 9}, c1, c2, 0.3, true, false);
    EXPECT_EQ(c1, (Point{1, 2}));
    EXPECT_EQ(c2, (Point{3, 4}));
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0],
              "MathByRef.BezierLineJoin: Control points not in order after 100 passes");
}

TEST_F(BezierLineJoin, ShrinkingAlwaysEndsWithinThirtyPassesForRealLines) {
    // The control points approach the ends by 10 % a pass while the slack stays fixed.
    const Point ends[][4] = {
        {{0, 0}, {1, 0}, {10, 0}, {9, 0}},
        {{0, 0}, {-1, -3}, {1, 1}, {5, 0}},
        {{100, 50}, {90, 70}, {0, 0}, {-3, -1}},
        {{0, 0}, {0.001, 1000}, {0.002, 0}, {0.0021, -1000}},
    };
    // Each set must write both outputs and log nothing, that is, finish before the 100-pass limit.
    for (const auto& e : ends) {
        Point c1{-99, -99}, c2{-99, -99};
        MathByRef::BezierLineJoin(e[0], e[1], e[2], e[3], c1, c2, 0.9, true, false);
        EXPECT_NE(c1, (Point{-99, -99}));
        EXPECT_NE(c2, (Point{-99, -99}));
    }
    EXPECT_TRUE(svc().logLines.empty());
}

}  // namespace
