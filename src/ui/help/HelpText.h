#pragma once

#include <string_view>

namespace Help {

// The built-in help: twelve topics in one text. Records end with "␃" and a line feed (the
// last with "␃" alone); the fields of a record are separated by "␟": topic number, title,
// content (HTML or plain text), preferred window width and height.
extern const std::string_view HELP_TEXT;

// The visible separator characters (U+2403 and U+241F), not the control codes they picture.
inline constexpr std::string_view kEndOfText = "\u2403";
inline constexpr std::string_view kUnitSeparator = "\u241F";

}  // namespace Help
