/*
 * Maps a design key to its unit by prefix and fixed lists, and formats figures for messages. Named
 * builds its text from Quoted and Amount, and Amount builds on Number.
 */
#include "design/ValueText.h"

#include <algorithm>
#include <array>

#include "platform/core/NumberFormat.h"

namespace ValueText {

namespace {

// Keys in millimetres besides the hull profile's control points ("CP_Hull…X" along the hull,
// "CP_Hull…Y" in height).
constexpr std::array<std::string_view, 17> kMillimetreKeys = {
    "Length",        "Enter",          "Leave",       "Draft",         "LocMaxArea",
    "MaxWtrWth",     "LocMaxWtrWth",   "MaxSeamWth",  "LocMaxSeamWth", "LocSeamHtLow",
    "SeamHtBow",     "SeamHtLow",      "SeamHtStern", "HullStartFlat", "HullEndFlat",
    "LocMaxDrftBow", "LocMaxDrftStern"};

constexpr std::array<std::string_view, 3> kDegreeKeys = {"SeamAngleDeg", "SideAngleDegree",
                                                         "BottomAngleDegree"};

// A linear search over a small fixed array.
template <std::size_t N>
bool among(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

std::string_view UnitOf(std::string_view key) {
    // The prefix is tested first, so any key starting with "CP_Hull", such as "CP_Hull3X", is in
    // millimetres without a list entry.
    if (key.starts_with("CP_Hull") || among(kMillimetreKeys, key)) {
        return "mm";
    }
    if (among(kDegreeKeys, key)) {
        return "degrees";
    }
    if (key == "Displacement_cm3") {
        return "cm3";
    }
    // Keys on none of the lists, unknown ones included, give "", so Amount then adds no unit.
    return "";
}

std::string Number(double value) {
    return formatNumber(value, "0.##");
}

std::string Amount(double value, std::string_view unit) {
    std::string text = Number(value);
    if (!unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

std::string Quoted(std::string_view key) {
    std::string text;
    // Two extra characters are reserved for the quotation marks.
    text.reserve(key.size() + 2);
    text += '"';
    text += key;
    text += '"';
    return text;
}

std::string Named(std::string_view key, double value) {
    // Named("WW_S", 55) has no unit, so the result is "\"WW_S\" (55)".
    return Quoted(key) + " (" + Amount(value, UnitOf(key)) + ")";
}

}  // namespace ValueText
