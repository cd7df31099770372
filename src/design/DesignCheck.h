#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one check of a parsed design before it becomes the design record: every key that a
// computation reads is present and of its kind, and the values the hull computation cannot work
// with are refused: a length the per-millimetre tables cannot hold, stations outside the stretch
// they belong to, widths below the keel, a right-angled seam and control points that turn a
// profile curve back. Further ranges belong here.
namespace DesignCheck {

// Keys read as text, and keys read as numbers (whole or with a fraction), in the order they are
// checked.
const std::vector<std::string_view>& TextKeys();
const std::vector<std::string_view>& NumberKeys();
// Keys that must be above zero.
const std::vector<std::string_view>& PositiveKeys();

// Nothing when the design can be used; otherwise the first problem found, naming the key and
// what is wrong, for example: "Length" is 0, but it must be above zero.
std::optional<std::string> Problem(const nlohmann::ordered_json& design);

}  // namespace DesignCheck
