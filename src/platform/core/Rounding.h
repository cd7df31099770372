#pragma once

#include <cmath>
#include <cstdint>

// One rule for every rounding in the program: exact halves go away from zero.
inline double roundHalfAway(double value) { return std::round(value); }
inline int64_t roundToInt64(double value) { return static_cast<int64_t>(std::llround(value)); }
