#include "platform/core/OneComputation.h"

#include <unordered_set>

#include "platform/core/ModuleState.h"

namespace {

struct Shown {
    int depth = 0;
    bool reported = false;
    std::unordered_set<std::string> messages;
};

// Everything runs on the user-interface thread; the fuzzer and the tests are single-threaded.
Shown& shown() {
    static Shown state;
    return state;
}

// Forgets what was shown; the depth belongs to the scopes that are open, which close themselves.
[[maybe_unused]] const bool registered = ModuleState::Register([] {
    shown().reported = false;
    shown().messages.clear();
});

}  // namespace

OneComputation::OneComputation() {
    ++shown().depth;
}

OneComputation::~OneComputation() {
    Shown& state = shown();
    if (--state.depth == 0) {
        state.reported = false;
        state.messages.clear();
    }
}

bool OneComputation::FirstShowing(const std::string& message) {
    Shown& state = shown();
    return state.depth == 0 || state.messages.insert(message).second;
}

bool OneComputation::FirstReport() {
    Shown& state = shown();
    if (state.depth == 0) {
        return true;
    }
    const bool first = !state.reported;
    state.reported = true;
    return first;
}
