#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// Whole numbers, rounding, angles and tolerant comparisons of numbers and points. Angles are
// radians unless a name says degrees; the stored constants (3.14159265358979, 6.283185307 …) are
// used as written, and results depend on them. Rounding of a double to a whole number, halves away
// from zero.
namespace DoubleExtend1 {

// Raises InvalidArgumentException for a value that is not a finite number within the range of
// Int64; the caller's closing handler reports it.
int64_t RoundInt(double value);

}  // namespace DoubleExtend1

// Results as a Boolean.
namespace MathRtrnBool {

// Equal when both magnitudes lie strictly below the tolerance, or when the difference is at most
// the larger magnitude times the tolerance: one tolerance is the relative one and the floor.
bool AreDoublesEqual(double first, double second, double tolerance);

// AreDoublesEqual on the X pair and on the Y pair.
bool ArePointsEqual(const Point& p, const Point& q, double tolerance);

bool IsEvenNumber(int64_t n);

bool IsOddNumber(int64_t n);

}  // namespace MathRtrnBool

// Results as a double.
namespace MathRtrnDou {

// The value rounded to `decimals` places (capped at 9); negative decimals return it unchanged.
double RoundDouble(double value, int64_t decimals);

// Floor modulo: the result takes the denominator's sign. A zero denominator beeps, logs and
// gives 0.
double ModDouble(double numerator, double denominator);

// The angle brought into the closed range 0 to 6.283185307; both ends occur.
double AngleNormalize(double angle);

// 6.283185307 - angle, with no reduction into a range.
double AngleMirrorX(double angle);

}  // namespace MathRtrnDou

// Results handed back through reference arguments.
namespace MathByRef {

// Coordinates whose magnitude lies strictly below the tolerance become 0.
void NearZeroMakeZeroPoint(Point& point, double tolerance);

}  // namespace MathByRef

namespace MathArrayNum {

// Index of the element closest to the target; the lowest index wins ties; 0 for an empty array.
int64_t IndexClosestValue(const std::vector<int64_t>& values, int64_t target);

}  // namespace MathArrayNum
