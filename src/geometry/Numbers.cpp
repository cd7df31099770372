/*
 * Number helpers for several namespaces: conversion of a double to Int64, tolerant equality of
 * numbers and points, parity tests, floor modulo and angle normalisation on the stored full turn,
 * zeroing of near-zero coordinates, and the closest-value search. Each function runs its body
 * through guarded under the location that ModuleSupport.h gives its namespace.
 */
#include "geometry/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/ModuleSupport.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/core/Services.h"
#include "platform/core/UlpEquality.h"

namespace DoubleExtend1 {

int64_t RoundInt(double value) {
    const double rounded = roundHalfAway(value);
    // 2^63 is exact as a double; every whole double below it in magnitude fits an Int64.
    constexpr double kLimit = 9223372036854775808.0;
    // NaN, infinities and values outside [-2^63, 2^63) are rejected; -2^63 itself passes because
    // it is exactly the smallest Int64.
    if (!std::isfinite(rounded) || rounded >= kLimit || rounded < -kLimit) {
        throw InvalidArgumentException("Cannot round " + plainText(value) +
                                       " to a whole number within the range of Int64");
    }
    return static_cast<int64_t>(rounded);
}

}  // namespace DoubleExtend1

namespace MathRtrnBool {

using namespace detail;

namespace {

// One coordinate pair under the rule of AreDoublesEqual: the relative bound, else the floor.
bool coordinatesEqual(double p, double q, double tolerance) {
    // The same two tests as AreDoublesEqual in the other order; joined by or, they give the same
    // result.
    return std::abs(p - q) <= std::max(std::abs(p), std::abs(q)) * tolerance ||
           (std::abs(p) < tolerance && std::abs(q) < tolerance);
}

}  // namespace

bool AreDoublesEqual(double first, double second, double tolerance) {
    return guarded(at("AreDoublesEqual"), [&] {
        if (std::abs(first) < tolerance && std::abs(second) < tolerance) {
            return true;
        }
        // With tolerance 0.01, 100 and 100.5 are equal because 0.5 ≤ 1.005; with tolerance 1e-4,
        // 1e-5 and -1e-5 are equal only through the floor test above.
        return std::abs(first - second) <= std::max(std::abs(first), std::abs(second)) * tolerance;
    });
}

bool ArePointsEqual(const Point& p, const Point& q, double tolerance) {
    return guarded(at("ArePointsEqual"), [&] {
        return coordinatesEqual(p.X, q.X, tolerance) && coordinatesEqual(p.Y, q.Y, tolerance);
    });
}

bool IsEvenNumber(int64_t n) {
    return guarded(at("IsEvenNumber"), [&] { return n % 2 == 0; });
}

bool IsOddNumber(int64_t n) {
    // % gives -1 for a negative odd n, so testing != 0 rather than == 1 keeps negative odd numbers
    // odd.
    return guarded(at("IsOddNumber"), [&] { return n % 2 != 0; });
}

}  // namespace MathRtrnBool

namespace MathRtrnDou {

using namespace detail;

namespace {

// The stored constants: results depend on these exact values, not on full-precision ones.
constexpr double kFullTurn = 6.283185307;

}  // namespace

double RoundDouble(double value, int64_t decimals) {
    return guarded(at("RoundDouble"), [&] { return roundToDecimals(value, decimals); });
}

double ModDouble(double numerator, double denominator) {
    return guarded(at("ModDouble"), [&] {
        // A denominator within 10 ulps of zero is treated as zero.
        if (equalWithinUlps(denominator, 0.0, 10)) {
            services().beep();
            services().systemLog("2025 § 02/05/25 1544 ¢: ModDouble passed a zero denominator");
            return 0.0;
        }
        // floor makes the result take the denominator's sign: ModDouble(-1, 3) is 2 and
        // ModDouble(1, -3) is -2.
        return numerator - std::floor(numerator / denominator) * denominator;
    });
}

double AngleNormalize(double angle) {
    return guarded(at("AngleNormalize"), [&] {
        // A value within 10 ulps of either end comes back as that end, so both 0 and the full turn
        // occur.
        if (equalWithinUlps(angle, 0.0, 10)) {
            return 0.0;
        }
        if (equalWithinUlps(angle, kFullTurn, 10)) {
            return kFullTurn;
        }
        if (angle > 0 && angle < kFullTurn) {
            return angle;
        }
        // Outside the open range the floor modulo brings the angle in: -1 gives 5.283185307 and 7
        // gives 0.716814693.
        const double m = ModDouble(angle, kFullTurn);
        if (equalWithinUlps(m, 0.0, 10)) {
            return 0.0;
        }
        if (equalWithinUlps(m, kFullTurn, 10)) {
            return kFullTurn;
        }
        return m;
    });
}

double AngleMirrorX(double angle) {
    return guarded(at("AngleMirrorX"), [&] { return kFullTurn - angle; });
}

}  // namespace MathRtrnDou

namespace MathByRef {

using namespace detail;

void NearZeroMakeZeroPoint(Point& point, double tolerance) {
    guarded(at("NearZeroMakeZeroPoint"), [&] {
        if (std::abs(point.X) < tolerance) {
            point.X = 0;
        }
        if (std::abs(point.Y) < tolerance) {
            point.Y = 0;
        }
    });
}

}  // namespace MathByRef

namespace MathArrayNum {

using namespace detail;

int64_t IndexClosestValue(const std::vector<int64_t>& values, int64_t target) {
    return guarded(at("IndexClosestValue"), [&] {
        // Only distances below 1999999999 are taken, so with none that close the result stays
        // index 0. The strict < keeps the first of equal distances: {10, 4, 6} with target 5 gives
        // index 1.
        uint64_t bestDistance = 1999999999;
        int64_t best = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int64_t v = values[i];
            // Unsigned, so that far-apart values cannot overflow.
            const uint64_t d = v >= target
                                   ? static_cast<uint64_t>(v) - static_cast<uint64_t>(target)
                                   : static_cast<uint64_t>(target) - static_cast<uint64_t>(v);
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int64_t>(i);
            }
        }
        return best;
    });
}

}  // namespace MathArrayNum
