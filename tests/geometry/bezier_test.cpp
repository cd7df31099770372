/*
 * Checks the cubic Bezier helpers, taking points in the order E1, E2, C1, C2: coefficient forms
 * a3…a0, evaluation at a parameter, point arrays at even steps, and BezierY_FromKnownX, which
 * searches for the parameter where X equals a given value. Invalid input to that search gives 0
 * and one log line, never a message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/Bezier.h"
#include "geometry/GeometryTestSupport.h"
#include "support/TestEnvironment.h"

namespace {

class BezierEvaluation : public ServicesTest {};

TEST_F(BezierEvaluation, CoefficientsAndEvaluation) {
    double a3 = 9, a2 = 9, a1 = 9, a0 = 9;
    // With E1 = 0, E2 = 1, C1 = 0, C2 = 1: a3 = -E1 + 3C1 - 3C2 + E2 = -2, a2 = 3E1 - 6C1 + 3C2 =
    // 3, a1 = 3C1 - 3E1 = 0, a0 = E1 = 0.
    MathByRef::Bezier(a3, a2, a1, a0, 0, 1, 0, 1);
    EXPECT_EQ(a3, -2);
    EXPECT_EQ(a2, 3);
    EXPECT_EQ(a1, 0);
    EXPECT_EQ(a0, 0);
    EXPECT_EQ(MathRtrnDou::BezierX_1Ax2Bx3Cx4Dx5t(-2, 3, 0, 0, 0.5), 0.5);
    EXPECT_EQ(MathRtrnDou::BezierY_1Ay2By3Cy4Dy5t(-2, 3, 0, 0, 0.5), 0.5);
    // Parameters outside 0…1 are evaluated unchanged: 8 + 8 + 6 + 4 = 26 at t = 2.
    EXPECT_EQ(MathRtrnDou::BezierX_1Ax2Bx3Cx4Dx5t(1, 2, 3, 4, 2), 26) << "extrapolated";
}

TEST_F(BezierEvaluation, CoefficientPointsHoldBothCoordinates) {
    Point a3, a2, a1, a0;
    MathByRef::BezierPt(a3, a2, a1, a0, {0, 0}, {10, 0}, {0, 10}, {10, 10});
    EXPECT_EQ(a3, (Point{-20, 0}));
    EXPECT_EQ(a2, (Point{30, -30}));
    EXPECT_EQ(a1, (Point{0, 30}));
    EXPECT_EQ(a0, (Point{0, 0}));
}

// Count n gives points at t = 0, 1/(n-1), …, 1; the arched middle at t = 0.5 is Y = -30/4 + 30/2 =
// 7.5. One point is just E1; zero or negative counts give none.
TEST_F(BezierEvaluation, PointArrays) {
    expectPointsNear(MathRtrnPts::BezierCreatePointArray({0, 0}, {3, 3}, {1, 1}, {2, 2}, 4),
                     {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 1e-12, "straight segment");
    expectPointsNear(MathRtrnPts::BezierCreatePointArray({0, 0}, {10, 0}, {0, 10}, {10, 10}, 3),
                     {{0, 0}, {5, 7.5}, {10, 0}}, 1e-12, "arched segment");
    const auto single = MathRtrnPts::BezierCreatePointArray({4, 5}, {10, 0}, {0, 10}, {1, 1}, 1);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0], (Point{4, 5}));
    EXPECT_TRUE(MathRtrnPts::BezierCreatePointArray({4, 5}, {10, 0}, {0, 10}, {1, 1}, 0).empty());
    EXPECT_TRUE(MathRtrnPts::BezierCreatePointArray({4, 5}, {10, 0}, {0, 10}, {1, 1}, -2).empty());
}

TEST_F(BezierEvaluation, PointArrayParameterIsARunningSum) {
    // X(t) = t on this segment, so the last X is the sum of ten steps of 0.1.
    const auto points =
        MathRtrnPts::BezierCreatePointArray({0, 0}, {1, 0}, {1.0 / 3, 0}, {2.0 / 3, 0}, 11);
    // Summing 0.1 ten times falls just short of 1.0; the last point matching that sum shows the
    // parameter is accumulated, not computed as i / (n - 1).
    double t = 0;
    for (int i = 0; i < 10; ++i) {
        t += 0.1;
    }
    EXPECT_NE(t, 1.0);
    EXPECT_NEAR(points.back().X, t, 1e-15);
    EXPECT_NEAR(points.back().X, 1.0, 1e-12);
}

// One row for BezierY_FromKnownX: curve points, the X asked for, the Y expected and the log line
// expected.
struct KnownXCase {
    Point e1, e2, c1, c2;
    double x;
    double expected;
    const char* logLine;  // nullptr: accepted
    const char* what;
};

constexpr const char* kEqualEnds = "MathRtrnDou: BezierY_FromKnownX -- ptE1.X cannot equal ptE2.X";
constexpr const char* kOutside =
    "MathRtrnDou: BezierY_FromKnownX -- passed an invalid X parameter. Has to be between ptE1.X "
    "and ptE2.X";
constexpr const char* kRisingC1 =
    "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC1.X should be greater "
    "than ptE1.X if ptE2.X is.";
constexpr const char* kRisingC2 =
    "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC2.X should be less "
    "than ptE2.X if ptE1.X is.";
constexpr const char* kFallingC1 =
    "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC1.X should be less "
    "than ptE1.X if ptE2.X is.";
constexpr const char* kFallingC2 =
    "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC2.X should be greater "
    "than ptE2.X if ptE1.X is.";

TEST_F(BezierEvaluation, YFromKnownX) {
    const Point e1{0, 1}, e2{10, 2}, c1{0, 10}, c2{10, 10};
    // Rising curves need C1.X ≥ E1.X and C2.X ≤ E2.X, falling curves the mirror; equal X is
    // allowed. An X just beyond E2 fails the range test before any loop test; one 5e-11 inside is
    // accepted.
    const KnownXCase cases[] = {
        {{0, 0}, {10, 0}, {0, 10}, {10, 10}, 5, 7.5, nullptr, "one halving"},
        {{10, 0}, {0, 0}, {10, 10}, {0, 10}, 5, 7.5, nullptr, "given from the other end"},
        {e1, e2, c1, c2, 0, 1, nullptr, "at the first end"},
        {e1, e2, c1, c2, 10 - 5e-11, 2, nullptr, "within 1e-10 of the second end"},
        {e1, e2, c1, c2, 10 + 5e-11, 0, kOutside, "the range test comes first"},
        {e1, e2, c1, c2, -1, 0, kOutside, "below the ends"},
        {e1, e2, {-1, 10}, c2, 5, 0, kRisingC1, "rising, C1 behind E1"},
        {e1, e2, c1, {11, 10}, 5, 0, kRisingC2, "rising, C2 beyond E2"},
        {e2, e1, {11, 10}, {0, 10}, 5, 0, kFallingC1, "falling, C1 behind E1"},
        {e2, e1, {10, 10}, {-1, 10}, 5, 0, kFallingC2, "falling, C2 beyond E2"},
        {e2, e1, c2, c1, 11, 0, kOutside, "falling, outside"},
        {{3, 0}, {3, 5}, {4, 1}, {4, 2}, 3, 0, kEqualEnds, "equal end X, even at that X"},
    };
    for (const auto& c : cases) {
        svc().logLines.clear();
        EXPECT_NEAR(MathRtrnDou::BezierY_FromKnownX(c.e1, c.e2, c.c1, c.c2, c.x), c.expected, 1e-12)
            << c.what;
        if (c.logLine) {
            ASSERT_EQ(svc().logLines.size(), 1u) << c.what;
            EXPECT_EQ(svc().logLines[0], c.logLine) << c.what;
        } else {
            EXPECT_TRUE(svc().logLines.empty()) << c.what;
        }
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(BezierEvaluation, YFromKnownXMeetsItsTolerance) {
    // Y equals X along this segment, so the answer shows how close the search came.
    const Point e1{0, 0}, e2{10, 10}, c1{4, 4}, c2{9, 9};
    for (double x : {0.3, 3.7, 5.0, 8.123, 9.99}) {
        // The allowed error is 10 / 10000, one ten-thousandth of this 10-unit X span.
        EXPECT_NEAR(MathRtrnDou::BezierY_FromKnownX(e1, e2, c1, c2, x), x, 10.0 / 10000) << x;
    }
    // Control points that share their end's X are accepted; the curve is the same from either
    // end.
    const double fromFirst =
        MathRtrnDou::BezierY_FromKnownX({0, 0}, {10, 0}, {0, 10}, {10, 10}, 2.5);
    // Above 5 because the curve arches up to 7.5 at X = 5.
    EXPECT_GT(fromFirst, 5);
    EXPECT_NEAR(MathRtrnDou::BezierY_FromKnownX({10, 0}, {0, 0}, {10, 10}, {0, 10}, 2.5), fromFirst,
                0.01);
    EXPECT_TRUE(svc().logLines.empty());
}

}  // namespace
