#pragma once

#include <cstdint>
#include <string>

namespace UI_Help {

// Shows a self-closing message window modally and returns when it has closed. The close delay
// (seconds) and the countdown's drawing style (edgeStyle: outlined wedge) reach the new window
// through App::iGlobalInteger and App::fGlobalBoolean. A message of fewer than 200 characters
// shows in the window's label at its layout size; a longer one in its scrolling text area,
// with the window sized to it.
void ShowTimed(const std::string& message, const std::string& title, bool edgeStyle,
               int64_t seconds);

// Characters of a text (not bytes).
int64_t CharacterCount(const std::string& text);

}  // namespace UI_Help
