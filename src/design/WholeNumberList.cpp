/*
 * Splits a comma list into views of its pieces and parses each piece as a signed 64-bit decimal
 * with std::from_chars. The views point into the caller's text, which must outlive them.
 */
#include "design/WholeNumberList.h"

#include <charconv>

namespace WholeNumberList {

std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    if (text.empty()) {
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        // "1,,2," gives "1", "", "2" and "": adjacent commas and a trailing comma each yield an
        // empty piece.
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::optional<int64_t> ParseWholeNumber(std::string_view piece) {
    int64_t value = 0;
    const char* first = piece.data();
    const char* last = piece.data() + piece.size();
    auto result = std::from_chars(first, last, value);
    // from_chars accepts a leading "-" but not "+" or blanks; "12a" leaves ptr short of last, and
    // a value beyond 64 bits sets ec to result_out_of_range, so both give nothing.
    if (piece.empty() || result.ec != std::errc() || result.ptr != last) {
        return std::nullopt;
    }
    return value;
}

}  // namespace WholeNumberList
