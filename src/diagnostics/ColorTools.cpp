/*
 * Keeps two process-wide dictionaries from colour names to colours. Each is filled once from a
 * constant table, either by its Fill call or on the first nearest-name search, so callers need no
 * set-up order. A nearest-name search adds up the absolute red, green and blue differences over
 * the entries in table order and stops at the first entry within the tolerance. The table order
 * therefore decides ties, and the "°" names lead the simple table. GetNameRGB_DescString combines
 * the colour's text form, its RGB string and the nearest simple name. resetForTests drops both
 * dictionaries, so the next use fills them again.
 */
#include "diagnostics/ColorTools.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"

namespace {

// A named colour as a packed hex value; full-table entries give only six hex digits, so their
// alpha byte is 0.
struct NamedColour {
    std::string_view name;
    uint32_t argb;  // 0xAARRGGBB, alpha 0 opaque
};

// In the order the table is filled (ascending byte order of the names).
constexpr std::array<NamedColour, 120> kFullTable{{
    {"ALUMINUM187", 0xBBBBBB},
    {"APPLE_SYS_BLUE_DARK", 0x007AFF},
    {"APPLE_SYS_BLUE_LIGHT", 0x0A84FF},
    {"APPLE_SYS_BROWN_DARK", 0xA2845E},
    {"APPLE_SYS_BROWN_LIGHT", 0xAC8E68},
    {"APPLE_SYS_CYAN_DARK", 0x32ADE6},
    {"APPLE_SYS_CYAN_LIGHT", 0x64D2FF},
    {"APPLE_SYS_GRAY", 0x8E8E93},
    {"APPLE_SYS_GREEN_DARK", 0x34C759},
    {"APPLE_SYS_GREEN_LIGHT", 0x30D158},
    {"APPLE_SYS_INDIGO_DARK", 0x5856D6},
    {"APPLE_SYS_INDIGO_LIGHT", 0x5E52E6},
    {"APPLE_SYS_MINT_DARK", 0x00C7BE},
    {"APPLE_SYS_MINT_LIGHT", 0x66D4CF},
    {"APPLE_SYS_ORANGE_DARK", 0xFF9500},
    {"APPLE_SYS_ORANGE_LIGHT", 0xFF9F0A},
    {"APPLE_SYS_PINK_DARK", 0xFF2D55},
    {"APPLE_SYS_PINK_LIGHT", 0xFF375F},
    {"APPLE_SYS_PURPLE_DARK", 0xAF52DE},
    {"APPLE_SYS_PURPLE_LIGHT", 0xBF5AF2},
    {"APPLE_SYS_RED_DARK", 0xFF3B30},
    {"APPLE_SYS_RED_LIGHT", 0xFF453A},
    {"APPLE_SYS_TEAL_DARK", 0x30B0C7},
    {"APPLE_SYS_TEAL_LIGHT", 0x40C8FF},
    {"APPLE_SYS_YELLOW_DARK", 0xFFCC00},
    {"APPLE_SYS_YELLOW_LIGHT", 0xFFD60A},
    {"AQUA", 0x0080FF},
    {"ASPARAGUS", 0x808000},
    {"BANANA", 0xFFFF66},
    {"BLACK", 0x000000},
    {"BLUEBERRY", 0x0000FF},
    {"BLUE_FAINT_GRAY", 0xC0C0FF},
    {"BLUE_LIGHT", 0xEDF3FE},
    {"BUBBLEGUM", 0xFF66FF},
    {"CANTALOUPE", 0xFFCC66},
    {"CARNATION", 0xFF6FCF},
    {"CAYENNE", 0x941100},
    {"CLOVER", 0x008000},
    {"CLOVER_LIGHT", 0x8FC387},
    {"CONTOUR_01", 0x000080},
    {"CONTOUR_02", 0x0000FF},
    {"CONTOUR_03", 0x4040FF},
    {"CONTOUR_04", 0x40C0DF},
    {"CONTOUR_05", 0x00FFFF},
    {"CONTOUR_06", 0x00C060},
    {"CONTOUR_07", 0xC0FF00},
    {"CONTOUR_08", 0xFFDF00},
    {"CONTOUR_09", 0xFF9600},
    {"CONTOUR_10", 0xFF6000},
    {"CONTOUR_11", 0xFF0000},
    {"CONTOUR_12", 0x800000},
    {"EGGPLANT", 0x400080},
    {"FERN", 0x408000},
    {"FLORA", 0x66FF66},
    {"GOLDEN", 0xE6C800},
    {"GRAPE", 0x8000FF},
    {"GRAY070", 0x464646},
    {"GRAY095", 0x5F5F5F},
    {"GRAY115", 0x737373},
    {"GRAY128", 0x808080},
    {"GRAY200", 0xC8C8C8},
    {"GRAY210", 0xD2D2D2},
    {"GRAY220", 0xDCDCDC},
    {"GRAY225", 0xE1E1E1},
    {"GRAY240", 0xF0F0F0},
    {"GRAY246PelkWindowBackground", 0xF6F6F6},
    {"GREEN_128", 0x007F00},
    {"GREEN_FAINT", 0xF0FFF0},
    {"HONEYDEW", 0xCCFF66},
    {"ICE", 0x66FFFF},
    {"IRON76", 0x4C4C4C},
    {"LAVENDER", 0xCC66FF},
    {"LEAD25", 0x191919},
    {"LEMON", 0xFFFF00},
    {"LICORICE", 0x000000},
    {"LIME", 0x80FF00},
    {"MAGENTA", 0xFF00FF},
    {"MAGNESIUM179", 0xB3B3B3},
    {"MARASCHINO", 0xFF0000},
    {"MAROON", 0x800040},
    {"MERCURY230", 0xE6E6E6},
    {"MIDNIGHT", 0x000080},
    {"MOCHA", 0x804000},
    {"MOSS", 0x008040},
    {"NICKEL128", 0x808080},
    {"OCEAN", 0x004080},
    {"ORCHID", 0x6666FF},
    {"PINK_GREY", 0xC3686C},
    {"PLUM", 0x800080},
    {"RED_FAINT_GRAY", 0xFFC0C0},
    {"SALMON", 0xFF6666},
    {"SEAFOAM", 0x00FF80},
    {"SILVER214", 0xD6D6D6},
    {"SKY", 0x66CCFF},
    {"SNOW", 0xFFFFFF},
    {"SPINTHRIFT", 0x66FFCC},
    {"SPRING", 0x00FF00},
    {"STEEL102", 0x666666},
    {"STRAWBERRY", 0xFF0080},
    {"TANGERINE", 0xFF8000},
    {"TEAL", 0x008080},
    {"TIN127", 0x7F7F7F},
    {"TUNGSTEN51", 0x333333},
    {"TURQUOISE", 0x00FFFF},
    {"WATER", 0xE8EFFF},
    {"WD_FRIDAY", 0x61E9EE},
    {"WD_MONDAY", 0x61E9EE},
    {"WD_SATURDAY", 0xFFFF00},
    {"WD_SUNDAY", 0xFFDD00},
    {"WD_THURSDAY", 0x14DCE1},
    {"WD_TUESDAY", 0x14DCE1},
    {"WD_WEDNESDAY", 0x5CB5E6},
    {"WEEKEND_YELLOW", 0xEFEFD6},
    {"WHITE", 0xFFFFFF},
    {"YELLOW_DIRTY", 0xF4BC00},
    {"YELLOW_FAINT", 0xFFFFF5},
    {"YELLOW_GREEN_DIRTY", 0x8DA901},
    {"YELLOW_LIGHT", 0xFFFFF0},
    {"YELLOW_SLIGHTLY_DIRTY", 0xE4CE39},
    {"YELLOW_VERY_DIRTY", 0xBDC002},
}};

// In the order the table is filled: the sixteen "°" names first, so that each wins the ties of
// its colour.
constexpr std::array<NamedColour, 106> kSimpleTable{{
    {"°BLACK", 0x00000000},
    {"°BLUE", 0x000000FF},
    {"°BROWN", 0x00996633},
    {"°CLEAR", 0xFF000000},
    {"°CYAN", 0x0000FFFF},
    {"°DARK_GRAY", 0x00555555},
    {"°GRAY", 0x00808080},
    {"°GREEN", 0x0000FF00},
    {"°LIGHT_GRAY", 0x00AAAAAA},
    {"°MAGENTA", 0x00FF00FF},
    {"°ORANGE", 0x00FF8000},
    {"°PURPLE", 0x00800080},
    {"°RED", 0x00FF0000},
    {"°TEAL", 0x00008080},
    {"°WHITE", 0x00FFFFFF},
    {"°YELLOW", 0x00FFFF00},
    {"APPLE_SYS_BLUE_DARK", 0x00007AFF},
    {"APPLE_SYS_BLUE_LIGHT", 0x000A84FF},
    {"APPLE_SYS_BROWN_DARK", 0x00A2845E},
    {"APPLE_SYS_BROWN_LIGHT", 0x00AC8E68},
    {"APPLE_SYS_CYAN_DARK", 0x0032ADE6},
    {"APPLE_SYS_CYAN_LIGHT", 0x0064D2FF},
    {"APPLE_SYS_GRAY", 0x008E8E93},
    {"APPLE_SYS_GREEN_DARK", 0x0034C759},
    {"APPLE_SYS_GREEN_LIGHT", 0x0030D158},
    {"APPLE_SYS_INDIGO_DARK", 0x005856D6},
    {"APPLE_SYS_INDIGO_LIGHT", 0x005E52E6},
    {"APPLE_SYS_MINT_DARK", 0x0000C7BE},
    {"APPLE_SYS_MINT_LIGHT", 0x0066D4CF},
    {"APPLE_SYS_ORANGE_DARK", 0x00FF9500},
    {"APPLE_SYS_ORANGE_LIGHT", 0x00FF9F0A},
    {"APPLE_SYS_PINK_DARK", 0x00FF2D55},
    {"APPLE_SYS_PINK_LIGHT", 0x00FF375F},
    {"APPLE_SYS_PURPLE_DARK", 0x00AF52DE},
    {"APPLE_SYS_PURPLE_LIGHT", 0x00BF5AF2},
    {"APPLE_SYS_RED_DARK", 0x00FF3B30},
    {"APPLE_SYS_RED_LIGHT", 0x00FF453A},
    {"APPLE_SYS_TEAL_DARK", 0x0030B0C7},
    {"APPLE_SYS_TEAL_LIGHT", 0x0040C8FF},
    {"APPLE_SYS_YELLOW_DARK", 0x00FFCC00},
    {"APPLE_SYS_YELLOW_LIGHT", 0x00FFD60A},
    {"ALUMINUM187", 0x00BBBBBB},
    {"AQUA", 0x000080FF},
    {"ASPARAGUS", 0x00808000},
    {"BANANA", 0x00FFFF66},
    {"BLACK", 0x00000000},
    {"BLUEBERRY", 0x000000FF},
    {"BLUE_FAINT_GRAY", 0x00C0C0FF},
    {"BLUE_LIGHT", 0x00EDF3FE},
    {"BUBBLEGUM", 0x00FF66FF},
    {"CANTALOUPE", 0x00FFCC66},
    {"CARNATION", 0x00FF6FCF},
    {"CAYENNE", 0x00941100},
    {"CLOVER", 0x00008000},
    {"CLOVER_LIGHT", 0x008FC387},
    {"EGGPLANT", 0x00400080},
    {"FERN", 0x00408000},
    {"FLORA", 0x0066FF66},
    {"GOLDEN", 0x00E6C800},
    {"GRAPE", 0x008000FF},
    {"GREEN_128", 0x00007F00},
    {"HONEYDEW", 0x00CCFF66},
    {"ICE", 0x0066FFFF},
    {"IRON76", 0x004C4C4C},
    {"LAVENDER", 0x00CC66FF},
    {"LEAD25", 0x00191919},
    {"LEMON", 0x00FFFF00},
    {"LICORICE", 0x00000000},
    {"LIME", 0x0080FF00},
    {"MAGENTA", 0x00FF00FF},
    {"MAGNESIUM179", 0x00B3B3B3},
    {"MARASCHINO", 0x00FF0000},
    {"MAROON", 0x00800040},
    {"MERCURY230", 0x00E6E6E6},
    {"MIDNIGHT", 0x00000080},
    {"MOCHA", 0x00804000},
    {"MOSS", 0x00008040},
    {"NICKEL128", 0x00808080},
    {"OCEAN", 0x00004080},
    {"ORCHID", 0x006666FF},
    {"PLUM", 0x00800080},
    {"SALMON", 0x00FF6666},
    {"SEAFOAM", 0x0000FF80},
    {"SILVER214", 0x00D6D6D6},
    {"SKY", 0x0066CCFF},
    {"SNOW", 0x00FFFFFF},
    {"SPINTHRIFT", 0x0066FFCC},
    {"SPRING", 0x0000FF00},
    {"STEEL102", 0x00666666},
    {"STRAWBERRY", 0x00FF0080},
    {"TANGERINE", 0x00FF8000},
    {"TEAL", 0x00008080},
    {"TIN127", 0x007F7F7F},
    {"TUNGSTEN51", 0x00333333},
    {"TURQUOISE", 0x0000FFFF},
    {"WATER", 0x00E8EFFF},
    {"WHITE", 0x00FFFFFF},
    {"GRAY070", 0x00464646},
    {"GRAY095", 0x005F5F5F},
    {"GRAY115", 0x00737373},
    {"GRAY128", 0x00808080},
    {"GRAY200", 0x00C8C8C8},
    {"GRAY210", 0x00D2D2D2},
    {"GRAY220", 0x00DCDCDC},
    {"GRAY225", 0x00E1E1E1},
    {"GRAY240", 0x00F0F0F0},
}};

// The two tables live here; each holds no dictionary until its first fill.
std::unique_ptr<Dictionary> kColorTable;
// Holds the simple table's dictionary; it is null until Fill_AppleSimpleColor or the first
// simple-name search, and again after resetForTests.
std::unique_ptr<Dictionary> simpleTable;

constexpr std::string_view kModule = "ColorTools";
// Marks the sixteen leading simple names; a description omits its second bullet before these
// names.
constexpr std::string_view kDegree = "\xC2\xB0";      // "°"
constexpr std::string_view kBullet = "\xE2\x80\xA2";  // "•"

// Fills only a null slot, so a second Fill call costs nothing and the entries already set are
// kept.
template <std::size_t N>
void fill(std::unique_ptr<Dictionary>& table, const std::array<NamedColour, N>& entries) {
    if (table) {
        return;
    }
    // Stored before the first entry, so that a fill cut short is not repeated.
    table = std::make_unique<Dictionary>();
    for (const NamedColour& entry : entries) {
        // The names are converted to Value keys in array order, which is the order nearestName
        // later visits.
        table->Set(Value(std::string(entry.name)), Value(Color::fromHex(entry.argb)));
    }
}

// Alpha is ignored; (10,20,30) against (12,18,30) gives 2 + 2 + 0 = 4.
int channelDistance(const Color& a, const Color& b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

// Walks the entries in insertion order and keeps the nearest so far; the strict "<" leaves the
// earlier entry as the winner on equal distance. "BLACK" therefore beats "LICORICE" in the full
// table. "°BLACK" and "°CLEAR" differ only in their alpha byte, so they tie, and "°BLACK" wins.
std::string nearestName(const Dictionary& table, const Color& colour, int64_t tolerance) {
    // A negative tolerance is clamped to 0, so then only an exact match ends the walk early.
    const int64_t limit = std::max<int64_t>(0, tolerance);
    // Any entry nearer than 1000 becomes the first candidate; an empty table gives "".
    int64_t best = 1000;
    std::string bestName;
    for (const auto& [key, value] : table.Entries()) {
        const int distance = channelDistance(colour, value.toColor());
        if (distance < best) {
            best = distance;
            bestName = key.toString();
            // Returns at the first entry within the limit, not at the nearest: with tolerance 10
            // and entries at 30, 8 and 0 in that order, the entry at 8 is returned.
            if (best <= limit) {
                return bestName;
            }
        }
    }
    return bestName;
}

}  // namespace

namespace ColorTools {

// A non-owning pointer that is null before the first fill; resetForTests destroys the dictionary
// it points to.
const Dictionary* dK_Color() {
    return kColorTable.get();
}
const Dictionary* dAppleSimple_Color() {
    return simpleTable.get();
}

void Fill_K_Color() {
    guarded(where::moduleMethod(kModule, "Fill_K_Color"), [] { fill(kColorTable, kFullTable); });
}

void Fill_AppleSimpleColor() {
    guarded(where::moduleMethod(kModule, "Fill_AppleSimpleColor"),
            [] { fill(simpleTable, kSimpleTable); });
}

std::string NameCloseK_Color(const Color& colour, int64_t tolerance) {
    return guarded(where::moduleMethod(kModule, "NameCloseK_Color"), [&] {
        // Fills lazily, so a search works without an earlier Fill_K_Color call.
        if (!kColorTable) {
            Fill_K_Color();
        }
        return nearestName(checked::deref(kColorTable), colour, tolerance);
    });
}

std::string NameCloseAppleSimple(const Color& colour, int64_t tolerance) {
    return guarded(where::moduleMethod(kModule, "NameCloseAppleSimple"), [&] {
        if (!simpleTable) {
            Fill_AppleSimpleColor();
        }
        return nearestName(checked::deref(simpleTable), colour, tolerance);
    });
}

std::string GetRGB_String(const Color& colour, const std::string& separator) {
    return guarded(where::moduleMethod(kModule, "GetRGB_String"), [&] {
        // Format "000" pads each channel to three digits: 20 becomes "020".
        return formatNumber(colour.red, "000") + separator + formatNumber(colour.green, "000") +
               separator + formatNumber(colour.blue, "000");
    });
}

std::string GetNameRGB_DescString(const Color& colour, ColorCollection collection) {
    return guarded(where::moduleMethod(kModule, "GetNameRGB_DescString"), [&] {
        std::string text = colour.toText();
        if (collection != ColorCollection::AppleSimple) {
            return text;
        }
        // Keeps the last six characters of the text form; a text of six or fewer characters is
        // kept whole.
        std::string description = text.size() > 6 ? text.substr(text.size() - 6) : text;
        description += kBullet;
        description += GetRGB_String(colour, ",");
        // Tolerance 0 returns early only on an exact match; otherwise the nearest name is
        // returned, with the earliest name winning ties.
        const std::string name = NameCloseAppleSimple(colour, 0);
        // A "°" name follows the RGB text directly ("…,r,g,b°NAME"), while any other name, or an
        // empty one, comes after a second bullet.
        if (!name.starts_with(kDegree)) {
            description += kBullet;
        }
        return description + name;
    });
}

void resetForTests() {
    // Pointers obtained earlier from dK_Color or dAppleSimple_Color point to destroyed
    // dictionaries after this.
    kColorTable.reset();
    simpleTable.reset();
}

}  // namespace ColorTools
