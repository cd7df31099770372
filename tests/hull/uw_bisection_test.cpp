/*
 * Tests of BisectForArea. It halves the interval between a parameter giving too little area and
 * one giving too much until the area is within tolerance of the target, then reports the parameter
 * reached and whether the tolerance was met. Middle supplies the plain midpoint as the split.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "hull/underwater/UWSolverSupport.h"

namespace {

using UWXS::support::BisectForArea;

double Middle(double a, double b) {
    return (a + b) / 2;
}

TEST(BisectForArea, SearchesFromTheSmallerAreaTowardsTheLargerOneInEitherDirection) {
    const struct {
        const char* what;
        double lessArea, moreArea;
        double (*area)(double);
        double tolerance;
        bool within;
        double expected;
    } cases[] = {
        {"area grows with the parameter", 0, 1, [](double t) { return t; }, 1e-3, true, 0.3},
        {"area shrinks with the parameter", 1, 0, [](double t) { return 1 - t; }, 1e-3, true, 0.7},
        {"no tolerance: 21 halvings, then the last midpoint", 0, 1, [](double t) { return t; }, 0,
         false, 0.3},
        {"an area that is not a number counts as too small", 0, 1,
         [](double) { return std::numeric_limits<double>::quiet_NaN(); }, 1e-3, false, 1.0},
    };
    for (const auto& c : cases) {
        // The target is 0.3; with area 1 - t the search starts from t = 1, where the area is
        // smaller, and reaches 0.7.
        const auto result = BisectForArea(c.lessArea, c.moreArea, 0.3, c.tolerance, Middle, c.area);
        EXPECT_EQ(result.withinTolerance, c.within) << c.what;
        // Without the tolerance the result is only the last midpoint, which lies within 2^-20 of
        // the answer.
        EXPECT_NEAR(result.at, c.expected, c.within ? c.tolerance : std::ldexp(1.0, -20)) << c.what;
    }
}

TEST(BisectForArea, StopsAtTheFirstMidpointWithinTheTolerance) {
    int evaluations = 0;
    const auto result = BisectForArea(0.0, 1.0, 0.5, 0.01, Middle, [&](double t) {
        ++evaluations;
        return t;
    });
    EXPECT_TRUE(result.withinTolerance);
    // The first midpoint, 0.5, already gives the target area of 0.5, so one area evaluation is
    // enough.
    EXPECT_EQ(result.at, 0.5);
    EXPECT_EQ(evaluations, 1);
}

}  // namespace
