/*
 * Keeps the diagnostics switch in a file-level flag, false at start, and registers with
 * ModuleState a callback that sets it false again.
 */
#include "section/SectionDiagnostics.h"
#include "platform/core/ModuleState.h"

namespace SectionDiagnostics {

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register([] { SetEnabled(false); });
}  // namespace

namespace {
bool enabled = false;
}

bool Enabled() {
    return enabled;
}

void SetEnabled(bool on) {
    enabled = on;
}

}  // namespace SectionDiagnostics
