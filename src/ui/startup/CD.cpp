#include "ui/startup/CD.h"

#include "platform/core/ErrorHandling.h"

namespace CD {

void InitializeMemoryDictionary() {
    guarded(where::moduleMethod("CD", "InitializeMemoryDictionary"), [] {
        auto memory = std::make_shared<StateMemory>();
        memory->Set("PositionMM", 100);
        memory->Set("InxRG_BirdProfile", 0);
        dctStateMemory = std::move(memory);
    });
}

void Reset() {
    dctStateMemory.reset();
    activeName.clear();
    winHt = 0;
}

}  // namespace CD
