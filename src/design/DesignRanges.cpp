#include "design/DesignRanges.h"

#include <cmath>
#include <string_view>

#include "design/DesignCheckText.h"
#include "design/ValueText.h"
#include "design/WholeNumberList.h"

namespace DesignRanges {

namespace {

using namespace DesignCheck::text;

std::string millimetres(int64_t value) {
    return std::to_string(value) + " mm";
}

// The value as the file wrote it, with the key's unit.
std::string writtenWithUnit(const Json& design, std::string_view key) {
    return withUnit(written(design.at(std::string(key))), key);
}

// The outline builders know these kinds by number.
Refusal kindProblem(const Json& design, std::string_view key, const char* kinds) {
    const double kind = numberOf(design, key);
    if (kind >= 0 && kind <= 3 && std::trunc(kind) == kind) {
        return std::nullopt;
    }
    return stated(design, key) + ", but it must be " + kinds + ".";
}

Refusal sectionKindProblem(const Json& design) {
    if (auto problem =
            kindProblem(design, "DeckType", "0 (elliptic), 1 (arched), 2 (Bezier) or 3 (arc)")) {
        return problem;
    }
    return kindProblem(design, "SideType", "0 (hollow), 1 (straight), 2 (Bezier) or 3 (sponson)");
}

// The hull model holds one value per millimetre in each of its tables: a huge length would
// allocate gigabytes, and the sampled polylines need some hull to sample.
constexpr int64_t kShortestLength = 400;
constexpr int64_t kLongestLength = 20000;

Refusal lengthProblem(const Json& design) {
    const int64_t length = wholeOf(design, "Length");
    if (length < kShortestLength) {
        return stated(design, "Length") + ", but it must be at least " +
               std::to_string(kShortestLength) + " mm.";
    }
    if (length > kLongestLength) {
        return stated(design, "Length") +
               "; the hull model holds one value per millimetre and accepts at most " +
               std::to_string(kLongestLength) + " mm.";
    }
    return std::nullopt;
}

Refusal waterlineProblem(const Json& design) {
    const int64_t enter = wholeOf(design, "Enter");
    const int64_t leave = wholeOf(design, "Leave");
    const int64_t length = wholeOf(design, "Length");
    const std::string range = " must lie within 0 mm to \"Length\" (" + millimetres(length) + ").";
    if (enter < 0 || enter > length) {
        return "\"Enter\" is " + millimetres(enter) + ", but it" + range;
    }
    if (leave < 0 || leave > length) {
        return "\"Leave\" is " + millimetres(leave) + ", but it" + range;
    }
    if (enter >= leave) {
        return "\"Enter\" (" + millimetres(enter) + ") must be below \"Leave\" (" +
               millimetres(leave) + ").";
    }
    // The underwater stations are those strictly between the two; without one there is no area.
    if (leave - enter < 2) {
        return "\"Leave\" (" + millimetres(leave) + ") must be at least 2 mm after \"Enter\" (" +
               millimetres(enter) + ").";
    }
    return std::nullopt;
}

// The exit angles are smoothed over windows of 302 stations around "Enter" and "Leave", reading
// two stations beyond each window: all of them must lie on the hull.
constexpr int64_t kBeforeWindow = 2;
constexpr int64_t kWindowReach = 301;

Refusal smoothingProblem(const Json& design) {
    const int64_t length = wholeOf(design, "Length");
    const auto window = [&](std::string_view key, int64_t low, int64_t high) -> Refusal {
        const int64_t station = wholeOf(design, key);
        if (station >= low && station <= high) {
            return std::nullopt;
        }
        return quoted(key) + " is " + millimetres(station) +
               ", but the smoothing of the exit angles needs it between " + std::to_string(low) +
               " and " + millimetres(high) + " on a hull of \"Length\" " + millimetres(length) +
               ".";
    };
    if (auto problem = window("Enter", kBeforeWindow, length - kWindowReach)) {
        return problem;
    }
    return window("Leave", kWindowReach, length - kBeforeWindow);
}

// The deck spline runs through its points from 10 mm before the bow to 10 mm beyond the stern:
// a point closer to an end makes it turn back along the hull.
constexpr int64_t kDeckPointEndDistance = 10;

Refusal deckPointsProblem(const Json& design) {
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
    const int64_t first = kDeckPointEndDistance;
    const int64_t last = length - kDeckPointEndDistance;
    int64_t previous = 0;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        const int64_t position = numbers[i];
        const int64_t height = numbers[i + 1];
        if (position < first || position > last) {
            return "\"DeckPts\" has the position " + millimetres(position) +
                   ", which is not between " + std::to_string(first) + " and " + millimetres(last) +
                   ": the deck profile needs its points at least " +
                   std::to_string(kDeckPointEndDistance) + " mm from the bow and the stern.";
        }
        if (i > 0 && position <= previous) {
            return "\"DeckPts\" has the position " + millimetres(position) + " after " +
                   millimetres(previous) + "; positions must ascend strictly.";
        }
        if (height <= 0 || height > length) {
            return "\"DeckPts\" has the height " + millimetres(height) + " at " +
                   millimetres(position) +
                   ", but a deck height must lie above the waterline (above 0 mm) and at most "
                   "\"Length\" (" +
                   millimetres(length) + ").";
        }
        previous = position;
    }
    return std::nullopt;
}

// A station read as a whole number, against its range.
Refusal stationProblem(const Json& design, std::string_view key, const Limit& low,
                       const Limit& high) {
    const int64_t station = wholeOf(design, key);
    return outsideProblem(key, std::to_string(station), static_cast<double>(station), low, high);
}

// The peaks of the curve of areas and of the waterline lie on the waterline; the seam's peak lies
// on the hull, and at the bow it would divide by zero.
Refusal peakProblem(const Json& design) {
    const Limit enter = keyLimit("Enter", wholeOf(design, "Enter"));
    const Limit leave = keyLimit("Leave", wholeOf(design, "Leave"));
    if (auto problem = stationProblem(design, "LocMaxArea", enter, leave)) {
        return problem;
    }
    if (auto problem = stationProblem(design, "LocMaxWtrWth", enter, leave)) {
        return problem;
    }
    return stationProblem(design, "LocMaxSeamWth", fixedLimit(1, "mm"),
                          keyLimit("Length", wholeOf(design, "Length")));
}

// Both half-breadth curves stand on a 4 mm half keel: a smaller greatest width turns them over.
constexpr double kMinimumKeel = 8;

Refusal widthProblem(const Json& design) {
    for (std::string_view key : {"MaxWtrWth", "MaxSeamWth"}) {
        if (numberOf(design, key) < kMinimumKeel) {
            return stated(design, key) + ", but it must be at least 8 mm (the minimum keel).";
        }
    }
    return std::nullopt;
}

// No width or height of a kayak exceeds its length; the hull tables multiply them up in
// hundredths of a millimetre.
Refusal sizeProblem(const Json& design) {
    const int64_t length = wholeOf(design, "Length");
    for (std::string_view key : {"Draft", "MaxWtrWth", "MaxSeamWth", "SeamHtBow", "SeamHtStern"}) {
        if (numberOf(design, key) > static_cast<double>(length)) {
            return stated(design, key) + ", but it must be at most \"Length\" (" +
                   millimetres(length) + ").";
        }
    }
    return std::nullopt;
}

// The side runs from the seam down to the waterline: the waterline lies inside the seam.
Refusal waterlineInsideSeamProblem(const Json& design) {
    if (numberOf(design, "MaxWtrWth") <= numberOf(design, "MaxSeamWth")) {
        return std::nullopt;
    }
    return "\"MaxWtrWth\" (" + writtenWithUnit(design, "MaxWtrWth") +
           ") must not exceed \"MaxSeamWth\" (" + writtenWithUnit(design, "MaxSeamWth") +
           "): the waterline lies inside the seam.";
}

// The flat keel lies underwater, its start before its end.
Refusal flatKeelProblem(const Json& design) {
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
Refusal seamAngleProblem(const Json& design) {
    if (std::abs(numberOf(design, "SeamAngleDeg")) < 90) {
        return std::nullopt;
    }
    return stated(design, "SeamAngleDeg") + ", but it must lie between -90 and 90 degrees.";
}

// The bottom rises from the keel and the side falls from the waterline at these angles: a
// negative angle turns the line across the section, and a right angle leaves no section.
Refusal underwaterAngleProblem(const Json& design) {
    for (std::string_view key : {"BottomAngleDegree", "SideAngleDegree"}) {
        const double angle = numberOf(design, key);
        if (!(angle >= 0 && angle < 90)) {
            return stated(design, key) + ", but it must be at least 0 and below 90 degrees.";
        }
    }
    return std::nullopt;
}

// The box of the waterline's breadth and the draft over the waterline's length holds every
// underwater section the hull can have.
Refusal displacementProblem(const Json& design) {
    const double run = numberOf(design, "Leave") - numberOf(design, "Enter");
    const double box = run * numberOf(design, "MaxWtrWth") * numberOf(design, "Draft") / 1000.0;
    if (numberOf(design, "Displacement_cm3") <= box) {
        return std::nullopt;
    }
    return stated(design, "Displacement_cm3") + ", but a hull of \"MaxWtrWth\" (" +
           writtenWithUnit(design, "MaxWtrWth") + ") and \"Draft\" (" +
           writtenWithUnit(design, "Draft") + ") between \"Enter\" (" +
           writtenWithUnit(design, "Enter") + ") and \"Leave\" (" +
           writtenWithUnit(design, "Leave") + ") holds at most " + ValueText::Amount(box, "cm3") +
           " below the waterline.";
}

// The hull tables keep heights in hundredths of a millimetre as 64-bit integers and store nothing
// from 9.2e18 hundredths on (Hy::StoreHundredths). The profile's height at every station lies
// between the heights of its end curve's points, so control heights below this keep every one
// of them in the tables.
constexpr double kHighestStoredHeight = 9.2e16;

// The hull profile's end curves are Beziers read as a height for each station: with both control
// points within the curve's stretch it never turns back, with both at or above the waterline it
// stays out of the water, and with both below what the hull tables hold it is stored whole.
Refusal controlPointProblem(const Json& design) {
    const Limit bow = fixedLimit(0, "mm");
    const Limit enter = keyLimit("Enter", wholeOf(design, "Enter"));
    const Limit leave = keyLimit("Leave", wholeOf(design, "Leave"));
    const Limit length = keyLimit("Length", wholeOf(design, "Length"));
    struct ControlPoint {
        std::string_view x, y;
        Limit from, to;
    };
    const ControlPoint points[] = {{"CP_HullBowX", "CP_HullBowY", bow, enter},
                                   {"CP_HullEnterX", "CP_HullEnterY", bow, enter},
                                   {"CP_HullLeaveX", "CP_HullLeaveY", leave, length},
                                   {"CP_HullSternX", "CP_HullSternY", leave, length}};
    // A key the design lacks gets its default from the design choice, which fits the design.
    for (const ControlPoint& point : points) {
        if (auto x = design.find(std::string(point.x)); x != design.end()) {
            if (auto problem = outsideProblem(point.x, written(*x), numberOf(design, point.x),
                                              point.from, point.to)) {
                return problem;
            }
        }
        if (!design.contains(std::string(point.y))) {
            continue;
        }
        const double height = numberOf(design, point.y);
        if (height < 0) {
            return stated(design, point.y) +
                   ", but the hull profile's control points above the water must lie at or "
                   "above the waterline (0 mm).";
        }
        if (height >= kHighestStoredHeight) {
            return stated(design, point.y) +
                   ", but the hull profile's control points must lie below " +
                   ValueText::Amount(kHighestStoredHeight, "mm") +
                   ", the greatest height the hull tables hold.";
        }
    }
    return std::nullopt;
}

// The side and deck shapes read these as fractions, arms and radii of the station's own
// proportions; beyond their ranges the outline crosses itself or the centre line.
Refusal shapeParameterProblem(const Json& design) {
    struct Range {
        std::string_view key;
        double low;
        double high;
    };
    constexpr Range ranges[] = {{"Hollowness", 0, 100},
                                {"SideBezierShallow", 0, 9},
                                {"DeckBezierShallow", 0, 10},
                                {"ArchSharpness", 0, 1000},
                                {"ArchFlatness", 0, 1000}};
    for (const Range& range : ranges) {
        const double value = numberOf(design, range.key);
        if (!(value >= range.low && value <= range.high)) {
            return stated(design, range.key) + ", but it must lie between " +
                   ValueText::Number(range.low) + " and " + ValueText::Number(range.high) + ".";
        }
    }
    return std::nullopt;
}

}  // namespace

const std::vector<Check>& Checks() {
    static const std::vector<Check> checks = {
        sectionKindProblem,  lengthProblem,       waterlineProblem,
        smoothingProblem,    deckPointsProblem,   peakProblem,
        widthProblem,        sizeProblem,         waterlineInsideSeamProblem,
        flatKeelProblem,     seamAngleProblem,    underwaterAngleProblem,
        displacementProblem, controlPointProblem, shapeParameterProblem};
    return checks;
}

}  // namespace DesignRanges
