#pragma once

#include <gtest/gtest.h>

#include "platform/core/Point.h"

// Each coordinate equal to within four units in the last place.
inline void ExpectPoint(const Point3D& actual, const Point3D& expected) {
    EXPECT_DOUBLE_EQ(actual.X, expected.X);
    EXPECT_DOUBLE_EQ(actual.Y, expected.Y);
    EXPECT_DOUBLE_EQ(actual.Z, expected.Z);
}
