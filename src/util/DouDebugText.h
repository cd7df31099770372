#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small text pieces of the number arrays' debug output.
namespace DouDebugText {

// The text without white space (blanks, tabs, line ends) at either end.
std::string trimmed(std::string_view text);

// A row index under the pattern "###,000": at least three digits, thousands grouped by ","
// (7 gives "007", 1234 gives "1,234").
std::string groupedIndex(int64_t index);

}  // namespace DouDebugText
