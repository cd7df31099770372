/*
 * Tests formatNumber with pattern strings and plainText. A '0' in a pattern forces a digit, and a
 * '#' shows one only when needed. The digits after the point fix the number of decimals, and a
 * value needing more integer digits keeps them all. Halves round away from zero, judged on the
 * double's stored value.
 */
#include <gtest/gtest.h>

#include "platform/core/NumberFormat.h"

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(NumberFormat, PatternsInTheInvariantLocale) {
    // Some worked results: 999.6 with "00#" rounds to 1000 and keeps four digits, -0.5 with "0"
    // gives -1, and 0.5 with "-#.00" drops the leading zero to give ".50".
    const FormatCase cases[] = {
        {5, "0#", "05"},
        {12, "0#", "12"},
        {123, "00#", "123"},
        {5, "00#", "005"},
        {0, "00#", "000"},
        {999.6, "00#", "1000"},
        {1234.5, "000#", "1235"},
        {0.5, "0", "1"},
        {-0.5, "0", "-1"},
        {2.5, "0", "3"},
        {1.0, "-#0.0000", "1.0000"},
        {-1.23456, "-#0.0000", "-1.2346"},
        {0.5, "-#.00", ".50"},
        {-0.25, "-#.00", "-.25"},
        {3.14159, "0.##", "3.14"},
        {2.5, "0.##", "2.5"},
        {3, "0.##", "3"},
        {1.26, "0.#", "1.3"},
        {1, "0.00", "1.00"},
        {-0.126, "0.00", "-0.13"},
        {-0.001, "-0.00", "0.00"},
        {1234567.891, "-###,##0.00", "1234567.89"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.67"},  // the double lies below the half
        {7, "#", "7"},
        {0, "-#", "0"},
        {0.004, "-#.##", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

// plainText writes the shortest digits that read back to the same double, never in exponent form
// (1e21 is written out in full), and shows negative zero as "0".
TEST(NumberFormat, PlainTextOfDoubles) {
    const std::pair<double, const char*> cases[] = {
        {3.0, "3"}, {-0.0, "0"}, {0.1, "0.1"}, {-12.5, "-12.5"}, {1e21, "1000000000000000000000"},
        {123456.789, "123456.789"}, {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(plainText(value), expected);
    }
    // Integers have their own overload that writes the digits as they are.
    EXPECT_EQ(plainText(int64_t{-42}), "-42");
}

}  // namespace
