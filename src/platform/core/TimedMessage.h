#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A self-closing message (message, title, flag, seconds) for the parts of the program below the
// windows: the design record, the exports. The application installs its message window as the
// hook at start-up; until then a plain message box shows the message.
namespace TimedMessage {

using Window = std::function<void(const std::string& message, const std::string& title, bool flag,
                                  int64_t seconds)>;
extern Window window;

void Show(const std::string& message, const std::string& title, bool flag, int64_t seconds);

}  // namespace TimedMessage
