#pragma once

#include <cstdint>

// The floating-point equality test of the geometry, polyline and number-array code: two doubles
// are equal when at most `ulps` representable doubles lie between them. +0 and -0 coincide; NaN
// equals nothing. Against 0 this asks in effect for an exact zero (only the `ulps` smallest
// subnormals pass), so it is an exact test with room for rounding, not a tolerance.
bool equalWithinUlps(double a, double b, int64_t ulps);
