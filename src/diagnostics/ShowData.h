#pragma once

#include <string>

// Shows a text to the developer.
namespace ShowData {

// Shows the text unchanged in a message box.
void ShowString(const std::string& text);

}  // namespace ShowData
