/*
 * Validates a parsed design before it becomes the design record, returning the first problem found
 * as a message, or nothing. Problem first requires a JSON object, then keyProblem checks that each
 * key is present and of the right kind, that "Length" is whole and that the positive keys are
 * above zero. After that, the DesignRanges checks run in their order, and last the dry run, if one
 * is installed. Each later step reads values with conversions that throw on a wrong kind, so it
 * relies on the earlier steps having passed.
 */
#include "design/DesignCheck.h"

#include <cmath>

#include "design/DesignCheckText.h"
#include "design/DesignRanges.h"
#include "design/KayakInfo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModuleState.h"

namespace DesignCheck {

namespace {

using namespace text;

// Holds the dry run set by InstallDryRun; null means no dry run takes part in Problem.
DryRun installedDryRun = nullptr;

// Registered during static initialisation so that resetting module state clears the installed dry
// run.
[[maybe_unused]] const bool registered = ModuleState::Register([] { installedDryRun = nullptr; });

// Keys read as whole numbers by the hull computation: their rounded value must be above zero.
bool readAsWholeNumber(std::string_view key) {
    // For example, "HP_B" 0.4 rounds to 0 and is refused, while 0.5 rounds to 1 and passes.
    return key == "Length" || key.starts_with("HP_");
}

// Running toInt64 here refuses a number too large for a 64-bit integer, such as 1e19 or an
// unsigned value above the int64 maximum. This applies even to keys that are later read as
// doubles, so the later range checks never meet such a value.
Refusal kindProblem(const Json& design, std::string_view key, bool text) {
    auto it = design.find(std::string(key));
    if (it == design.end()) {
        return quoted(key) + " is missing.";
    }
    if (text) {
        return it->is_string()
                   ? std::nullopt
                   : std::optional(quoted(key) + " must be a text, not " + written(*it) + ".");
    }
    if (!it->is_number()) {
        return quoted(key) + " must be a number, not " + written(*it) + ".";
    }
    // Only the throw matters here; the converted value is discarded.
    try {
        KayakInfo::toInt64(*it, std::string(key));
    } catch (const TypeMismatchException&) {
        return quoted(key) + " is " + withUnit(written(*it), key) + ", which is far too large.";
    }
    return std::nullopt;
}

// Every per-millimetre table has "Length" + 1 entries, and some readers take it as a double:
// only a whole number gives every reader the same hull.
Refusal wholeLengthProblem(const Json& design) {
    const double length = numberOf(design, "Length");
    if (std::trunc(length) == length) {
        return std::nullopt;
    }
    return stated(design, "Length") + ", but it must be a whole number of millimetres.";
}

Refusal positiveProblem(const Json& design, std::string_view key) {
    const Json& value = design.at(std::string(key));
    if (readAsWholeNumber(key)) {
        // A float is rounded, exact halves away from zero, so the written value and the tested
        // value can differ.
        int64_t whole = KayakInfo::toInt64(value, std::string(key));
        if (whole > 0) {
            return std::nullopt;
        }
        // The note appears only for a float, where it explains why, for example, 0.4 is refused.
        const std::string countedAs =
            value.is_number_float() ? ", which counts as " + std::to_string(whole) : "";
        return stated(design, key) + countedAs + ", but it must be above zero.";
    }
    // Keys read as doubles are compared unrounded, so "Draft" 0.4 passes.
    if (KayakInfo::toDouble(value, std::string(key)) > 0) {
        return std::nullopt;
    }
    return stated(design, key) + ", but it must be above zero.";
}

// These keys are optional; one is refused only when it is present and has the wrong kind.
const std::vector<std::string_view> kControlPointKeys = {
    "CP_HullBowX",   "CP_HullBowY",   "CP_HullEnterX", "CP_HullEnterY",
    "CP_HullLeaveX", "CP_HullLeaveY", "CP_HullSternX", "CP_HullSternY"};

// The order matters: the kinds are confirmed before wholeLengthProblem and positiveProblem call
// at() and the converters, which would otherwise throw.
Refusal keyProblem(const Json& design) {
    for (auto key : TextKeys()) {
        if (auto problem = kindProblem(design, key, true)) {
            return problem;
        }
    }
    for (auto key : NumberKeys()) {
        if (auto problem = kindProblem(design, key, false)) {
            return problem;
        }
    }
    for (auto key : kControlPointKeys) {
        if (design.contains(std::string(key))) {
            if (auto problem = kindProblem(design, key, false)) {
                return problem;
            }
        }
    }
    if (auto problem = wholeLengthProblem(design)) {
        return problem;
    }
    for (auto key : PositiveKeys()) {
        if (auto problem = positiveProblem(design, key)) {
            return problem;
        }
    }
    return std::nullopt;
}

}  // namespace

// The list order is the check order, so the first failing key in this order is the one reported.
const std::vector<std::string_view>& TextKeys() {
    static const std::vector<std::string_view> keys = {"Name", "DeckPts"};
    return keys;
}

const std::vector<std::string_view>& NumberKeys() {
    // clang-format off
    static const std::vector<std::string_view> keys = {
        "Length", "Enter", "Leave", "Draft", "Displacement_cm3",
        "LocMaxArea", "MaxWtrWth", "LocMaxWtrWth", "MaxSeamWth", "LocMaxSeamWth",
        "SeamHtBow", "SeamHtStern", "SeamAngleDeg", "HullStartFlat", "HullEndFlat",
        "SideType", "SideBezierShallow", "Hollowness", "DeckType", "ArchFlatness",
        "ArchSharpness", "DeckBezierShallow", "SideAngleDegree", "BottomAngleDegree",
        "WW_B", "WW_MB", "WW_MS", "WW_S", "SW_B", "SW_MB", "SW_MS", "SW_S",
        "CA_B", "CA_MB", "CA_MS", "CA_S", "HP_B", "HP_MB", "HP_MS", "HP_S"};
    // clang-format on
    return keys;
}

const std::vector<std::string_view>& PositiveKeys() {
    // clang-format off
    static const std::vector<std::string_view> keys = {
        "Length", "Draft", "Displacement_cm3", "MaxWtrWth", "MaxSeamWth",
        "SeamHtBow", "SeamHtStern",
        "WW_B", "WW_MB", "WW_MS", "WW_S", "SW_B", "SW_MB", "SW_MS", "SW_S",
        "CA_B", "CA_MB", "CA_MS", "CA_S", "HP_B", "HP_MB", "HP_MS", "HP_S"};
    // clang-format on
    return keys;
}

std::optional<std::string> Problem(const nlohmann::ordered_json& design) {
    if (!design.is_object()) {
        return std::string("The design is not a JSON object.");
    }
    if (auto problem = keyProblem(design)) {
        return problem;
    }
    // The range checks assume that every kind and positivity check above has passed.
    for (DesignRanges::Check check : DesignRanges::Checks()) {
        if (auto problem = check(design)) {
            return problem;
        }
    }
    // Runs only on a design whose values are all in range.
    return installedDryRun ? installedDryRun(design) : std::nullopt;
}

// Replaces any earlier dry run; passing nullptr switches the dry run off.
void InstallDryRun(DryRun dryRun) {
    installedDryRun = dryRun;
}

}  // namespace DesignCheck
