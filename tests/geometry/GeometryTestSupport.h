#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Point.h"

// Point comparisons for geometry tests, with the case named in the failure.
inline void expectNear(const Point& actual, const Point& expected, double tolerance,
                       const std::string& what = {}) {
    EXPECT_NEAR(actual.X, expected.X, tolerance) << what << " (X)";
    EXPECT_NEAR(actual.Y, expected.Y, tolerance) << what << " (Y)";
}

inline void expectPointsNear(const std::vector<Point>& actual, const std::vector<Point>& expected,
                             double tolerance, const std::string& what = {}) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        expectNear(actual[i], expected[i], tolerance, what + " point " + std::to_string(i));
    }
}

// True when value = odd × 2^-halvings × scale (up to rounding): the midpoint that a bisection
// of [0, scale] tests in the given halving, and in no earlier one.
inline bool isMidpointOfHalving(double value, double scale, int halvings) {
    const double steps = value / scale * std::ldexp(1.0, halvings);
    const double whole = std::round(steps);
    return std::abs(steps - whole) < 1e-6 && std::fmod(whole, 2.0) == 1.0;
}
