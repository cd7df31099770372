#include "platform/core/WorkNotice.h"

#include "platform/core/ModuleState.h"

namespace WorkNotice {

Pulser pulser;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register([] { pulser = nullptr; });
}  // namespace

void Pulse() {
    if (pulser) {
        pulser();
    }
}

}  // namespace WorkNotice
