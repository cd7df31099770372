/*
 * Formats a Point3D as a labelled debug line or as a compact key; both write X, Y and Z through
 * the same clamped decimals pattern in the user number locale.
 */
#include <algorithm>
#include <string>

#include "platform/NumberFormat.h"
#include "platform/Point.h"

namespace {

constexpr int64_t kMostDecimals = 10;

// "0" or "0." followed by the clamped count of "0".
std::string decimalsPattern(int64_t decimals) {
    // Out-of-range counts clamp: −2 gives "0", 15 gives ten zeros after the point, and 3 gives
    // "0.000".
    const auto n = static_cast<std::size_t>(std::clamp<int64_t>(decimals, 0, kMostDecimals));
    return n == 0 ? "0" : "0." + std::string(n, '0');
}

}  // namespace

std::string Point3D::DebugString(bool tabSeparated, int64_t decimals) const {
    const std::string pattern = "-" + decimalsPattern(decimals);
    const char* separator = tabSeparated ? "\t" : " : ";
    return "X = " + formatNumber(X, pattern, NumberLocale::User) + separator +
           "Y = " + formatNumber(Y, pattern, NumberLocale::User) + separator +
           "Z = " + formatNumber(Z, pattern, NumberLocale::User);
}

std::string Point3D::ToKey(int64_t decimals) const {
    const std::string pattern = decimalsPattern(decimals);
    return formatNumber(X, pattern, NumberLocale::User) + "|" +
           formatNumber(Y, pattern, NumberLocale::User) + "|" +
           formatNumber(Z, pattern, NumberLocale::User);
}
