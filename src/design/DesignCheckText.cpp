/*
 * Helpers that word the design check's refusals: quoting a key, showing a value as written with
 * the key's unit, reading a key as a whole number or a double, and naming the bounds of a range.
 * The range bounds are paired with their numeric values, which outsideProblem tests against.
 */
#include "design/DesignCheckText.h"

#include "design/KayakInfo.h"
#include "design/ValueText.h"

namespace DesignCheck::text {

std::string quoted(std::string_view key) {
    return ValueText::Quoted(key);
}

std::string written(const Json& value) {
    // Writes the value compactly, without escaping non-ASCII characters. Invalid UTF-8 is replaced
    // instead of throwing, so any string can be shown.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string withUnit(const std::string& shown, std::string_view key) {
    const std::string_view unit = ValueText::UnitOf(key);
    // A key with no unit gets the bare value, so "85" stays "85".
    return unit.empty() ? shown : shown + " " + std::string(unit);
}

std::string stated(const Json& design, std::string_view key) {
    return quoted(key) + " is " + withUnit(written(design.at(std::string(key))), key);
}

int64_t wholeOf(const Json& design, std::string_view key) {
    return KayakInfo::toInt64(design.at(std::string(key)), std::string(key));
}

double numberOf(const Json& design, std::string_view key) {
    return KayakInfo::toDouble(design.at(std::string(key)), std::string(key));
}

Limit fixedLimit(double value, std::string_view unit) {
    return {ValueText::Amount(value, unit), value};
}

Limit keyLimit(std::string_view key, int64_t value) {
    return {quoted(key) + " (" + withUnit(std::to_string(value), key) + ")",
            static_cast<double>(value)};
}

Refusal outsideProblem(std::string_view key, const std::string& shown, double value,
                       const Limit& low, const Limit& high) {
    // Both ends are inclusive, so "LocMaxArea" 229 passes when "Enter" is 229.
    if (value >= low.value && value <= high.value) {
        return std::nullopt;
    }
    return quoted(key) + " (" + withUnit(shown, key) + ") must lie between " + low.text + " and " +
           high.text + ".";
}

}  // namespace DesignCheck::text
