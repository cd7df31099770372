#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// One rule for every rounding in the program: exact halves go away from zero. The result is
// std::round's to the bit (the sign of a zero included), without its library call for every value
// below 2^52 in size, whose whole part a 64-bit integer holds exactly and whose fraction the
// subtraction leaves exact: the resampled sections round every node.
inline double roundHalfAway(double value) {
    constexpr double kAllWhole = 4503599627370496.0;  // 2^52: from here on doubles are whole
    if (!(std::abs(value) < kAllWhole)) {
        return std::round(value);
    }
    const double whole = static_cast<double>(static_cast<int64_t>(value));
    const double fraction = value - whole;
    if (fraction >= 0.5) {
        return whole + 1.0;
    }
    if (fraction <= -0.5) {
        return whole - 1.0;
    }
    return whole == 0.0 ? std::copysign(0.0, value) : whole;
}
inline int64_t roundToInt64(double value) {
    return static_cast<int64_t>(std::llround(value));
}

// The value rounded to `decimals` places (capped at 9); negative decimals return it unchanged.
inline double roundToDecimals(double value, int64_t decimals) {
    if (decimals < 0) {
        return value;
    }
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double p = kPowersOfTen[std::min<int64_t>(decimals, 9)];
    return roundHalfAway(value * p) / p;
}
