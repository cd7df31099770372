/*
 * Checks the small numeric helpers: angle normalisation and mirroring against the stored full
 * turn, floor modulo, rounding to decimals, tolerant equality and snapping, parity, and rounding
 * to int64. Most cases sit in tables and are compared with EXPECT_EQ, so each floating result must
 * match bit for bit. The zero-denominator case also checks the beep count and log lines recorded
 * by svc().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/Numbers.h"
#include "platform/core/Exceptions.h"
#include "support/TestEnvironment.h"

namespace {

constexpr double kFullTurn = 6.283185307;

struct DoubleCase {
    double input;
    double expected;
    const char* what;
};

class TolerantComparisons : public ServicesTest {};

// Results lie in [0, kFullTurn] with kFullTurn itself kept. -1e-17 plus kFullTurn rounds to
// kFullTurn, and full-precision 2 pi wraps to about 1.79586e-10.
TEST_F(TolerantComparisons, AngleNormalizeKeepsAnglesInOneStoredFullTurn) {
    const double fullPrecisionTwoPi = 6.283185307179586;
    const DoubleCase cases[] = {
        {0.0, 0.0, "zero"},
        {kFullTurn, kFullTurn, "a full turn stays a full turn"},
        {-1.0, kFullTurn - 1, "negative angle"},
        {7.0, 7 - kFullTurn, "above a turn"},
        {2 * kFullTurn, 0.0, "two turns"},
        {-kFullTurn, 0.0, "minus a turn"},
        {-1e-17, kFullTurn, "a tiny negative angle rounds to the full turn"},
        {1e-300, 1e-300, "far more than 10 ULPs from zero"},
        {fullPrecisionTwoPi, fullPrecisionTwoPi - kFullTurn, "2 pi lies above the stored turn"},
        {3.0, 3.0, "inside the range"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathRtrnDou::AngleNormalize(c.input), c.expected) << c.what;
    }
    EXPECT_NEAR(MathRtrnDou::AngleNormalize(fullPrecisionTwoPi), 1.79586e-10, 1e-14);
    EXPECT_TRUE(svc().messages.empty());
}

// The mirror is kFullTurn minus the angle with no reduction afterwards, so 7 gives about -0.717,
// below zero.
TEST_F(TolerantComparisons, AngleMirrorXDoesNotReduce) {
    EXPECT_EQ(MathRtrnDou::AngleMirrorX(0), kFullTurn);
    EXPECT_EQ(MathRtrnDou::AngleMirrorX(7), kFullTurn - 7);
    EXPECT_LT(MathRtrnDou::AngleMirrorX(7), 0);
}

// The result takes the sign of the denominator: -7 = 3 * (-3) + 2 gives 2, and 7 = -3 * (-3) - 2
// gives -2.
TEST_F(TolerantComparisons, ModDoubleIsAFloorModulo) {
    struct ModCase {
        double numerator;
        double denominator;
        double expected;
    };
    const ModCase cases[] = {
        {-7, 3, 2}, {7, -3, -2}, {7, 3, 1}, {-1e-17, kFullTurn, kFullTurn}, {6, 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathRtrnDou::ModDouble(c.numerator, c.denominator), c.expected)
            << c.numerator << " mod " << c.denominator;
    }
    EXPECT_EQ(svc().beeps, 0);
}

TEST_F(TolerantComparisons, ModDoubleWithZeroDenominatorBeepsLogsAndGivesZero) {
    EXPECT_EQ(MathRtrnDou::ModDouble(5, 0), 0);
    // Negative zero counts as a zero denominator too; each call beeps and logs one line, and no
    // message is shown.
    EXPECT_EQ(MathRtrnDou::ModDouble(5, -0.0), 0);
    EXPECT_EQ(svc().beeps, 2);
    ASSERT_EQ(svc().logLines.size(), 2u);
    EXPECT_EQ(svc().logLines[0], "2025 § 02/05/25 1544 ¢: ModDouble passed a zero denominator");
    EXPECT_TRUE(svc().messages.empty());
}

// The value is scaled by 10 to the power of decimals and that product is rounded. 2.345 * 100
// lands just above 234.5 and rounds to 235, while 1.005 * 100 lands just below 100.5 and gives 1.
// Decimals above 9 act as 9, and negative decimals return the value unchanged.
TEST_F(TolerantComparisons, RoundDoubleRoundsTheProduct) {
    struct RoundCase {
        double value;
        int64_t decimals;
        double expected;
        const char* what;
    };
    const RoundCase cases[] = {
        {3.14159, 2, 3.14, "two decimals"},
        {3.14159, 0, 3, "no decimals"},
        {3.14159, -1, 3.14159, "negative decimals leave the value"},
        {2.345, 2, 2.35, "the product lies just above the half"},
        {1.005, 2, 1, "the product lies just below the half"},
        {1.115, 2, 1.12, "an exact half goes away from zero"},
        {-1.115, 2, -1.12, "a negative exact half goes away from zero"},
        {0.1234567891234, 12, 0.123456789, "decimals are capped at 9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathRtrnDou::RoundDouble(c.value, c.decimals), c.expected) << c.what;
    }
    EXPECT_EQ(MathRtrnDou::RoundDouble(2.718281828459045, 12),
              MathRtrnDou::RoundDouble(2.718281828459045, 9));
}

// The tolerance 1e-5 serves both as a relative bound and as an absolute floor. 100000 and 100001
// differ by 1, within 1e-5 times their size (about 1), but a gap of 2 is not. Two values both
// strictly below 1e-5 in size count as equal, while 1e-5 itself is not below the floor. Each pair
// is tried in both orders.
TEST_F(TolerantComparisons, AreDoublesEqualUsesOneToleranceAsRelativeBoundAndFloor) {
    struct EqualCase {
        double first;
        double second;
        bool expected;
        const char* what;
    };
    const EqualCase cases[] = {
        {100000, 100001, true, "within the relative bound"},
        {100000, 100002, false, "outside the relative bound"},
        {4e-6, -9e-6, true, "both below the floor"},
        {0, 1e-5, false, "the floor is strict"},
        {2e-5, 3e-5, false, "above the floor, far apart relatively"},
        {0, 0, true, "zeros"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathRtrnBool::AreDoublesEqual(c.first, c.second, 1e-5), c.expected) << c.what;
        EXPECT_EQ(MathRtrnBool::AreDoublesEqual(c.second, c.first, 1e-5), c.expected) << c.what;
    }
}

// Each coordinate is judged on its own with the equality rule above, so 5e-6 and -5e-6 match as
// both lie below the floor, while 0 and 2e-5 do not.
TEST_F(TolerantComparisons, ArePointsEqualComparesEachCoordinate) {
    EXPECT_TRUE(MathRtrnBool::ArePointsEqual({1000, 5e-6}, {1000 + 0.005, -5e-6}, 1e-5));
    EXPECT_FALSE(MathRtrnBool::ArePointsEqual({1000, 0}, {1000, 2e-5}, 1e-5));
    EXPECT_FALSE(MathRtrnBool::ArePointsEqual({0, 1000}, {2e-5, 1000}, 1e-5));
    EXPECT_TRUE(MathRtrnBool::ArePointsEqual({1e-6, -1e-6}, {-1e-6, 1e-6}, 1e-5));
    EXPECT_TRUE(MathRtrnBool::ArePointsEqual({12.5, 7.25}, {12.5, 7.25}, 1e-4));
}

// Only a coordinate strictly smaller in size than the tolerance becomes zero, in place; 1e-5 and
// -1e-5 stay as they are.
TEST_F(TolerantComparisons, NearZeroMakeZeroPointSnapsEachCoordinateInPlace) {
    Point p{9e-6, 5};
    MathByRef::NearZeroMakeZeroPoint(p, 1e-5);
    EXPECT_EQ(p, (Point{0, 5}));
    Point q{1e-5, -1e-5};
    MathByRef::NearZeroMakeZeroPoint(q, 1e-5);
    EXPECT_EQ(q, (Point{1e-5, -1e-5}));
    Point r{3, -2e-6};
    MathByRef::NearZeroMakeZeroPoint(r, 1e-5);
    EXPECT_EQ(r, (Point{3, 0}));
}

// The int64 extremes are included: the minimum is even and the maximum odd, and -3 counts as odd.
TEST_F(TolerantComparisons, ParityFollowsTruncatingRemainder) {
    const int64_t evens[] = {0, -4, 2, std::numeric_limits<int64_t>::min()};
    const int64_t odds[] = {-3, 3, 1, std::numeric_limits<int64_t>::max()};
    for (int64_t n : evens) {
        EXPECT_TRUE(MathRtrnBool::IsEvenNumber(n)) << n;
        EXPECT_FALSE(MathRtrnBool::IsOddNumber(n)) << n;
    }
    for (int64_t n : odds) {
        EXPECT_TRUE(MathRtrnBool::IsOddNumber(n)) << n;
        EXPECT_FALSE(MathRtrnBool::IsEvenNumber(n)) << n;
    }
}

TEST_F(TolerantComparisons, RoundIntRoundsHalvesAwayFromZero) {
    const DoubleCase cases[] = {
        {2.4, 2, "down"},
        {-2.6, -3, "negative"},
        {2.5, 3, "half up"},
        {-2.5, -3, "half down"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleExtend1::RoundInt(c.input), static_cast<int64_t>(c.expected)) << c.what;
    }
}

// NaN, 1e19 (beyond the int64 range) and minus infinity throw, while -2^63, which a double holds
// exactly, converts to the int64 minimum.
TEST_F(TolerantComparisons, RoundIntPassesUnusableValuesToItsCaller) {
    EXPECT_THROW(DoubleExtend1::RoundInt(std::nan("")), InvalidArgumentException);
    EXPECT_THROW(DoubleExtend1::RoundInt(1e19), InvalidArgumentException);
    EXPECT_THROW(DoubleExtend1::RoundInt(-std::numeric_limits<double>::infinity()),
                 InvalidArgumentException);
    EXPECT_EQ(DoubleExtend1::RoundInt(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
    // It has no closing handler of its own: nothing is reported.
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
