/*
 * Show passes the message to the installed window hook; when no hook is set, it falls back to a
 * message box through services(). The ModuleState reset empties the hook again, so after a reset
 * the fallback is used.
 */
#include "platform/core/TimedMessage.h"

#include "platform/core/ModuleState.h"
#include "platform/core/Services.h"

namespace TimedMessage {

Window window;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register([] { window = nullptr; });
}  // namespace

void Show(const std::string& message, const std::string& title, bool flag, int64_t seconds) {
    if (window) {
        window(message, title, flag, seconds);
    } else {
        services().messageBox(message);
    }
}

}  // namespace TimedMessage
