/*
 * Checks the MathRtrnDou triangle and quadrangle formulas, the corner-circle formulas for an apex
 * area, and MathByRef::EndCrossbarAtTriangleApex. The general right-angled quadrangle area is
 * compared with shoelaceQuadrangle, which builds the same quadrangle from tangents and sums its
 * shoelace area. Crossbar ends are preset and compared per case, and no error report may be
 * raised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/GeometryTestSupport.h"
#include "geometry/Quadrangles.h"
#include "geometry/Triangles.h"
#include "support/TestEnvironment.h"

namespace {

constexpr double kPi = std::numbers::pi;

class Triangles : public ServicesTest {};

TEST_F(Triangles, SmallFormulas) {
    struct Case {
        double actual;
        double expected;
        const char* what;
    };
    // Each formula runs once while the table is built. Area from vertices is the same in either
    // winding order, and an angle of pi/3 makes the isosceles triangle equilateral, so its side
    // equals the base of 10.
    const Case cases[] = {
        {MathRtrnDou::Hypo(3, 4), 5, "hypotenuse"},
        {MathRtrnDou::Hypo(-3, -4), 5, "negative legs"},
        {MathRtrnDou::TriangleAreaFromVertices2D({0, 0}, {4, 0}, {0, 3}), 6, "counterclockwise"},
        {MathRtrnDou::TriangleAreaFromVertices2D({0, 0}, {0, 3}, {4, 0}), 6, "clockwise"},
        {MathRtrnDou::TriangleAreaFromVertices2D({0, 0}, {1, 1}, {3, 3}), 0, "collinear"},
        {MathRtrnDou::TriangleArea2SidesIncludeAngle(4, 3, kPi / 2), 6, "two sides and angle"},
        {MathRtrnDou::TriangleIsocelesSide_Base1AngleBase2(10, kPi / 3), 10, "isosceles side"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual, c.expected, 1e-12) << c.what;
    }
}

// The quadrangle O, A (side 2, 0), P, B (0, -side 1) built from the angles with full-precision
// degrees, and its shoelace area: an independent check of the general case.
double shoelaceQuadrangle(double angle1Degrees, double side1, double angle2Degrees, double side2) {
    const double rise = std::tan(angle1Degrees * kPi / 180);  // BP: y = -side1 + x * rise
    const double lean = std::tan(angle2Degrees * kPi / 180);  // AP: x = side2 + y * lean
    // Substituting x into the line through B gives y (1 - lean * rise) = -side1 + side2 * rise.
    // For the 10-degree case lean * rise is about 0.031, far from the value 1 at which the lines
    // are parallel.
    const double y = (-side1 + side2 * rise) / (1 - lean * rise);
    const double x = side2 + y * lean;
    const Point o{0, 0}, a{side2, 0}, p{x, y}, b{0, -side1};
    const Point poly[] = {o, a, p, b};
    double twice = 0;
    // The shoelace sum over the four corners in order; abs makes the winding direction irrelevant.
    for (int i = 0; i < 4; ++i) {
        const Point& u = poly[i];
        const Point& v = poly[(i + 1) % 4];
        twice += u.X * v.Y - v.X * u.Y;
    }
    return std::abs(twice) / 2;
}

TEST_F(Triangles, QuadrangleAreaCases) {
    struct Case {
        double angle1, side1, angle2, side2, expected, tolerance;
        const char* what;
    };
    // A side below 0.0001 in size gives 0, negative sides count by size, negative angles count as
    // zero, and two zero angles give the rectangle, 10 * 20 = 200. With only angle 2 zero the
    // expected value is 200 - 400 / (2 tan(pi/6)), about -146.4, which shows no triangle test is
    // applied there.
    const Case cases[] = {
        {30, 0.00009, 20, 50, 0, 0, "a side below 0.0001"},
        {30, 50, 20, -0.00009, 0, 0, "a negative side below 0.0001"},
        {0, 10, 0, 20, 200, 0, "two zero angles: the rectangle"},
        {-5, 10, 0, 20, 200, 0, "negative angles count as zero"},
        {0, -10, 0, -20, 200, 0, "negative sides"},
        {0, 10, 45, 20, 150 - 2.16e-6, 1e-7, "stored constants leave it short of 150"},
        {60, 10, 10, 20, 100, 1e-12, "a free side reaches the other side: the triangle"},
        {60, 10, 0, 20, 200 - 400 / (2 * std::tan(kPi / 6)), 1e-4,
         "only angle 2 zero: no triangle test, negative"},
        {10, 100, 10, 200, shoelaceQuadrangle(10, 100, 10, 200), 1e-3, "the general case"},
        {25, 80, 15, 60, shoelaceQuadrangle(25, 80, 15, 60), 1e-3, "another general case"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MathRtrnDou::AreaQuadRtAng_AdjAngSide1_AdjAngSide2(c.angle1, c.side1, c.angle2,
                                                                       c.side2),
                    c.expected, c.tolerance)
            << c.what;
    }
    // The 45-degree case must stay below 150 by more than 1e-6, not merely near it.
    EXPECT_LT(MathRtrnDou::AreaQuadRtAng_AdjAngSide1_AdjAngSide2(0, 10, 45, 20), 150 - 1e-6);
}

// For a right apex angle, a unit circle touching both sides leaves the unit square minus a quarter
// disc between apex and circle, an area of 1 - pi/4. Its centre is at (1, 1), sqrt 2 from the
// apex.
TEST_F(Triangles, CornerCircleForAnApexArea) {
    const double area = 1 - kPi / 4;
    EXPECT_NEAR(MathRtrnDou::Radius_1TriangleApexAngle2ApexArea(kPi / 2, area), 1, 1e-13);
    EXPECT_NEAR(MathRtrnDou::ApexToCirc_1TriangleApexAngle2ApexArea(kPi / 2, area), std::sqrt(2.0),
                1e-13);
}

// In every case here the crossbar runs at right angles to the line from the apex to its foot on
// BC, with its ends halfLength either side of the apex. When the foot is the apex the crossbar
// lies along x.
TEST_F(Triangles, CrossbarAtTheApex) {
    struct Case {
        Point apex, b, c;
        double halfLength;
        Point end1, end2;
        const char* what;
    };
    const double h = std::sqrt(2.0) / 2;
    const Case cases[] = {
        {{0, 0}, {2, 0}, {0, 2}, 1, {-h, h}, {h, -h}, "slanted bisector"},
        {{0, 0}, {-1, -1}, {1, -1}, 1, {-1, 0}, {1, 0}, "vertical bisector"},
        {{0, 0}, {1, 1}, {1, -1}, 1, {0, -1}, {0, 1}, "horizontal bisector"},
        {{325, 125},
         {300, 0},
         {350, 250},
         10,
         {315, 125},
         {335, 125},
         "apex on BC: the foot is the apex"},
        {{300, 0}, {300, 0}, {350, 250}, 10, {290, 0}, {310, 0}, "apex equal to B"},
        {{0, 0},
         {3, 4},
         {3, 4},
         1,
         {-0.8, 0.6},
         {0.8, -0.6},
         "B equal to C: the foot is that point"},
        {{2, 2}, {2, 2}, {2, 2}, 1, {1, 2}, {3, 2}, "all three points the same"},
    };
    for (const auto& c : cases) {
        // The ends start at 99 so each case shows that both are written.
        Point end1{99, 99};
        Point end2{99, 99};
        MathByRef::EndCrossbarAtTriangleApex(end1, end2, c.apex, c.b, c.c, c.halfLength);
        expectNear(end1, c.end1, 1e-12, c.what);
        expectNear(end2, c.end2, 1e-12, c.what);
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
