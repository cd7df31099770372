/*
 * Computes arrow-press steps for millimetre values: the held modifier keys choose the step, and
 * Down, Up and NearestCentimetre move values through nearestMultiple, which rounds through
 * doubles.
 */
#include "ui/location/StationStep.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Rounding.h"
#include "platform/core/Services.h"

namespace StationStep {

namespace {

// The multiple of the step nearest to the value.
int64_t nearestMultiple(int64_t value, int64_t step) {
    const double s = static_cast<double>(step);
    // With value 147 and step 10, 14.7 rounds to 15, giving 150.
    return static_cast<int64_t>(roundHalfAway(static_cast<double>(value) / s) * s);
}

}  // namespace

int64_t ArrowStep(bool shift, bool option) {
    if (shift) {
        return 100;
    }
    return option ? 1 : 10;
}

int64_t HeldArrowStep() {
    const bool shift = services().shiftDown();
    // While Shift is held, Option is passed as false and never queried.
    return ArrowStep(shift, !shift && services().optionDown());
}

int64_t Down(int64_t value, int64_t step) {
    if (step == 1) {
        return std::max<int64_t>(value - 1, 1);
    }
    // For 137 with step 10, 127 snaps to 130; for 12, the result 2 snaps to 0 and is raised to 10.
    return std::max(nearestMultiple(value - step, step), step);
}

int64_t SnappedCeiling(int64_t ceiling, int64_t step) {
    const double s = static_cast<double>(step);
    return static_cast<int64_t>(std::floor(static_cast<double>(ceiling) / s) * s);
}

int64_t Up(int64_t value, int64_t step, int64_t ceiling) {
    if (step == 1) {
        return std::min(value + 1, ceiling);
    }
    // For 1185 with step 100 and ceiling 1234, 1285 snaps to 1300 and is lowered to the snapped
    // ceiling 1200.
    return std::min(nearestMultiple(value + step, step), SnappedCeiling(ceiling, step));
}

int64_t NearestCentimetre(int64_t value) {
    return nearestMultiple(value, 10);
}

}  // namespace StationStep
