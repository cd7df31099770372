/*
 * Each arrow click raises PreClick and then moves udValue by the step chosen from the keys held.
 * The value is clipped at the limit on that side, and overflow is held at the 64-bit ends. The
 * click then raises Click.
 */
#include "ui/controls/UpDownLimited.h"

#include <algorithm>
#include <limits>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace {

constexpr std::string_view kClass = "UpDownLimited";

// a + b, held at the ends of the 64-bit range instead of overflowing.
int64_t saturatingSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    // The builtin reports overflow and stores the wrapped sum. Overflow needs both operands of one
    // sign, so the sign of b gives the direction.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

int64_t saturatingDifference(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return difference;
}

}  // namespace

UpDownLimited::UpDownLimited(QWidget* parent) : UpDownArrows(parent) {}

void UpDownLimited::InitialValueAndLimits(int64_t value, int64_t lower, int64_t upper) {
    guarded(where::controlClassMethod(where::kCustomControlName, kClass, "InitialValueAndLimits"),
            [&] {
                minAllow = lower;
                maxAllow = upper;
                udValue = value;
            });
}

void UpDownLimited::JumpValues(int64_t plain, int64_t option, int64_t shift) {
    guarded(where::controlClassMethod(where::kCustomControlName, kClass, "JumpValues"), [&] {
        jump = plain;
        jumpOption = option;
        jumpShift = shift;
    });
}

int64_t UpDownLimited::step() const {
    if (services().shiftDown()) {
        return jumpShift;
    }
    if (services().optionDown()) {
        return jumpOption;
    }
    return jump;
}

void UpDownLimited::raise(const std::function<void(UpDownLimited&)>& event) {
    if (event) {
        event(*this);
    }
}

void UpDownLimited::Event_UpPressed() {
    guarded(where::controlClassEvent(where::kCustomControlName, kClass, "UpPressed"), [&] {
        // PreClick runs before udValue is read, so a value a handler assigns there is the one the
        // click moves.
        raise(PreClick);
        // The value does not move once it reaches or passes maxAllow. For example, value 8, limit
        // 10 and step 5 give min(13, 10) = 10.
        if (udValue < maxAllow) {
            udValue = std::min(saturatingSum(udValue, step()), maxAllow);
        }
        raise(Click);
    });
}

void UpDownLimited::Event_DownPressed() {
    guarded(where::controlClassEvent(where::kCustomControlName, kClass, "DownPressed"), [&] {
        raise(PreClick);
        // This mirrors the up case: a value at or below minAllow stays put, and value 3, limit 0
        // and step 5 give max(-2, 0) = 0.
        if (udValue > minAllow) {
            udValue = std::max(saturatingDifference(udValue, step()), minAllow);
        }
        raise(Click);
    });
}
