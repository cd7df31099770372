#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Point lists of the design ("DeckPts", "SeamTiltPts") are whole numbers separated by single
// commas, taken in pairs. The pieces are not trimmed: a blank makes a piece unusable.
namespace WholeNumberList {

// The pieces between commas; an empty text gives no piece.
std::vector<std::string_view> Pieces(std::string_view text);

// The piece as a whole number: an optional "-" and decimal digits that fit 64 bits.
std::optional<int64_t> ParseWholeNumber(std::string_view piece);

}  // namespace WholeNumberList
