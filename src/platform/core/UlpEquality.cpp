#include "platform/core/UlpEquality.h"

#include <bit>
#include <cmath>

namespace {

// Maps a double's bit pattern onto one increasing integer scale: non-negative values keep
// their pattern, negative ones take the negated magnitude, so that neighbouring doubles are
// neighbouring integers and both zeros map to 0.
int64_t orderedBits(double value) {
    const auto bits = std::bit_cast<int64_t>(value);
    return bits < 0 ? -(bits & INT64_MAX) : bits;
}

}  // namespace

bool equalWithinUlps(double a, double b, int64_t ulps) {
    if (std::isnan(a) || std::isnan(b)) {
        return false;
    }
    const int64_t ia = orderedBits(a);
    const int64_t ib = orderedBits(b);
    // The two scales span less than 2^64, so the unsigned difference is exact.
    const uint64_t distance = ia >= ib ? static_cast<uint64_t>(ia) - static_cast<uint64_t>(ib)
                                       : static_cast<uint64_t>(ib) - static_cast<uint64_t>(ia);
    return distance <= static_cast<uint64_t>(ulps < 0 ? 0 : ulps);
}
