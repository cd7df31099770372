#include "design/DesignCheck.h"

#include <cmath>

#include "design/KayakInfo.h"
#include "design/WholeNumberList.h"
#include "platform/core/Exceptions.h"

namespace DesignCheck {

namespace {

using Json = nlohmann::ordered_json;

std::string quoted(std::string_view key) {
    std::string text;
    text.reserve(key.size() + 2);
    text += '"';
    text += key;
    text += '"';
    return text;
}

// The value as the file wrote it (0.4, -5, "abc").
std::string written(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int64_t wholeOf(const Json& design, std::string_view key) {
    return KayakInfo::toInt64(design.at(std::string(key)), std::string(key));
}

double numberOf(const Json& design, std::string_view key) {
    return KayakInfo::toDouble(design.at(std::string(key)), std::string(key));
}

// ", which counts as 0" after a number written with a fraction that is read as a whole number.
std::string countedAs(const Json& value, int64_t whole) {
    return value.is_number_float() ? ", which counts as " + std::to_string(whole) : "";
}

// One end of a range as the messages name it: a plain number, or a key with its value.
struct Limit {
    std::string text;
    double value;
};

Limit fixedLimit(int64_t value) {
    return {std::to_string(value), static_cast<double>(value)};
}

Limit keyLimit(std::string_view key, int64_t value) {
    return {quoted(key) + " (" + std::to_string(value) + ")", static_cast<double>(value)};
}

// For example: "LocMaxArea" (6000) must lie between "Enter" (229) and "Leave" (4966).
std::optional<std::string> outsideProblem(std::string_view key, const std::string& shown,
                                          double value, const Limit& low, const Limit& high) {
    if (value >= low.value && value <= high.value) {
        return std::nullopt;
    }
    return quoted(key) + " (" + shown + ") must lie between " + low.text + " and " + high.text +
           ".";
}

// A station read as a whole number, against its range.
std::optional<std::string> stationProblem(const Json& design, std::string_view key,
                                          const Limit& low, const Limit& high) {
    const int64_t station = wholeOf(design, key);
    return outsideProblem(key, std::to_string(station), static_cast<double>(station), low, high);
}

// Keys read as whole numbers by the hull computation: their rounded value must be above zero.
bool readAsWholeNumber(std::string_view key) {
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
    try {
        KayakInfo::toInt64(*it, std::string(key));
    } catch (const TypeMismatchException&) {
        return quoted(key) + " is " + written(*it) + ", which is far too large.";
    }
    return std::nullopt;
}

std::optional<std::string> positiveProblem(const Json& design, std::string_view key) {
    const Json& value = design.at(std::string(key));
    if (readAsWholeNumber(key)) {
        int64_t whole = KayakInfo::toInt64(value, std::string(key));
        if (whole > 0) {
            return std::nullopt;
        }
        return quoted(key) + " is " + written(value) + countedAs(value, whole) +
               ", but it must be above zero.";
    }
    if (KayakInfo::toDouble(value, std::string(key)) > 0) {
        return std::nullopt;
    }
    return quoted(key) + " is " + written(value) + ", but it must be above zero.";
}

// The hull model holds one value per millimetre in each of its tables: a huge length would
// allocate gigabytes, and the sampled polylines need some hull to sample.
constexpr int64_t kShortestLength = 400;
constexpr int64_t kLongestLength = 20000;

std::optional<std::string> lengthProblem(const Json& design) {
    const Json& value = design.at("Length");
    const int64_t length = wholeOf(design, "Length");
    const std::string stated = "\"Length\" is " + written(value) + " mm" + countedAs(value, length);
    if (length < kShortestLength) {
        return stated + ", but it must be at least " + std::to_string(kShortestLength) + " mm.";
    }
    if (length > kLongestLength) {
        return stated + "; the hull model holds one value per millimetre and accepts at most " +
               std::to_string(kLongestLength) + " mm.";
    }
    return std::nullopt;
}

std::optional<std::string> waterlineProblem(const Json& design) {
    const int64_t enter = wholeOf(design, "Enter");
    const int64_t leave = wholeOf(design, "Leave");
    const int64_t length = wholeOf(design, "Length");
    const std::string range = " must lie within 0 to \"Length\" (" + std::to_string(length) + ").";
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
    // The underwater stations are those strictly between the two; without one there is no area.
    if (leave - enter < 2) {
        return "\"Leave\" (" + std::to_string(leave) + ") must be at least 2 mm after \"Enter\" (" +
               std::to_string(enter) + ").";
    }
    return std::nullopt;
}

std::optional<std::string> deckPointsProblem(const Json& design) {
    const std::string deckPts = design.at("DeckPts").get<std::string>();
    const int64_t length = wholeOf(design, "Length");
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
    if (numbers.size() % 2 != 0) {
        return "\"DeckPts\" holds " + std::to_string(numbers.size()) +
               " numbers; they must come in pairs of position and height.";
    }
    int64_t previous = 0;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        int64_t position = numbers[i];
        if (position <= 0 || position >= length) {
            return "\"DeckPts\" has the position " + std::to_string(position) +
                   ", which is not between 0 and \"Length\" (" + std::to_string(length) + ").";
        }
        if (i > 0 && position <= previous) {
            return "\"DeckPts\" has the position " + std::to_string(position) + " after " +
                   std::to_string(previous) + "; positions must ascend strictly.";
        }
        previous = position;
    }
    return std::nullopt;
}

const std::vector<std::string_view> kControlPointKeys = {
    "CP_HullBowX",   "CP_HullBowY",   "CP_HullEnterX", "CP_HullEnterY",
    "CP_HullLeaveX", "CP_HullLeaveY", "CP_HullSternX", "CP_HullSternY"};

// The peaks of the curve of areas and of the waterline lie on the waterline; the seam's peak lies
// on the hull, and at the bow it would divide by zero.
std::optional<std::string> peakProblem(const Json& design) {
    const Limit enter = keyLimit("Enter", wholeOf(design, "Enter"));
    const Limit leave = keyLimit("Leave", wholeOf(design, "Leave"));
    if (auto problem = stationProblem(design, "LocMaxArea", enter, leave)) {
        return problem;
    }
    if (auto problem = stationProblem(design, "LocMaxWtrWth", enter, leave)) {
        return problem;
    }
    return stationProblem(design, "LocMaxSeamWth", fixedLimit(1),
                          keyLimit("Length", wholeOf(design, "Length")));
}

// Both half-breadth curves stand on a 4 mm half keel: a smaller greatest width turns them over.
constexpr double kMinimumKeel = 8;

std::optional<std::string> widthProblem(const Json& design) {
    for (std::string_view key : {"MaxWtrWth", "MaxSeamWth"}) {
        if (numberOf(design, key) < kMinimumKeel) {
            return quoted(key) + " is " + written(design.at(std::string(key))) +
                   ", but it must be at least 8 mm (the minimum keel).";
        }
    }
    return std::nullopt;
}

// The flat keel lies underwater, its start before its end.
std::optional<std::string> flatKeelProblem(const Json& design) {
    const int64_t start = wholeOf(design, "HullStartFlat");
    const int64_t end = wholeOf(design, "HullEndFlat");
    if (auto problem =
            stationProblem(design, "HullStartFlat", keyLimit("Enter", wholeOf(design, "Enter")),
                           keyLimit("HullEndFlat", end))) {
        return problem;
    }
    return stationProblem(design, "HullEndFlat", keyLimit("HullStartFlat", start),
                          keyLimit("Leave", wholeOf(design, "Leave")));
}

// The seam height takes the tangent of the angle.
std::optional<std::string> seamAngleProblem(const Json& design) {
    if (std::abs(numberOf(design, "SeamAngleDeg")) < 90) {
        return std::nullopt;
    }
    return "\"SeamAngleDeg\" is " + written(design.at("SeamAngleDeg")) +
           ", but it must lie between -90 and 90.";
}

// The hull profile's end curves are Beziers read as a height for each station: with both control
// points within the curve's stretch it never turns back. A curve with no station strictly
// inside its stretch is never read, so its control points are left alone then.
std::optional<std::string> endCurveProblem(const Json& design, std::string_view firstKey,
                                           std::string_view secondKey, const Limit& from,
                                           const Limit& to) {
    if (to.value - from.value < 2) {
        return std::nullopt;
    }
    for (auto key : {firstKey, secondKey}) {
        auto it = design.find(std::string(key));
        if (it == design.end()) {
            continue;
        }
        if (auto problem = outsideProblem(key, written(*it), numberOf(design, key), from, to)) {
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> controlPointProblem(const Json& design) {
    const Limit enter = keyLimit("Enter", wholeOf(design, "Enter"));
    const Limit leave = keyLimit("Leave", wholeOf(design, "Leave"));
    const Limit length = keyLimit("Length", wholeOf(design, "Length"));
    if (auto problem =
            endCurveProblem(design, "CP_HullBowX", "CP_HullEnterX", fixedLimit(0), enter)) {
        return problem;
    }
    return endCurveProblem(design, "CP_HullLeaveX", "CP_HullSternX", leave, length);
}

// Checked in this order once every read key is present, of its kind and, where it must be, above
// zero; each may rely on those before it.
using RangeCheck = std::optional<std::string> (*)(const Json&);
const RangeCheck kRangeChecks[] = {lengthProblem,    waterlineProblem,   deckPointsProblem,
                                   peakProblem,      widthProblem,       flatKeelProblem,
                                   seamAngleProblem, controlPointProblem};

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
    for (RangeCheck check : kRangeChecks) {
        if (auto problem = check(design)) {
            return problem;
        }
    }
    return std::nullopt;
}

}  // namespace DesignCheck
