#pragma once

#include <string_view>

// Recognising a design text.
namespace CM {

// True when the text begins like a design file: `{"Name":` (compact), or an opening brace, one
// line feed, four spaces and `"Name":` (indented). Nothing else is accepted: no character before
// the brace (a byte-order mark included), no carriage return, no other indentation.
bool IsJSON_Design(std::string_view text);

}  // namespace CM
