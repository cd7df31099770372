/*
 * Rounds doubles through roundToInt64; ToIntegerWhenClose snaps values within one millionth, so
 * 2.9999995 becomes 3.0.
 */
#include "text/DoubleExtend.h"

#include <cmath>

#include "platform/core/Rounding.h"

namespace DoubleExtend {

int64_t ToInteger(double value) {
    return roundToInt64(value);
}

double ToIntegerWhenClose(double value) {
    const double whole = static_cast<double>(ToInteger(value));
    return std::abs(whole - value) < 0.000001 ? whole : value;
}

}  // namespace DoubleExtend
