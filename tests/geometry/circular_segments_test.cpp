/*
 * Checks the circular-segment formulas: areas, radius, central angle and chord from each other,
 * two halving solvers for the chord angle, the area left by a sliding chord, two-circle
 * intersection and points along an arc. Bad parameters report through svc().messages or
 * svc().logLines, as each test states.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/CircularSegments.h"
#include "geometry/GeometryTestSupport.h"
#include "support/TestEnvironment.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Pi held to 14 decimals; the code under test uses it, so the remaining area below is kStoredPi ×
// r² less the segment.
constexpr double kStoredPi = 3.14159265358979;
// kStoredPi / 4 and kStoredPi / 2: the upper ends of the two solvers' search ranges.
constexpr double kQuarterBound = 0.7853981633974475;
constexpr double kHalfBound = 1.570796326794895;

// Reference segment area from a chord and its chord angle θ: r = chord / (2 sin θ), central angle
// 2θ, area = r²/2 × (2θ - sin 2θ).
double segmentAreaOf(double chord, double chordAngle) {
    const double r = chord / (2 * std::sin(chordAngle));
    return r * r / 2 * (2 * chordAngle - std::sin(2 * chordAngle));
}

class CircularSegments : public ServicesTest {};

TEST_F(CircularSegments, DirectFormulas) {
    struct Case {
        double actual;
        double expected;
        const char* what;
    };
    // Radius from chord 10 and angle π/6 is 10 / (2 × 0.5) = 10; a chord of 10 on radius 10 spans
    // 2 asin(0.5) = π/3.
    const Case cases[] = {
        {MathRtrnDou::ChordArea_1Radius2Chord(5, 10), 12.5 * kPi, "half disc from the radius"},
        {MathRtrnDou::ChordArea_1Radius2Chord(10, 10 * std::sqrt(2.0)), 25 * kPi - 50,
         "quarter-circle segment"},
        {MathRtrnDou::ChordArea_1Chord2ChordAngle(10, kPi / 2), 12.5 * kPi,
         "half disc from the chord angle"},
        {MathRtrnDou::ChordArea_1Chord2ChordAngle(10, kPi / 4), 12.5 * kPi - 25,
         "quarter-circle segment from the chord angle"},
        {MathRtrnDou::Radius_1Chord2ChordAngle(10, kPi / 6), 10, "radius"},
        {MathRtrnDou::CentralAngle_1Chord2Radius(10, 10), kPi / 3, "central angle"},
        {MathRtrnDou::ChordLength_1Radius2CentralAng(10, kPi / 3), 10, "chord"},
        {MathRtrnDou::ChordLength_1Radius2CentralAng(10, kStoredPi), 20,
         "the stored pi is accepted"},
        {MathRtrnDou::ChordLength_1Radius2CentralAng(10, 0), 0, "an angle of 0 is accepted"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual, c.expected, 1e-12) << c.what;
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(CircularSegments, ChordLengthRejectsBadParameters) {
    struct Case {
        double radius;
        double angle;
    };
    // An angle of exactly π is refused while kStoredPi, a little below it, is accepted; so are a
    // negative angle and a negative radius.
    const Case cases[] = {{10, kPi}, {10, -0.1}, {-1, 1}};
    for (const auto& c : cases) {
        svc().messages.clear();
        EXPECT_EQ(MathRtrnDou::ChordLength_1Radius2CentralAng(c.radius, c.angle), 0);
        ASSERT_EQ(svc().messages.size(), 1u);
        EXPECT_EQ(svc().messages[0],
                  "MathRtrnDou.ChordLength_1Radius2CentralAng passed bad parameters");
    }
}

TEST_F(CircularSegments, ChordAngleSolverStopsAtTheTolerance) {
    const double t = MathRtrnDou::ChordAngle_1Chord2ChordArea(10, 10);
    // Area 10 is below the quarter-circle segment 12.5π - 25 ≈ 14.27, so the search stops inside
    // the range once within 0.01.
    EXPECT_TRUE(isMidpointOfHalving(t, kQuarterBound, 8)) << "the midpoint of iteration 8: " << t;
    EXPECT_LT(std::abs(segmentAreaOf(10, t) - 10), 0.01);
}

TEST_F(CircularSegments, ChordAngleSolverRunsOutAtEitherEnd) {
    // 14.3 lies above the largest area the range reaches, so every midpoint moves up: after 21
    // halvings t = bound × (1 - 2⁻²¹). A target of 0 moves down every time to bound × 2⁻²¹.
    EXPECT_NEAR(MathRtrnDou::ChordAngle_1Chord2ChordArea(10, 14.3),
                kQuarterBound * (1 - std::ldexp(1.0, -21)), 1e-15)
        << "above the quarter-circle segment";
    EXPECT_EQ(MathRtrnDou::ChordAngle_1Chord2ChordArea(10, 0), kQuarterBound * std::ldexp(1.0, -21))
        << "a target of 0 never meets the tolerance";
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(CircularSegments, GetFromChordAndChordAreaWritesAllFourResults) {
    double t = -1, r = -1, distance = -1, rest = -1;
    MathByRef::GetFromChordAndChordArea(10, 10, t, r, distance, rest);
    EXPECT_EQ(t, MathRtrnDou::ChordAngle_1Chord2ChordArea(10, 10));
    // The range here is twice as wide, so the ninth midpoint lands on the eighth of the
    // quarter-range search and both t values match exactly.
    EXPECT_TRUE(isMidpointOfHalving(t, kHalfBound, 9)) << "the midpoint of iteration 9";
    EXPECT_EQ(r, 10 / (2 * std::sin(t)));
    // Distance from the centre to the chord: √(r² - (chord/2)²), with half of chord 10 squared
    // giving 25.
    EXPECT_EQ(distance, std::sqrt(r * r - 25));
    EXPECT_EQ(rest, kStoredPi * r * r - 10);
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(CircularSegments, GetFromChordAndChordAreaRefusesAnAreaAboveTheHalfDisc) {
    double t = -1, r = -2, distance = -3, rest = -4;
    // 39.27 is just above the half disc 12.5π ≈ 39.2699 for chord 10, so the call stops before
    // writing any output.
    MathByRef::GetFromChordAndChordArea(10, 39.27, t, r, distance, rest);
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(svc().messages[0], "Impossible to get an area that big with a chord this small");
    EXPECT_EQ(t, -1);
    EXPECT_EQ(r, -2);
    EXPECT_EQ(distance, -3);
    EXPECT_EQ(rest, -4);
}

TEST_F(CircularSegments, GetFromChordAndChordAreaRunsAllRoundsForAZeroArea) {
    double t = -1, r = -1, distance = -1, rest = -1;
    MathByRef::GetFromChordAndChordArea(10, 0, t, r, distance, rest);
    // A zero area runs out after 20 halvings from the half bound.
    EXPECT_EQ(t, kHalfBound * std::ldexp(1.0, -20));
    EXPECT_EQ(r, 10 / (2 * std::sin(t)));
    EXPECT_EQ(rest, kStoredPi * r * r);
}

TEST_F(CircularSegments, AreaRemainingSlideChordPicksTheTriangleLegs) {
    // Both calls form a right triangle with legs 10 and 20: area 100, chord √500, chord angle
    // atan(10/20). Wide: legs draft and horizontal slide; deep: width and draft 30 less vertical
    // slide 10.
    const double expected =
        100 - MathRtrnDou::ChordArea_1Chord2ChordAngle(std::sqrt(500.0), std::atan(0.5));
    EXPECT_NEAR(MathRtrnDou::AreaRemainingSlideChord(30, 10, 20, 0), expected, 1e-12)
        << "wide: legs draft and horizontal slide";
    EXPECT_NEAR(MathRtrnDou::AreaRemainingSlideChord(10, 30, 0, 10), expected, 1e-12)
        << "deep: legs width and draft less vertical slide";
    EXPECT_GT(expected, 0);
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(CircularSegments, AFlatArcCutsOffNothing) {
    EXPECT_EQ(MathRtrnDou::ChordArea_1Chord2ChordAngle(10, 0), 0);
    EXPECT_EQ(MathRtrnDou::AreaRemainingSlideChord(0, 10, 0, 3), 0)
        << "no width: no triangle and no arc";
}

TEST_F(CircularSegments, AreaRemainingSlideChordReportsANonPositiveDraft) {
    const double positive = MathRtrnDou::AreaRemainingSlideChord(30, 10, 20, 0);
    // A negative draft gives the same area as its positive value and sends the same text once to
    // the log and once as a message.
    EXPECT_EQ(MathRtrnDou::AreaRemainingSlideChord(30, -10, 20, 0), positive);
    const std::string text =
        "Problem with MathRtrnDou.AreaRemainingSlideChord § draft is supposed to be passed as a "
        "positive number";
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0], text);
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(svc().messages[0], text);
}

TEST_F(CircularSegments, IntersectTwoSameCircleLowY) {
    struct Case {
        Point c1, c2;
        int64_t status;
        Point expected;
        const char* what;
    };
    const Point untouched{-7, -7};
    // Radius 5, centres 6 apart: the circles meet at (3, ±4) and the lower wins. With equal Y the
    // point right of travel from C1 to C2 wins, so swapping the centres flips the sign of X.
    // Status counts intersections; with none the point stays untouched.
    const Case cases[] = {
        {{0, 0}, {6, 0}, 2, {3, -4}, "the lower intersection"},
        {{0, 0}, {0, 6}, 2, {4, 3}, "equal Y: the one right of C1 to C2"},
        {{0, 6}, {0, 0}, 2, {-4, 3}, "equal Y, the other direction"},
        {{0, 0}, {10, 0}, 1, {5, 0}, "touching circles"},
        {{0, 0}, {11, 0}, 0, untouched, "too far apart"},
        {{2, 2}, {2, 2}, 0, untouched, "the same centre"},
    };
    for (const auto& c : cases) {
        Point point = untouched;
        int64_t status = -1;
        MathByRef::IntersectTwoSameCircleLowY(c.c1, c.c2, 5, point, status);
        EXPECT_EQ(status, c.status) << c.what;
        expectNear(point, c.expected, 1e-12, c.what);
    }
}

TEST_F(CircularSegments, PointOnArcClampsTheCount) {
    const double h = 5 * std::sqrt(2.0);
    expectPointsNear(MathByRef::PointOnArc(3, 0, kPi / 2, {0, 0}, 10, 0.01),
                     {{10, 0}, {h, h}, {0, 10}}, 1e-12, "quarter arc");
    // Counts are held between 2 and 100.
    EXPECT_EQ(MathByRef::PointOnArc(1, 0, kPi / 2, {0, 0}, 10, 0.01).size(), 2u);
    EXPECT_EQ(MathByRef::PointOnArc(500, 0, kPi / 2, {0, 0}, 10, 0.01).size(), 100u);
    expectPointsNear(MathByRef::PointOnArc(3, kPi / 2, 0, {1, 1}, 10, 0.01),
                     {{1, 11}, {1 + h, 1 + h}, {11, 1}}, 1e-12, "clockwise");
    // A span of 0.005 radians under tolerance 0.01 yields one point at the start angle.
    const auto single = MathByRef::PointOnArc(10, 1, 1.005, {0, 0}, 10, 0.01);
    expectPointsNear(single, {{10 * std::cos(1.0), 10 * std::sin(1.0)}}, 1e-15,
                     "below the tolerance");
    const auto ends = MathByRef::PointOnArc(7, 0.25, 2.5, {0, 0}, 3, 0.01);
    // Exact equality: the last point must come from the end angle, not from accumulated steps.
    EXPECT_EQ(ends.back(), (Point{3 * std::cos(2.5), 3 * std::sin(2.5)}))
        << "the end comes from the end angle itself";
}

TEST_F(CircularSegments, ArcCreatePointArrayNormalisesEveryAngle) {
    const double h = 5 * std::sqrt(2.0);
    // The wrap with 6.283185307 instead of 2 pi leaves the angles under 2e-10 short.
    expectPointsNear(MathRtrnPts::ArcCreatePointArray({0, 0}, 10, 0, -kPi / 2, 3),
                     {{10, 0}, {h, -h}, {0, -10}}, 1e-8, "clockwise quarter");
    const auto second = MathRtrnPts::ArcCreatePointArray({0, 0}, 10, 0, -kPi / 2, 3)[1];
    // The normalised angles use 6.283185307, so X differs from the exact 5√2.
    EXPECT_NE(second.X, h) << "the stored full turn shows in the result";

    expectPointsNear(
        MathRtrnPts::ArcCreatePointArray({1, 2}, 2, -kPi / 2, 0, 1),
        {{1 + 2 * std::cos(6.283185307 - kPi / 2), 2 + 2 * std::sin(6.283185307 - kPi / 2)}}, 1e-15,
        "one point at the normalised start");
    EXPECT_TRUE(MathRtrnPts::ArcCreatePointArray({0, 0}, 10, 0, 1, 0).empty());
    EXPECT_TRUE(MathRtrnPts::ArcCreatePointArray({0, 0}, 10, 0, 1, -3).empty());
}

}  // namespace
