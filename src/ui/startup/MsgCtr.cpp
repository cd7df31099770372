/*
 * Keeps the single shared message dictionary. Reset is registered with ModuleState, and
 * InitializeMCD only creates a dictionary when none exists.
 */
#include "ui/startup/MsgCtr.h"

#include "platform/core/ErrorHandling.h"
#include "platform/core/ModuleState.h"

namespace MsgCtr {

std::shared_ptr<Dictionary> MCD;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

void InitializeMCD() {
    guarded(where::moduleMethod("MsgCtr", "InitializeMCD"), [] {
        if (!MCD) {
            MCD = std::make_shared<Dictionary>();
        }
    });
}

void Reset() {
    MCD.reset();
}

}  // namespace MsgCtr
