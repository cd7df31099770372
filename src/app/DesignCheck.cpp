/*
 * Checks a parsed design in a fixed order and returns the first problem as a message for the user,
 * or nothing when the design passes. The design must be an object with string text keys and
 * numeric number keys that toInt64 accepts. Any control points present must be numbers, the
 * positive keys must be above zero, and Enter and Leave must lie inside the length in order.
 * DeckPts must hold pairs of ascending positions and heights. Each step relies on the ones before
 * it, so reordering them would let later reads meet missing or mistyped values.
 */
#include "app/DesignCheck.h"

#include <cmath>

#include "app/KayakInfo.h"
#include "app/WholeNumberList.h"
#include "platform/Exceptions.h"

namespace DesignCheck {

namespace {

using Json = nlohmann::ordered_json;

std::string quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// The value as the file wrote it (0.4, -5, "abc").
std::string written(const Json& value) {
    // Compact output with non-ASCII characters kept; invalid UTF-8 in a string value is replaced
    // rather than throwing while the message is built.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Keys read as whole numbers by the hull computation: their rounded value must be above zero.
bool readAsWholeNumber(std::string_view key) {
    // Length and every key starting with HP_, which covers the HP_B to HP_S number keys.
    return key == "Length" || key.starts_with("HP_");
}

std::optional<std::string> kindProblem(const Json& design, std::string_view key, bool text) {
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
    // A number that toInt64 refuses with TypeMismatchException is reported as far too large.
    // Passing here lets positiveProblem and Problem call toInt64 on the key without catching.
    try {
        KayakInfo::toInt64(*it, std::string(key));
    } catch (const TypeMismatchException&) {
        return quoted(key) + " is " + written(*it) + ", which is far too large.";
    }
    return std::nullopt;
}

std::optional<std::string> positiveProblem(const Json& design, std::string_view key) {
    // at cannot throw here, because every positive key is also a number key that kindProblem has
    // already found present and numeric.
    const Json& value = design.at(std::string(key));
    if (readAsWholeNumber(key)) {
        int64_t whole = KayakInfo::toInt64(value, std::string(key));
        if (whole > 0) {
            return std::nullopt;
        }
        // Only a fractional value gets the count: a Length of 0.4 reads as 0, and the message says
        // it counts as 0, while -5 gets no such clause.
        std::string counted =
            value.is_number_float() ? ", which counts as " + std::to_string(whole) : "";
        return quoted(key) + " is " + written(value) + counted + ", but it must be above zero.";
    }
    // Other positive keys are compared as decimals, so a Draft of 0.4 passes.
    if (KayakInfo::toDouble(value, std::string(key)) > 0) {
        return std::nullopt;
    }
    return quoted(key) + " is " + written(value) + ", but it must be above zero.";
}

std::optional<std::string> waterlineProblem(int64_t enter, int64_t leave, int64_t length) {
    const std::string range = " must lie within 0 to \"Length\" (" + std::to_string(length) + ").";
    // Both ends are allowed: with Length 5000, Enter 229 and Leave 4966 pass all three tests, and
    // an Enter of 0 passes this one.
    if (enter < 0 || enter > length) {
        return "\"Enter\" is " + std::to_string(enter) + ", but it" + range;
    }
    if (leave < 0 || leave > length) {
        return "\"Leave\" is " + std::to_string(leave) + ", but it" + range;
    }
    if (enter >= leave) {
        return "\"Enter\" (" + std::to_string(enter) + ") must be below \"Leave\" (" +
               std::to_string(leave) + ").";
    }
    return std::nullopt;
}

std::optional<std::string> deckPointsProblem(const std::string& deckPts, int64_t length) {
    auto pieces = WholeNumberList::Pieces(deckPts);
    if (pieces.empty()) {
        return std::string("\"DeckPts\" holds no deck points.");
    }
    std::vector<int64_t> numbers;
    numbers.reserve(pieces.size());
    for (auto piece : pieces) {
        auto number = WholeNumberList::ParseWholeNumber(piece);
        if (!number) {
            return "\"DeckPts\" holds \"" + std::string(piece) + "\", which is not a whole number.";
        }
        numbers.push_back(*number);
    }
    // Counted before any position is examined, so "100 20 300" is refused for holding 3 numbers.
    if (numbers.size() % 2 != 0) {
        return "\"DeckPts\" holds " + std::to_string(numbers.size()) +
               " numbers; they must come in pairs of position and height.";
    }
    // Only the even-indexed numbers, the positions, are checked; the heights may be any whole
    // value. A position must lie strictly between 0 and Length, so with Length 5000 both 0 and
    // 5000 are refused.
    int64_t previous = 0;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        int64_t position = numbers[i];
        if (position <= 0 || position >= length) {
            return "\"DeckPts\" has the position " + std::to_string(position) +
                   ", which is not between 0 and \"Length\" (" + std::to_string(length) + ").";
        }
        // previous starts at 0 but is compared only from the second pair on, so "100 20 100 30" is
        // refused for the repeated 100.
        if (i > 0 && position <= previous) {
            return "\"DeckPts\" has the position " + std::to_string(position) + " after " +
                   std::to_string(previous) + "; positions must ascend strictly.";
        }
        previous = position;
    }
    return std::nullopt;
}

// Optional keys: Problem checks their kind only when they are present and never requires them to
// be positive.
const std::vector<std::string_view> kControlPointKeys = {
    "CP_HullBowX",   "CP_HullBowY",   "CP_HullEnterX", "CP_HullEnterY",
    "CP_HullLeaveX", "CP_HullLeaveY", "CP_HullSternX", "CP_HullSternY"};

}  // namespace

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
    static const std::vector<std::string_view> keys = {
        "Length", "Draft", "MaxWtrWth", "MaxSeamWth", "WW_B",  "WW_MB", "WW_MS",
        "WW_S",   "SW_B",  "SW_MB",     "SW_MS",      "SW_S",  "CA_B",  "CA_MB",
        "CA_MS",  "CA_S",  "HP_B",      "HP_MB",      "HP_MS", "HP_S"};
    return keys;
}

std::optional<std::string> Problem(const nlohmann::ordered_json& design) {
    if (!design.is_object()) {
        return std::string("The design is not a JSON object.");
    }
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
    for (auto key : PositiveKeys()) {
        if (auto problem = positiveProblem(design, key)) {
            return problem;
        }
    }
    // toInt64 cannot throw here, because kindProblem has already accepted Length, Enter and Leave.
    int64_t length = KayakInfo::toInt64(design.at("Length"), "Length");
    if (auto problem = waterlineProblem(KayakInfo::toInt64(design.at("Enter"), "Enter"),
                                        KayakInfo::toInt64(design.at("Leave"), "Leave"), length)) {
        return problem;
    }
    // get cannot throw, because DeckPts passed the text check; a fully valid list ends the check
    // with nothing.
    return deckPointsProblem(design.at("DeckPts").get<std::string>(), length);
}

}  // namespace DesignCheck
