#pragma once

#include <cstdint>

#include "platform/core/Point.h"

// Stateless tests with a Boolean result.
namespace MathRtrnBool {

// Equal when both magnitudes lie strictly below the tolerance, or when the difference is at most
// the larger magnitude times the tolerance: one tolerance is the relative one and the floor.
bool AreDoublesEqual(double first, double second, double tolerance);
// AreDoublesEqual on the X pair and on the Y pair.
bool ArePointsEqual(const Point& p, const Point& q, double tolerance);
bool IsEvenNumber(int64_t n);
bool IsOddNumber(int64_t n);

}  // namespace MathRtrnBool
