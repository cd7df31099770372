#include "platform/core/ModuleState.h"

#include <vector>

namespace ModuleState {

namespace {

// Built on first use: registrations run during static initialisation, in no fixed order.
std::vector<ResetFunction>& resets() {
    static std::vector<ResetFunction> list;
    return list;
}

}  // namespace

bool Register(ResetFunction reset) {
    resets().push_back(reset);
    return true;
}

void ResetAll() {
    for (ResetFunction reset : resets()) {
        reset();
    }
}

}  // namespace ModuleState
