#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Conversions between the canvas's doubles and its 64-bit pixel and world values that never
// invoke undefined behaviour: results beyond the 64-bit range saturate, and a value that is not
// a number becomes 0.
namespace pixel {

inline int64_t saturatingInt64(double whole) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= kLimit) {
        return std::numeric_limits<int64_t>::max();
    }
    if (whole < -kLimit) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(whole);
}

// The value cut toward zero (2.9 gives 2, -2.9 gives -2).
inline int64_t truncated(double value) {
    return saturatingInt64(std::trunc(value));
}

// a - b and a + b as 64-bit integers, wrapping instead of overflowing.
inline int64_t wrappingDifference(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
inline int64_t wrappingSum(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

}  // namespace pixel
