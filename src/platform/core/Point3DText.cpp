/*
 * Writes a point's coordinates through formatNumber in the user's locale, with a pattern of 0 to
 * 10 decimals.
 */
#include <algorithm>
#include <string>

#include "platform/core/NumberFormat.h"
#include "platform/core/Point.h"

namespace {

constexpr int64_t kMostDecimals = 10;

// "0" or "0." followed by the clamped count of "0".
std::string decimalsPattern(int64_t decimals) {
    // -3 gives "0", 2 gives "0.00", and 15 gives ten zeros after the point.
    const auto n = static_cast<std::size_t>(std::clamp<int64_t>(decimals, 0, kMostDecimals));
    return n == 0 ? "0" : "0." + std::string(n, '0');
}

}  // namespace

std::string Point3D::DebugString(bool tabSeparated, int64_t decimals) const {
    std::string pattern = "-";  // the sign of a negative value
    pattern += decimalsPattern(decimals);
    const char* separator = tabSeparated ? "\t" : " : ";
    std::string text = "X = ";
    text += formatNumber(X, pattern, NumberLocale::User);
    text += separator;
    text += "Y = ";
    text += formatNumber(Y, pattern, NumberLocale::User);
    text += separator;
    text += "Z = ";
    text += formatNumber(Z, pattern, NumberLocale::User);
    return text;
}

std::string Point3D::ToKey(int64_t decimals) const {
    // With 1 decimal, (1.25, -0.004, 3) keys as "1.3|0.0|3.0" where the point is ".", since halves
    // round away from zero and a value that rounds to zero drops its minus.
    const std::string pattern = decimalsPattern(decimals);
    std::string key = formatNumber(X, pattern, NumberLocale::User);
    key += '|';
    key += formatNumber(Y, pattern, NumberLocale::User);
    key += '|';
    key += formatNumber(Z, pattern, NumberLocale::User);
    return key;
}
