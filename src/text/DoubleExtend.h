#pragma once

#include <cstdint>

// Rounding of doubles to whole numbers (exact halves away from zero).
namespace DoubleExtend {

// The nearest whole number.
int64_t ToInteger(double value);

// The nearest whole number when the value lies within one millionth of it, else the value.
double ToIntegerWhenClose(double value);

}  // namespace DoubleExtend
