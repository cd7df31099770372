#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

// Default control points of the hull profile's bow and stern curves, for a design that lacks
// them. They are the built-in 5000 mm design's values carried over to the design at hand: each X
// keeps its fraction of the bow span (0 to "Enter") or of the stern span ("Leave" to "Length"),
// each Y its fraction of "SeamHtBow" or "SeamHtStern". On the built-in design they are exactly
// 16.5, 165, 114.5, 90.6177, 4971.892, 90, 4991 and 90; each keeps its kind (a double or a
// 64-bit integer). Fixed numbers would leave the stem or stern profile flat on any other length.
namespace ControlPointDefaults {

// The eight keys with their defaults for the design, in the order they are added. The design
// must have passed the design check ("Length", "Enter", "Leave", "SeamHtBow", "SeamHtStern").
std::vector<std::pair<std::string, nlohmann::ordered_json>> For(
    const nlohmann::ordered_json& design);

// Adds each default whose key the design lacks; keys the design holds stay as they are.
void AddMissing(nlohmann::ordered_json& design);

}  // namespace ControlPointDefaults
