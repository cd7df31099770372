/*
 * Holds three hooks that start out empty. Pulse, Begin and End each call their hook if one is set
 * and otherwise do nothing. A ModuleState reset empties all three.
 */
#include "platform/core/WorkNotice.h"

#include "platform/core/ModuleState.h"

namespace WorkNotice {

Pulser pulser;
Marker beginner;
Marker ender;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register([] {
    pulser = nullptr;
    beginner = nullptr;
    ender = nullptr;
});

void run(const std::function<void()>& hook) {
    // Calling an empty std::function would throw bad_function_call, so an empty hook is skipped.
    if (hook) {
        hook();
    }
}
}  // namespace

void Pulse() {
    run(pulser);
}

void Begin() {
    run(beginner);
}

void End() {
    run(ender);
}

}  // namespace WorkNotice
