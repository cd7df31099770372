#include "export/writers/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/NumberFormat.h"

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                   1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
constexpr double kExactIntegers = 9007199254740992.0;  // 2^53

// The digits of |value| rounded to the decimals into buf; the end of the digits. An exact
// binary half (twice the scaled value an odd whole number) goes away from zero; every other
// value is correctly rounded from its exact binary value.
char* roundedDigits(char* buf, char* bufEnd, double magnitude, int decimals) {
    const double twiceScale = 2.0 * kPowersOfTen[decimals];
    const double product = magnitude * twiceScale;
    const bool exact = std::fma(magnitude, twiceScale, -product) == 0.0;
    if (exact && product < kExactIntegers && std::floor(product) == product &&
        std::fmod(product, 2.0) == 1.0) {
        auto whole = static_cast<unsigned long long>((product + 1.0) / 2.0);
        char digits[24] = {};
        char* end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
        auto count = static_cast<int>(end - digits);
        char* out = buf;
        if (decimals == 0) {
            return std::copy(digits, end, out);
        }
        if (count <= decimals) {  // "0." and leading zeros of the fraction
            *out++ = '0';
            *out++ = '.';
            out = std::fill_n(out, decimals - count, '0');
            return std::copy(digits, end, out);
        }
        out = std::copy(digits, end - decimals, out);
        *out++ = '.';
        return std::copy(end - decimals, end, out);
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

}  // namespace DecimalText
