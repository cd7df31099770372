#pragma once

#include <cstdint>
#include <string>

namespace Help {

// Opens the help topic of that number in a new help window, modally. A number without a topic
// writes a system-log line and shows "No Help Found for ID: " and the number instead.
void ShowHelp(int64_t topicNumber);

// Opens a help window for this content: the HTML window when the content is HTML, the
// plain-text window otherwise. Width or height 0 sizes the window to the text.
void ShowHelp(const std::string& content, const std::string& title, int64_t width, int64_t height,
              int64_t topicNumber);

}  // namespace Help
