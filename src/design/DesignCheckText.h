#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// How the design check reads a parsed design and words its refusals. Used by the check's own
// files only.
namespace DesignCheck::text {

using Json = nlohmann::ordered_json;
using Refusal = std::optional<std::string>;

// "Length", with its quotation marks.
std::string quoted(std::string_view key);
// The value as the file wrote it (0.4, -5, "abc").
std::string written(const Json& value);
// A value of the key's as shown, with the key's unit: 5000.4 mm, -8 degrees, 85.
std::string withUnit(const std::string& shown, std::string_view key);
// "Length" is 5000.4 mm (the key and the value as the file wrote it, with its unit).
std::string stated(const Json& design, std::string_view key);

// A key read as a whole number (a fraction rounded, halves away from zero) or as a double.
int64_t wholeOf(const Json& design, std::string_view key);
double numberOf(const Json& design, std::string_view key);

// One end of a range as the messages name it: a number with its unit, or a key with its value.
struct Limit {
    std::string text;
    double value;
};
Limit fixedLimit(double value, std::string_view unit);
Limit keyLimit(std::string_view key, int64_t value);

// For example: "LocMaxArea" (6000 mm) must lie between "Enter" (229 mm) and "Leave" (4966 mm).
Refusal outsideProblem(std::string_view key, const std::string& shown, double value,
                       const Limit& low, const Limit& high);

}  // namespace DesignCheck::text
