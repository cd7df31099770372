#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reading a help record as LookupTopic gives it: title, content, width and height joined by "␟".
namespace Help {

// The record's fields in their order; one field when it holds no separator.
std::vector<std::string> RecordFields(const std::string& record);

// The leading whole number of a width or height field (blanks and one "+" skipped, as the
// toolkit's text-to-integer conversion does); 0 when there is none.
int64_t SizeFieldValue(const std::string& field);

}  // namespace Help
