#include "app/ControlPointDefaults.h"

#include <cstdint>

#include "app/KayakInfo.h"
#include "platform/Rounding.h"

namespace ControlPointDefaults {

namespace {

// The built-in design the fixed values were made for.
constexpr double kEnter = 229;
constexpr double kLeave = 4966;
constexpr double kLength = 5000;
constexpr double kSeamHtBow = 330;
constexpr double kSeamHtStern = 180;

// Each default scales by design span / built-in span, a ratio of exactly 1 on the built-in
// design, so that there the values come out bit for bit as the fixed ones.
struct Spans {
    double bowScale;    // of X on the bow span 0 .. Enter
    double leave;       // start of the stern span
    double sternScale;  // of X on the stern span Leave .. Length
    double bowHeightScale;
    double sternHeightScale;
};

Spans spansOf(const nlohmann::ordered_json& design) {
    auto whole = [&](const char* key) {
        return static_cast<double>(KayakInfo::toInt64(design.at(key), key));
    };
    auto number = [&](const char* key) { return KayakInfo::toDouble(design.at(key), key); };
    double enter = whole("Enter");
    double leave = whole("Leave");
    double length = whole("Length");
    return {enter / kEnter, leave, (length - leave) / (kLength - kLeave),
            number("SeamHtBow") / kSeamHtBow, number("SeamHtStern") / kSeamHtStern};
}

}  // namespace

std::vector<std::pair<std::string, nlohmann::ordered_json>> For(
    const nlohmann::ordered_json& design) {
    Spans s = spansOf(design);
    auto sternX = [&](double builtIn) { return s.leave + (builtIn - kLeave) * s.sternScale; };
    return {
        {"CP_HullBowX", 16.5 * s.bowScale},
        {"CP_HullBowY", roundToInt64(165 * s.bowHeightScale)},
        {"CP_HullEnterX", 114.5 * s.bowScale},
        {"CP_HullEnterY", 90.6177 * s.bowHeightScale},
        {"CP_HullLeaveX", sternX(4971.892)},
        {"CP_HullLeaveY", roundToInt64(90 * s.sternHeightScale)},
        {"CP_HullSternX", roundToInt64(sternX(4991))},
        {"CP_HullSternY", roundToInt64(90 * s.sternHeightScale)},
    };
}

void AddMissing(nlohmann::ordered_json& design) {
    for (auto& [key, value] : For(design)) {
        if (!design.contains(key)) {
            design[key] = std::move(value);
        }
    }
}

}  // namespace ControlPointDefaults
