/*
 * Formats numbers with a small pattern language. parse reads the pattern into literals, digit
 * counts and sign rules, and roundedMagnitude turns |value| into rounded decimal digits.
 * formatNumber then trims, pads, groups and signs those digits and wraps them in the prefix and
 * suffix. The locale only chooses the decimal point and the group separator, and nothing is
 * grouped under Invariant. plainText writes values without a pattern and handles formatNumber's
 * NaN and infinities.
 */
#include "platform/core/NumberFormat.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The parsed pattern; the sign itself is chosen per value in formatNumber.
struct Pattern {
    std::string prefix;        // literals before the digits (sign placeholders resolved later)
    std::string suffix;        // literals after the digits
    int minIntegerDigits = 0;  // from the leftmost "0" of the whole-number part
    bool grouping = false;
    bool hasPoint = false;
    int maxDecimals = 0;
    int minDecimals = 0;       // up to the rightmost "0" of the decimals
    bool signAlways = false;
    int signPosition = -1;     // index into prefix where the sign goes; -1: before everything
};

// Walks four states: literals and signs before the first digit, the whole-number digits and
// commas, the decimals after ".", and then everything else as suffix. "#,##0.00" gives grouping
// and two required decimals.
Pattern parse(std::string_view text) {
    Pattern p;
    enum { Prefix, Integer, Fraction, Suffix } state = Prefix;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool digit = c == '0' || c == '#';
        // An escaped character joins the prefix before any digit and the suffix otherwise; after
        // digits it ends the number part.
        if (c == '\\' && i + 1 < text.size()) {
            (state == Prefix ? p.prefix : p.suffix) += text[++i];
            if (state != Prefix) {
                state = Suffix;
            }
            continue;
        }
        // Only signs before the digits count. They are kept out of the literals, the last one
        // fixes the position, and any "+" makes the sign always shown.
        if ((c == '-' || c == '+') && state == Prefix) {
            p.signPosition = static_cast<int>(p.prefix.size());
            p.signAlways = p.signAlways || c == '+';
            continue;
        }
        if (state == Prefix || state == Integer) {
            if (digit) {
                state = Integer;
                continue;
            }
            if (c == ',' && state == Integer) {
                p.grouping = true;
                continue;
            }
            if (c == '.') {
                p.hasPoint = true;
                state = Fraction;
                continue;
            }
            if (state == Prefix) {
                p.prefix += c;
                continue;
            }
            // Any other character after the whole-number digits ends the number part and falls
            // through to the suffix below.
            state = Suffix;
        }
        if (state == Fraction) {
            if (digit) {
                ++p.maxDecimals;
                if (c == '0') {
                    p.minDecimals = p.maxDecimals;
                }
                continue;
            }
            state = Suffix;
        }
        p.suffix += c;
    }
    // The whole-number part shows at least as many digits as stand from its leftmost "0" on.
    int fromLeftmostZero = 0;
    bool seenZero = false;
    // Counts "0" and "#" from the first unescaped "0" up to the ".", so "#0#" requires two whole
    // digits and "00#" three.
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            break;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '0') {
            seenZero = true;
        }
        if (seenZero && (c == '0' || c == '#')) {
            ++fromLeftmostZero;
        }
    }
    p.minIntegerDigits = fromLeftmostZero;
    return p;
}

// |value| rounded to the given decimals, as digits with a "." when decimals > 0. Exact halves
// round away from zero; everything else is correctly rounded from the double's exact value.
std::string roundedMagnitude(double magnitude, int decimals) {
    char buf[400];
    // Doubling the scaled value turns an exact half into an odd whole number: 0.125 to 2 decimals
    // gives 0.125 x 200 = 25.
    double scale2 = 2.0 * std::pow(10.0, decimals);
    double product = magnitude * scale2;
    // fma shows whether the multiplication lost bits. Only an exact, whole, odd product below
    // 2^53, where doubles still hold every integer, is a true half.
    bool exactProduct = std::fma(magnitude, scale2, -product) == 0.0;
    if (exactProduct && product < 9007199254740992.0 && std::floor(product) == product &&
        std::fmod(product, 2.0) == 1.0) {
        // An exact half: the digits of (product + 1) / 2 with the point put back.
        auto whole = static_cast<unsigned long long>((product + 1.0) / 2.0);
        std::string digits = std::to_string(whole);
        if (decimals == 0) {
            return digits;
        }
        // Pads so that a digit stands before the point: "13" with 2 decimals becomes "013", then
        // "0.13".
        if (static_cast<int>(digits.size()) <= decimals) {
            digits.insert(0, decimals + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - decimals, ".");
        return digits;
    }
    // Everything else is rounded from the double's exact binary value, so a value stored just
    // below a half rounds down.
    auto result = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals);
    return std::string(buf, result.ptr);
}

}  // namespace

std::string formatNumber(double value, std::string_view patternText, NumberLocale locale) {
    Pattern p = parse(patternText);
    // NaN and infinities ignore the pattern and come out as plainText's words.
    if (!std::isfinite(value)) {
        return plainText(value);
    }
    int decimals = p.hasPoint ? p.maxDecimals : 0;
    std::string digits = roundedMagnitude(std::fabs(value), decimals);

    std::string integerPart = digits;
    std::string fraction;
    if (auto point = digits.find('.'); point != std::string::npos) {
        integerPart = digits.substr(0, point);
        fraction = digits.substr(point + 1);
    }
    // Drops zeros that only optional "#" decimals asked for: 1.5 under "0.00#" rounds to "1.500"
    // and is trimmed to "1.50".
    while (static_cast<int>(fraction.size()) > p.minDecimals && !fraction.empty() &&
           fraction.back() == '0') {
        fraction.pop_back();
    }
    // Zero is judged on the rounded digits, so a value that rounds to zero loses its minus below:
    // -0.004 under "0.00" gives "0.00".
    bool isZero = integerPart.find_first_not_of('0') == std::string::npos &&
                  fraction.find_first_not_of('0') == std::string::npos;
    std::size_t firstSignificant = integerPart.find_first_not_of('0');
    integerPart = firstSignificant == std::string::npos ? "" : integerPart.substr(firstSignificant);
    // With only optional whole digits a pure fraction keeps no leading zero: 0.5 under "#.#" gives
    // ".5", and under "0.#" gives "0.5".
    if (integerPart.empty() && fraction.empty()) {
        integerPart = "0";  // a number is never written as nothing at all
    }
    if (static_cast<int>(integerPart.size()) < p.minIntegerDigits) {
        integerPart.insert(0, p.minIntegerDigits - integerPart.size(), '0');
    }

    QLocale user = QLocale::system();
    std::string pointText = ".";
    std::string groupText;
    // Invariant keeps "." and an empty separator, which turns grouping off below.
    if (locale == NumberLocale::User) {
        pointText = QString(user.decimalPoint()).toStdString();
        groupText = QString(user.groupSeparator()).toStdString();
    }
    if (p.grouping && !groupText.empty() && integerPart.size() > 3) {
        std::string grouped;
        std::size_t n = integerPart.size();
        for (std::size_t i = 0; i < n; ++i) {
            // A separator goes before each digit that starts a group of three counted from the
            // right: 1234567 becomes "1,234,567".
            if (i > 0 && (n - i) % 3 == 0) {
                grouped += groupText;
            }
            grouped += integerPart[i];
        }
        integerPart = grouped;
    }

    std::string sign;
    // signbit also catches -0.0, which isZero then clears. A "+" pattern gives zero and positive
    // values a plus.
    bool negative = std::signbit(value) && !isZero;
    if (negative) {
        sign = "-";
    } else if (p.signAlways) {
        sign = "+";
    }
    std::string prefix = p.prefix;
    // The sign goes where the pattern put its "-" or "+" among the literals, otherwise before
    // everything: "$-0" gives "$-5" for -5.
    if (p.signPosition >= 0) {
        prefix.insert(static_cast<std::size_t>(p.signPosition), sign);
    } else {
        prefix.insert(0, sign);
    }
    std::string out = prefix + integerPart;
    // The point is written only when decimals remain after trimming, so 2 under "0.##" gives "2".
    if (!fraction.empty()) {
        out += pointText;
        out += fraction;
    }
    return out + p.suffix;
}

std::string plainText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The comparison is also true for -0.0, so negative zero comes out as "0".
    if (value == 0.0) {
        return "0";
    }
    char buf[400];
    // Without a precision, to_chars gives the shortest fixed text that reads back to the same
    // double.
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, result.ptr);
}

std::string plainText(int64_t value) { return std::to_string(value); }
