/*
 * Splits a help record into its fields and reads size fields as numbers.
 */
#include "ui/help/HelpRecord.h"

#include <charconv>

#include "ui/help/HelpText.h"

namespace Help {

std::vector<std::string> RecordFields(const std::string& record) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t end = record.find(kUnitSeparator, start);
        // When no separator is left, end - start wraps around, but substr clamps it, so the last
        // field runs to the end. "a␟␟b" gives three fields, the middle one empty.
        fields.push_back(record.substr(start, end - start));
        if (end == std::string::npos) {
            return fields;
        }
        start = end + kUnitSeparator.size();
    }
}

int64_t SizeFieldValue(const std::string& field) {
    std::size_t start = field.find_first_not_of(" \t");
    if (start == std::string::npos) {
        return 0;
    }
    if (field[start] == '+') {
        ++start;
    }
    int64_t value = 0;
    // Parsing stops at the first non-digit, so "504px" gives 504; a field with no digits leaves 0.
    std::from_chars(field.data() + start, field.data() + field.size(), value);
    return value;
}

}  // namespace Help
