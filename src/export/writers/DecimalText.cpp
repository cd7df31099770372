#include "export/writers/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/NumberFormat.h"

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                   1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
constexpr double kExactIntegers = 9007199254740992.0;    // 2^53
constexpr double kProductError = 2.220446049250313e-16;  // 2^-52, twice the rounding error bound

// The whole number `scaled` as digits, with the point put `decimals` places from the right
// ("0." and leading zeros of the fraction where it has fewer digits).
char* placePoint(char* out, unsigned long long scaled, int decimals) {
    char digits[24] = {};
    char* end = std::to_chars(digits, digits + sizeof digits, scaled).ptr;
    const auto count = static_cast<int>(end - digits);
    if (decimals == 0) {
        return std::copy(digits, end, out);
    }
    if (count <= decimals) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, decimals - count, '0');
        return std::copy(digits, end, out);
    }
    out = std::copy(digits, end - decimals, out);
    *out++ = '.';
    return std::copy(end - decimals, end, out);
}

// The digits of |value| rounded to the decimals into buf; the end of the digits. Every value is
// correctly rounded from its exact binary value, except that an exact binary half (twice the
// scaled value an odd whole number) goes away from zero.
char* roundedDigits(char* buf, char* bufEnd, double magnitude, int decimals) {
    const double scale = kPowersOfTen[decimals];
    const double product = magnitude * scale;
    if (product < kExactIntegers / 2) {
        // The exact product differs from the computed one by at most half a unit in its last
        // place (below product x 2^-53). A whole number nearer to the exact product than 0.5 by
        // more than that is its rounding, so a cheap candidate will do and no decimal expansion
        // is needed; only values next to a half take the long road below.
        const auto candidate = static_cast<unsigned long long>(product + 0.5);
        const double slack = product * kProductError;
        if (std::fabs(product - static_cast<double>(candidate)) + slack < 0.5) {
            return placePoint(buf, candidate, decimals);
        }
    }
    const double twiceScale = 2.0 * scale;
    const double twice = magnitude * twiceScale;
    const bool exact = std::fma(magnitude, twiceScale, -twice) == 0.0;
    if (exact && twice < kExactIntegers && std::floor(twice) == twice &&
        std::fmod(twice, 2.0) == 1.0) {
        return placePoint(buf, static_cast<unsigned long long>((twice + 1.0) / 2.0), decimals);
    }
    return std::to_chars(buf, bufEnd, magnitude, std::chars_format::fixed, decimals).ptr;
}

}  // namespace

namespace DecimalText {

void Append(std::string& out, double value, int decimals) {
    if (!std::isfinite(value)) {
        out += plainText(value);
        return;
    }
    decimals = std::clamp(decimals, 0, kMostDecimals);
    char buf[352];  // the largest double has 309 whole digits
    char* end = roundedDigits(buf, buf + sizeof buf, std::fabs(value), decimals);
    const char* point = std::find(buf, end, '.');
    if (point != end) {
        while (end[-1] == '0') {
            --end;
        }
        if (end[-1] == '.') {
            --end;
        }
    }
    const bool zero = std::all_of(buf, end, [](char c) { return c == '0' || c == '.'; });
    if (std::signbit(value) && !zero) {
        out += '-';
    }
    out.append(buf, end);
}

void AppendShortest(std::string& out, double value) {
    if (!std::isfinite(value) || value == 0.0) {
        out += plainText(value);
        return;
    }
    char buf[352];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed).ptr);
}

}  // namespace DecimalText
