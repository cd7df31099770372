#include "design/ControlPointDefaults.h"

#include <cstdint>

#include "design/KayakInfo.h"
#include "platform/core/Rounding.h"

namespace ControlPointDefaults {

namespace {

// The built-in design the fixed values were made for.
constexpr double kEnter = 229;
constexpr double kLeave = 4966;
constexpr double kLength = 5000;
constexpr double kSeamHtBow = 330;
constexpr double kSeamHtStern = 180;

// The values of the design at hand that the defaults are carried over to.
struct Spans {
    double enter;  // bow span 0 .. Enter
    double leave;  // stern span Leave .. Length
    double length;
    double seamHtBow;
    double seamHtStern;
};

Spans spansOf(const nlohmann::ordered_json& design) {
    auto whole = [&](const char* key) {
        return static_cast<double>(KayakInfo::toInt64(design.at(key), key));
    };
    auto number = [&](const char* key) { return KayakInfo::toDouble(design.at(key), key); };
    return {whole("Enter"), whole("Leave"), whole("Length"), number("SeamHtBow"),
            number("SeamHtStern")};
}

// A double default scales by the ratio of the spans, which is exactly 1 on the built-in design,
// so that there it comes out bit for bit as the fixed value.
double scaled(double builtIn, double span, double builtInSpan) {
    return builtIn * (span / builtInSpan);
}

// A whole-number default is multiplied before it is divided, so that an exact half stays exact
// and rounds away from zero.
int64_t scaledWhole(double builtIn, double span, double builtInSpan) {
    return roundToInt64(builtIn * span / builtInSpan);
}

}  // namespace

std::vector<std::pair<std::string, nlohmann::ordered_json>> For(
    const nlohmann::ordered_json& design) {
    const Spans s = spansOf(design);
    const double sternSpan = s.length - s.leave;
    const double builtInSternSpan = kLength - kLeave;
    return {
        {"CP_HullBowX", scaled(16.5, s.enter, kEnter)},
        {"CP_HullBowY", scaledWhole(165, s.seamHtBow, kSeamHtBow)},
        {"CP_HullEnterX", scaled(114.5, s.enter, kEnter)},
        {"CP_HullEnterY", scaled(90.6177, s.seamHtBow, kSeamHtBow)},
        {"CP_HullLeaveX", s.leave + scaled(4971.892 - kLeave, sternSpan, builtInSternSpan)},
        {"CP_HullLeaveY", scaledWhole(90, s.seamHtStern, kSeamHtStern)},
        {"CP_HullSternX", roundToInt64(s.leave + (4991 - kLeave) * sternSpan / builtInSternSpan)},
        {"CP_HullSternY", scaledWhole(90, s.seamHtStern, kSeamHtStern)},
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
