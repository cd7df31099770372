#pragma once

#include <cstdint>

// The number arrays' tolerant equality: two doubles are equal when at most `ulps` representable
// doubles lie between them. +0 and -0 coincide; NaN equals nothing.
bool douEqualWithinUlps(double a, double b, int64_t ulps);
