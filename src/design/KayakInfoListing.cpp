/*
 * Turns the record into text in two layouts that share one key order. The order is three text
 * values (Name, DesignNote, Created), then whole numbers, then the two point-list texts, then more
 * whole numbers. TextualizeKD_Label gives one "key<TAB>value" line per key, with line feeds in the
 * note replaced by "<CR>" so that the note stays on its line. TextualizeKD gives only the values,
 * joined by tabs on a single row, and takes the note as it is. The key lists match the values
 * Fill_KD writes, except BowX through SternY, which neither layout includes.
 */
#include <string_view>

#include "design/KayakInfo.h"
#include "platform/core/ErrorHandling.h"

namespace {

// Whole-number keys of the listing between the three leading text lines and the point lists.
// clang-format off
constexpr std::string_view kNumbersBeforeLists[] = {
    "CA_B", "CA_MB", "CA_MS", "CA_S",
    "Length", "Enter", "Leave", "Displacement_cm3", "LocMaxArea",
    "WW_B", "WW_MB", "WW_MS", "WW_S", "MaxWtrWth", "LocMaxWtrWth",
    "SW_B", "SW_MB", "SW_MS", "SW_S", "MaxSeamWth",
    "LocMaxSeamWth", "LocSeamHtLow", "SeamHtBow", "SeamHtLow", "SeamHtStern",
    "SeamAngleDeg", "Draft", "HullStartFlat", "HullEndFlat", "LocMaxDrftBow",
    "LocMaxDrftStern", "HP_B", "HP_MB", "HP_MS", "HP_S"};
// clang-format on

// Whole-number keys after the point lists.
constexpr std::string_view kNumbersAfterLists[] = {
    "SideType",      "SideBezierShallow", "Hollowness",      "DeckType",         "ArchFlatness",
    "ArchSharpness", "DeckBezierShallow", "SideAngleDegree", "BottomAngleDegree"};

// Only '\n' is replaced, so a "\r\n" pair becomes "\r<CR>".
std::string replaceLineFeeds(const std::string& text, std::string_view by) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            result += by;
        } else {
            result += c;
        }
    }
    return result;
}

std::string textLine(std::string_view key, const std::string& value) {
    std::string line(key);
    line += '\t';
    line += value;
    line += '\n';
    return line;
}

}  // namespace

// For the sample record, "Length" gives "Length\t5000\n"; the value is read as a whole number and
// printed in decimal.
std::string KayakInfo::LabelAndValue(const std::string& key) {
    return guarded(where::classMethod("KayakInfo", "LabelAndValue"),
                   [&] { return textLine(key, std::to_string(riValue(key))); });
}

std::string KayakInfo::TextualizeKD_Label() {
    return guarded(where::classMethod("KayakInfo", "TextualizeKD_Label"), [&] {
        std::string note = replaceLineFeeds(rsValue("DesignNote"), "<CR>");
        std::string listing = textLine("Name", rsValue("Name"));
        listing += textLine("DesignNote", note);
        listing += textLine("Created", rsValue("Created"));
        // Each key passes through LabelAndValue, which has its own guarded wrapper.
        for (auto key : kNumbersBeforeLists) {
            listing += LabelAndValue(std::string(key));
        }
        listing += textLine("DeckPts", rsValue("DeckPts"));
        listing += textLine("SeamTiltPts", rsValue("SeamTiltPts"));
        for (auto key : kNumbersAfterLists) {
            listing += LabelAndValue(std::string(key));
        }
        return listing;
    });
}

std::string KayakInfo::TextualizeKD() {
    return guarded(where::classMethod("KayakInfo", "TextualizeKD"), [&] {
        // Name opens the row with no tab before it, and every later value is preceded by one, so
        // the row has one field per key and no trailing tab.
        std::string row = rsValue("Name");
        auto addText = [&](const char* key) { row += '\t' + rsValue(key); };
        auto addNumber = [&](std::string_view key) {
            row += '\t' + std::to_string(riValue(std::string(key)));
        };
        addText("DesignNote");
        addText("Created");
        for (auto key : kNumbersBeforeLists) {
            addNumber(key);
        }
        addText("DeckPts");
        addText("SeamTiltPts");
        for (auto key : kNumbersAfterLists) {
            addNumber(key);
        }
        return row;
    });
}
