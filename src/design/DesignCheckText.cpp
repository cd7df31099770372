#include "design/DesignCheckText.h"

#include "design/KayakInfo.h"
#include "platform/core/NumberFormat.h"

namespace DesignCheck::text {

std::string quoted(std::string_view key) {
    std::string text;
    text.reserve(key.size() + 2);
    text += '"';
    text += key;
    text += '"';
    return text;
}

std::string written(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string stated(const Json& design, std::string_view key) {
    return quoted(key) + " is " + written(design.at(std::string(key)));
}

int64_t wholeOf(const Json& design, std::string_view key) {
    return KayakInfo::toInt64(design.at(std::string(key)), std::string(key));
}

double numberOf(const Json& design, std::string_view key) {
    return KayakInfo::toDouble(design.at(std::string(key)), std::string(key));
}

Limit fixedLimit(double value) {
    return {plainText(value), value};
}

Limit keyLimit(std::string_view key, int64_t value) {
    return {quoted(key) + " (" + std::to_string(value) + ")", static_cast<double>(value)};
}

Refusal outsideProblem(std::string_view key, const std::string& shown, double value,
                       const Limit& low, const Limit& high) {
    if (value >= low.value && value <= high.value) {
        return std::nullopt;
    }
    return quoted(key) + " (" + shown + ") must lie between " + low.text + " and " + high.text +
           ".";
}

}  // namespace DesignCheck::text
