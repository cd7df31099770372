#pragma once

#include <cstdint>

// The arithmetic of the location specifier's arrows (position, span start, end and interval):
// a plain press steps 10 mm, Shift 100 mm, Option 1 mm. A 10 or 100 mm step lands on the multiple
// of the step nearest to the value plus or minus one step (exact halves away from zero), so a
// value off the grid moves onto it.
namespace StationStep {

// 100 with Shift (whatever Option), else 1 with Option, else 10.
int64_t ArrowStep(bool shift, bool option);

// The step of the modifier keys held now, asked through the services: Option is asked only
// while Shift is up.
int64_t HeldArrowStep();

// A down press: the stepped value, raised to the step itself (1 for the Option step).
int64_t Down(int64_t value, int64_t step);

// An up press: the stepped value, lowered to the largest multiple of the step not above the
// ceiling (the ceiling itself for the Option step).
int64_t Up(int64_t value, int64_t step, int64_t ceiling);

// The largest multiple of the step not above the ceiling.
int64_t SnappedCeiling(int64_t ceiling, int64_t step);

// Nearest multiple of 10 (exact halves away from zero).
int64_t NearestCentimetre(int64_t value);

}  // namespace StationStep
