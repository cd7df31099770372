#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The control point heights a refusal of a hull profile above the seam says to set, read from
// its text: "… at station 39 mm (…): set "CP_HullBowY" (4000 mm), the control point that moves
// the stem most there, to 341.55 mm, 3658.45 mm lower: …", once for each end that rises too far.
struct AdvisedHeight {
    int64_t station;  // where the end rises most, the station named before the advice
    std::string key;
    double to;                 // the height to set, mm
    std::optional<double> by;  // how far below the height now that lies, mm, where it is given
};

inline std::vector<AdvisedHeight> AdvisedHeights(const std::string& refusal) {
    std::vector<AdvisedHeight> heights;
    const std::string set = "set \"";
    const std::string lower = " mm, ";
    for (std::size_t at = refusal.find(set); at != std::string::npos;
         at = refusal.find(set, at + 1)) {
        const std::string station = "station ";
        const std::size_t named = refusal.rfind(station, at) + station.size();
        const std::size_t keyEnd = refusal.find('"', at + set.size());
        const std::size_t to = refusal.find(", to ", keyEnd) + 5;
        const std::size_t toEnd = refusal.find(" mm", to);
        std::optional<double> by;
        if (refusal.compare(toEnd, lower.size(), lower) == 0) {
            by = std::stod(refusal.substr(toEnd + lower.size()));
        }
        heights.push_back({std::stoll(refusal.substr(named)),
                           refusal.substr(at + set.size(), keyEnd - at - set.size()),
                           std::stod(refusal.substr(to)), by});
    }
    return heights;
}
