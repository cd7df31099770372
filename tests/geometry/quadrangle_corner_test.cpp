/*
 * Checks the MathRtrnPt routines that place the fourth corner of a quadrangle. The quadrangle has
 * a right angle at the origin, one side of length kA along x and one of length kB down the
 * negative y axis. ComputeQuadrangleLowerRightCorner and CalculateQuadrangleCorner each return a
 * corner and write an area, and the tests pair them on cases where they agree and where they part
 * (parallel rays, rays meeting outside the quadrant, clamped angles). FindQuadrangleCornerForArea
 * and FindCornerForArea search for a target area and report a fraction, and the tests tell them
 * apart by the number of halvings each takes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/GeometryTestSupport.h"
#include "geometry/Quadrangles.h"
#include "support/TestEnvironment.h"

namespace {

constexpr double kA = 50;
constexpr double kB = 19;
constexpr double kC63 = 1.0995574287564278;
constexpr double kD72 = 1.2566370614359177;
constexpr double kRight = std::numbers::pi / 2;

// Shoelace area of O, (kA, 0), corner, (0, -kB), which simplifies to this line; for the rectangle
// corner {50, -19} it gives 0.5 * (19 * 50 + 50 * 19) = 950 = kA * kB.
double areaOf(const Point& corner) {
    return 0.5 * (kB * corner.X - kA * corner.Y);
}

class QuadrangleCorner : public ServicesTest {};

TEST_F(QuadrangleCorner, DeveloperExampleCornerAndArea) {
    double computedArea = 0;
    double coreArea = 0;
    const Point computed =
        MathRtrnPt::ComputeQuadrangleLowerRightCorner(kA, kB, kC63, kD72, computedArea);
    const Point core = MathRtrnPt::CalculateQuadrangleCorner(kA, kB, kC63, kD72, coreArea);
    expectNear(computed, {48.3, -3.30}, 0.05, "corner");
    EXPECT_NEAR(computedArea, 542, 0.5);
    expectNear(core, computed, 1e-9, "both corner functions agree");
    EXPECT_NEAR(coreArea, computedArea, 1e-9);
    // The reported area must equal the shoelace area of the corner returned, so the area is taken
    // from that very corner.
    EXPECT_NEAR(computedArea, areaOf(computed), 1e-12);
}

TEST_F(QuadrangleCorner, AreaSearchStopsOnTheArea) {
    double fraction = -1;
    const Point corner = MathRtrnPt::FindQuadrangleCornerForArea(kA, kB, kC63, kD72, 760, fraction);
    EXPECT_TRUE(isMidpointOfHalving(fraction, 1, 27)) << "27 halvings: " << fraction;
    EXPECT_NEAR(fraction, 0.559, 0.001);
    expectNear(corner, {47.4, -12.4}, 0.05, "corner");
    EXPECT_LE(std::abs(areaOf(corner) - 760), kA * kB * 1e-9);
}

// This search stops after 14 halvings, an interval width of 1/16384, whatever the area, so the
// miss is larger than the area tolerance of the other search but still below 0.01.
TEST_F(QuadrangleCorner, FractionSearchStopsOnTheIntervalWidth) {
    double fraction = -1;
    const Point corner = MathRtrnPt::FindCornerForArea(kA, kB, kC63, kD72, 760, fraction);
    EXPECT_TRUE(isMidpointOfHalving(fraction, 1, 14)) << "14 halvings: " << fraction;
    EXPECT_NEAR(fraction, 0.559, 0.001);
    const double miss = std::abs(areaOf(corner) - 760);
    EXPECT_GT(miss, kA * kB * 1e-9);
    EXPECT_LT(miss, 0.01);
}

TEST_F(QuadrangleCorner, TwoRightAnglesGiveTheRectangle) {
    double area = 0;
    expectNear(MathRtrnPt::ComputeQuadrangleLowerRightCorner(kA, kB, kRight, kRight, area),
               {kA, -kB}, 1e-9, "checked corner");
    EXPECT_NEAR(area, kA * kB, 1e-9);
    expectNear(MathRtrnPt::CalculateQuadrangleCorner(kA, kB, kRight, kRight, area), {kA, -kB}, 1e-9,
               "core corner");
    EXPECT_NEAR(area, kA * kB, 1e-9);
}

// With two quarter-turn angles the checked form falls back to the rectangle (area 950) and the
// core gives {0, -1} with area 0. The quadrangle search also gives {0, -1} with fraction 0, while
// FindCornerForArea keeps halving and reaches a fraction of about 0.818.
TEST_F(QuadrangleCorner, ParallelRays) {
    const double quarter = std::numbers::pi / 4;
    double area = -1;
    EXPECT_EQ(MathRtrnPt::ComputeQuadrangleLowerRightCorner(kA, kB, quarter, quarter, area),
              (Point{kA, -kB}));
    EXPECT_EQ(area, kA * kB);
    EXPECT_EQ(MathRtrnPt::CalculateQuadrangleCorner(kA, kB, quarter, quarter, area),
              (Point{0, -1}));
    EXPECT_EQ(area, 0);

    double fraction = -1;
    EXPECT_EQ(MathRtrnPt::FindQuadrangleCornerForArea(kA, kB, quarter, quarter, 760, fraction),
              (Point{0, -1}));
    EXPECT_EQ(fraction, 0);

    const Point searched = MathRtrnPt::FindCornerForArea(kA, kB, quarter, quarter, 760, fraction);
    EXPECT_TRUE(isMidpointOfHalving(fraction, 1, 14)) << fraction;
    EXPECT_NEAR(fraction, 0.818, 0.001);
    expectNear(searched, {48.3, -12.1}, 0.05, "searched on from the parallel rays");
}

// The checked form rejects this corner and gives the rectangle with exactly 950, while the core
// returns a point with negative X and an area of about 360.
TEST_F(QuadrangleCorner, RaysMeetingOutsideTheQuadrant) {
    double area = 0;
    EXPECT_EQ(MathRtrnPt::ComputeQuadrangleLowerRightCorner(kA, kB, 0.3, 1.5, area),
              (Point{kA, -kB}));
    EXPECT_EQ(area, 950);
    expectNear(MathRtrnPt::CalculateQuadrangleCorner(kA, kB, 0.3, 1.5, area), {-14.8, -20.1}, 0.05,
               "the core does not check");
    EXPECT_NEAR(area, 360, 0.5);
}

// Angles above a right angle are treated as a right angle in both forms, and the core treats a
// negative angle like 1e-4.
TEST_F(QuadrangleCorner, AnglesAreClamped) {
    double areaWide = 0, areaRight = 0;
    expectNear(MathRtrnPt::ComputeQuadrangleLowerRightCorner(kA, kB, 2, kD72, areaWide),
               MathRtrnPt::ComputeQuadrangleLowerRightCorner(kA, kB, kRight, kD72, areaRight), 1e-9,
               "checked: above a right angle");
    EXPECT_EQ(MathRtrnPt::CalculateQuadrangleCorner(kA, kB, 2, kD72, areaWide),
              MathRtrnPt::CalculateQuadrangleCorner(kA, kB, kRight, kD72, areaRight))
        << "core: above a right angle";
    EXPECT_EQ(MathRtrnPt::CalculateQuadrangleCorner(kA, kB, kC63, -1, areaWide),
              MathRtrnPt::CalculateQuadrangleCorner(kA, kB, kC63, 1e-4, areaRight))
        << "core: below the smallest angle";
}

TEST_F(QuadrangleCorner, BadSizes) {
    // The area and fraction are preset to -1 so each call is seen to write 0 when a side is zero
    // or negative.
    double area = -1;
    EXPECT_EQ(MathRtrnPt::ComputeQuadrangleLowerRightCorner(0, kB, kC63, kD72, area), (Point{}));
    EXPECT_EQ(area, 0);
    area = -1;
    EXPECT_EQ(MathRtrnPt::ComputeQuadrangleLowerRightCorner(kA, -3, kC63, kD72, area), (Point{}));
    EXPECT_EQ(area, 0);
    double fraction = -1;
    EXPECT_EQ(MathRtrnPt::FindQuadrangleCornerForArea(0, kB, kC63, kD72, 760, fraction), (Point{}));
    EXPECT_EQ(fraction, 0);
    fraction = -1;
    EXPECT_EQ(MathRtrnPt::FindQuadrangleCornerForArea(kA, -3, kC63, kD72, 760, fraction),
              (Point{}));
    EXPECT_EQ(fraction, 0);
}

TEST_F(QuadrangleCorner, TargetsOutsideTheReachableRange) {
    double fraction = -1;
    double unused = 0;
    // A target of 2000 lies above the largest reachable area, the 950 of the rectangle, so the
    // search ends at the rectangle corner with fraction 1.
    EXPECT_EQ(MathRtrnPt::FindQuadrangleCornerForArea(kA, kB, kC63, kD72, 2000, fraction),
              (Point{kA, -kB}));
    EXPECT_EQ(fraction, 1);
    EXPECT_EQ(MathRtrnPt::FindCornerForArea(kA, kB, kC63, kD72, 2000, fraction),
              MathRtrnPt::pCalculateGeometryCore(kA, kB, kRight, kRight, unused));
    EXPECT_EQ(fraction, 1);

    const Point atGivenAngles = MathRtrnPt::CalculateQuadrangleCorner(kA, kB, kC63, kD72, unused);
    // A target of 100 lies below the area at the given angles, so both searches return that corner
    // with fraction 0.
    EXPECT_EQ(MathRtrnPt::FindQuadrangleCornerForArea(kA, kB, kC63, kD72, 100, fraction),
              atGivenAngles);
    EXPECT_EQ(fraction, 0);
    EXPECT_EQ(MathRtrnPt::FindCornerForArea(kA, kB, kC63, kD72, 100, fraction), atGivenAngles);
    EXPECT_EQ(fraction, 0);
    EXPECT_TRUE(svc().messages.empty());
}

}  // namespace
