// Every rounding of the program goes through roundHalfAway, which must give std::round's result to
// the bit while it skips the library call for values below 2^52.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/core/Rounding.h"

namespace {

// Equal to the bit: the sign of a zero and the payload-free NaN count.
bool sameBits(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

TEST(Rounding, HalvesGoAwayFromZeroAsStdRoundDoes) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double belowHalf = std::nextafter(0.5, 0.0);
    const double twoTo52 = 4503599627370496.0;
    const std::vector<double> values = {
        0.0,           -0.0,
        0.3,           -0.3,
        0.5,           -0.5,
        belowHalf,     -belowHalf,
        1.5,           -1.5,
        2.5,           -2.5,
        2.4999999,     -2.4999999,
        1e-300,        -1e-300,
        1234.5,        -1234.5,
        12.345e2,      1e15 + 0.5,
        -1e15 - 0.5,   twoTo52 - 0.5,
        twoTo52 - 1.5, twoTo52,
        -twoTo52,      twoTo52 + 2,
        1e300,         -1e300,
        inf,           -inf,
        nan,           static_cast<double>(std::numeric_limits<int64_t>::max()),
    };
    for (double value : values) {
        EXPECT_TRUE(sameBits(roundHalfAway(value), std::round(value))) << value;
    }
}

TEST(Rounding, RandomCoordinatesRoundAsStdRoundDoes) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> millimetres(-20000.0, 20000.0);
    for (int i = 0; i < 100000; ++i) {
        const double scaled = millimetres(random) * 100.0;
        ASSERT_TRUE(sameBits(roundHalfAway(scaled), std::round(scaled))) << scaled;
        // Exact halves of hundredths, the case the rule is for.
        const double half = std::floor(scaled) + 0.5;
        ASSERT_TRUE(sameBits(roundHalfAway(half), std::round(half))) << half;
    }
}

TEST(Rounding, ToDecimals) {
    EXPECT_EQ(roundToDecimals(1.005, 2), std::round(1.005 * 100) / 100);
    EXPECT_EQ(roundToDecimals(-2.345, 2), -2.35);
    EXPECT_EQ(roundToDecimals(7.25, -1), 7.25);
    EXPECT_EQ(roundToDecimals(0.1234567891234, 12), std::round(0.1234567891234 * 1e9) / 1e9);
}

}  // namespace
