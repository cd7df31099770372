/*
 * Fills the open record's dictionary KD with a complete design: the given name, note and designer
 * stamped with the current date, or the built-in sample's identity when no name is given. It then
 * writes the sample's values in a fixed order: shape and size values, two point lists and section
 * values. The record is an ordered_json, so its key order is the order of the writes here. After
 * each point list's text is stored, appendPoints reads that text back through rsValue, splits it
 * on commas and appends each x,y pair to the matching Point vector.
 */
#include <cstdint>
#include <string_view>
#include <utility>

#include "design/KayakInfo.h"
#include "design/WholeNumberList.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "text/RtrnDateString.h"

namespace {

using Entry = std::pair<std::string_view, int64_t>;

// The built-in sample's whole-number values before its point lists, in the order written.
constexpr Entry kShapeAndSize[] = {
    {"CA_B", 36},
    {"CA_MB", 85},
    {"CA_MS", 86},
    {"CA_S", 38},
    {"Length", 5000},
    {"Enter", 229},
    {"Leave", 4966},
    {"Displacement_cm3", 130000},
    {"LocMaxArea", 3200},
    {"WW_B", 35},
    {"WW_MB", 145},
    {"WW_MS", 85},
    {"WW_S", 50},
    {"MaxWtrWth", 530},
    {"LocMaxWtrWth", 3000},
    {"SW_B", 50},
    {"SW_MB", 170},
    {"SW_MS", 90},
    {"SW_S", 85},
    {"MaxSeamWth", 580},
    {"LocMaxSeamWth", 3200},
    {"LocSeamHtLow", 2900},
    {"SeamHtBow", 330},
    {"SeamHtLow", 150},
    {"SeamHtStern", 180},
    {"SeamAngleDeg", -8},
    {"Draft", 98},
    {"HullStartFlat", 650},
    {"HullEndFlat", 4750},
    {"LocMaxDrftBow", 2699},
    {"LocMaxDrftStern", 2700},
    {"HP_B", 50},
    {"HP_MB", 170},
    {"HP_MS", 140},
    {"HP_S", 130},
    {"BowX", 0},
    {"BowY", 330},
    {"BowCP1X", 0},
    {"BowCP1Y", 0},
    {"BowCP2X", 0},
    {"BowCP2Y", 0},
    {"SternX", 5000},
    {"SternY", 180},
};

// Its whole-number values after the point lists.
constexpr Entry kSection[] = {
    {"SideType", 2},          {"SideBezierShallow", 5}, {"Hollowness", 40},
    {"DeckType", 0},          {"ArchFlatness", 15},     {"ArchSharpness", 10},
    {"DeckBezierShallow", 5}, {"SideAngleDegree", 0},   {"BottomAngleDegree", 0},
};

// Assigns the pairs in table order; a key already in the ordered_json keeps its place and takes
// the new value, and a new key is added at the end.
void writeAll(nlohmann::ordered_json& kd, const auto& entries) {
    for (const auto& [key, value] : entries) {
        kd[std::string(key)] = value;
    }
}

}  // namespace

void KayakInfo::Fill_KD(const std::string& name, const std::string& note,
                        const std::string& designer) {
    guarded(where::classMethod("KayakInfo", "Fill_KD"), [&] {
        // Indexing a null json would quietly turn it into an object, so the check refuses a null
        // record here just as it refuses any other non-object.
        if (!KD.is_object()) {
            throw NilObjectException("The design record holds no dictionary");
        }
        // An empty name selects the sample's identity, and the caller's note and designer are then
        // ignored.
        if (!name.empty()) {
            KD["Name"] = name;
            KD["DesignNote"] = note;
            KD["Designer"] = designer;
            KD["Created"] = RtrnDateString::AlphaDateTime(10);
        } else {
            KD["Name"] = "TessikX";
            KD["DesignNote"] = "This is the Tessik design";
            KD["Designer"] = "Velmora";
            KD["Created"] = "07/01/24 22:10";
        }
        writeAll(KD, kShapeAndSize);
        // The text is stored first so that appendPoints parses exactly what the record holds; this
        // list yields six points: (60,430), (1740,360), … (4980,200).
        KD["DeckPts"] = "60,430,1740,360,2345,310,2800,270,3040,340,4980,200";
        // Points are appended, so any already in apDeckPts stay ahead of these.
        appendPoints("DeckPts", apDeckPts);
        // An empty list gives no pieces, so apSeamTiltPts gains nothing.
        KD["SeamTiltPts"] = "";
        appendPoints("SeamTiltPts", apSeamTiltPts);
        writeAll(KD, kSection);
    });
}

// Takes the pieces two at a time as x then y; with an odd count, the last pair asks checked::at
// for the index one past the end.
void KayakInfo::appendPoints(const std::string& key, std::vector<Point>& points) {
    std::string list = rsValue(key);
    auto pieces = WholeNumberList::Pieces(list);
    auto whole = [&](int64_t i) {
        std::string_view piece = checked::at(pieces, i);
        auto number = WholeNumberList::ParseWholeNumber(piece);
        if (!number) {
            // A piece that isn't a bare whole number, such as " 430" with a leading blank or
            // "4.5", stops the fill here; points pushed before it stay in the vector.
            throw TypeMismatchException("\"" + std::string(piece) + "\" in \"" + key +
                                        "\" is not a whole number");
        }
        return static_cast<double>(*number);
    };
    for (int64_t i = 0; i < static_cast<int64_t>(pieces.size()); i += 2) {
        points.push_back(Point{whole(i), whole(i + 1)});
    }
}
