#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one check of a parsed design before it becomes the design record: every key that a
// computation reads is present and of its kind, every value within the range the hull
// computation can work with (DesignRanges), and, where the application has installed it, a dry
// run of the start-up computation. A design it accepts opens without a message.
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

// The dry run of the start-up computation, which lives with the hull and the sections above the
// design record: the application installs it and Problem runs it last, on a design whose values
// are in range. Nothing installed: the ranges alone decide.
using DryRun = std::optional<std::string> (*)(const nlohmann::ordered_json& design);
void InstallDryRun(DryRun dryRun);

}  // namespace DesignCheck
