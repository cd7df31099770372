#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// The ranges of the design values the hull computation reads, checked once every read key is
// present, of its kind and, where it must be, above zero. Each check names the keys and what is
// wrong, and may rely on the checks before it.
namespace DesignRanges {

using Check = std::optional<std::string> (*)(const nlohmann::ordered_json& design);

// The checks in the order they run.
const std::vector<Check>& Checks();

}  // namespace DesignRanges
