/*
 * Checks equalWithinUlps on a table of operand pairs. Each pair runs in both orders, so the
 * verdict must not depend on which operand comes first. The rows sit on either side of a 10-ULP
 * budget and cover signed zeros, subnormals across zero, the step from the largest double to
 * infinity, and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/UlpEquality.h"

namespace {

// Each nextafter call moves one representable double toward infinity, so the result is exactly
// count ULPs above value; for example, ulpsAbove(1.0, 1) is 1 + 2^-52.
double ulpsAbove(double value, int count) {
    for (int i = 0; i < count; ++i) {
        value = std::nextafter(value, std::numeric_limits<double>::infinity());
    }
    return value;
}

struct UlpCase {
    double a;
    double b;
    int64_t ulps;
    bool expected;
    const char* what;
};

TEST(UlpEquality, CountsRepresentableDoublesBetween) {
    const double denormMin = std::numeric_limits<double>::denorm_min();
    const double inf = std::numeric_limits<double>::infinity();
    // Near 1.0 one ULP is 2^-52, about 2.2e-16, so 1.0 + 3e-15 lies about 13.5 ULPs up and rounds
    // to 14, which is past the budget of 10.
    const UlpCase cases[] = {
        {1.0, 1.0, 0, true, "identical"},
        {1.0, ulpsAbove(1.0, 10), 10, true, "ten apart"},
        {1.0, ulpsAbove(1.0, 11), 10, false, "eleven apart"},
        {ulpsAbove(-1.0, 3), -1.0, 3, true, "negative values"},
        {0.0, -0.0, 0, true, "the two zeros coincide"},
        {0.0, 10 * denormMin, 10, true, "the ten smallest subnormals count as zero"},
        {0.0, 11 * denormMin, 10, false, "the eleventh does not"},
        {-denormMin, denormMin, 10, true, "tiny values across zero"},
        {0.0, 1e-300, 10, false, "against zero the test is exact"},
        {0.1 + 0.2, 0.3, 10, true, "one ULP apart"},
        {1.0, 1.0 + 3e-15, 10, false, "fourteen ULPs apart"},
        {6.283185307, ulpsAbove(6.283185307, 10), 10, true, "near the full turn"},
        {std::numeric_limits<double>::max(), inf, 1, true, "infinity follows the largest"},
        {-inf, inf, 1000, false, "opposite infinities"},
        {std::nan(""), std::nan(""), 1000, false, "NaN equals nothing"},
        {1.0, std::nan(""), 1000, false, "NaN against a number"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(equalWithinUlps(c.a, c.b, c.ulps), c.expected) << c.what;
        EXPECT_EQ(equalWithinUlps(c.b, c.a, c.ulps), c.expected) << c.what << " (swapped)";
    }
}

}  // namespace
