#pragma once

#include <cstdint>

// Rounding of a double to a whole number, halves away from zero.
namespace DoubleExtend1 {

// Raises InvalidArgumentException for a value that is not a finite number within the range of
// Int64; the caller's closing handler reports it.
int64_t RoundInt(double value);

}  // namespace DoubleExtend1
