/*
 * Holds the start-up view state, the design name and the window height as namespace globals.
 * InitializeMemoryDictionary swaps in a newly filled dictionary, and Reset, which is registered
 * with ModuleState when the program loads, empties all three.
 */
#include "ui/startup/CD.h"

#include "platform/core/ErrorHandling.h"
#include "platform/core/ModuleState.h"

namespace CD {

std::shared_ptr<StateMemory> dctStateMemory;
std::string activeName;
int64_t winHt = 0;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

void InitializeMemoryDictionary() {
    guarded(where::moduleMethod("CD", "InitializeMemoryDictionary"), [] {
        auto memory = std::make_shared<StateMemory>();
        memory->Set("PositionMM", 100);
        memory->Set("InxRG_BirdProfile", 0);
        // The dictionary is filled before it is assigned, so dctStateMemory never holds a
        // half-built one.
        dctStateMemory = std::move(memory);
    });
}

void Reset() {
    dctStateMemory.reset();
    activeName.clear();
    winHt = 0;
}

}  // namespace CD
