#include "ui/startup/MsgCtr.h"

#include "platform/core/ErrorHandling.h"

namespace MsgCtr {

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
