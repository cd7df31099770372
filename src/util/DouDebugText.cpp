/*
 * Builds text for the debug output: strings trimmed of white space at both ends, and row indexes
 * as zero-padded digits grouped by commas.
 */
#include "util/DouDebugText.h"

#include "platform/core/NumberFormat.h"

namespace DouDebugText {

std::string trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kWhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

std::string groupedIndex(int64_t index) {
    const std::string digits = formatNumber(static_cast<double>(index), "000");
    const std::size_t sign = digits.starts_with('-') ? 1 : 0;
    std::string grouped = digits.substr(0, sign);
    const std::size_t count = digits.size() - sign;
    for (std::size_t i = 0; i < count; ++i) {
        // A comma goes before each digit that starts a group of three counted from the right.
        // "1234" has count 4, so its one comma comes at i = 1.
        if (i > 0 && (count - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[sign + i];
    }
    return grouped;
}

}  // namespace DouDebugText
