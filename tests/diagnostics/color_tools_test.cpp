/*
 * Checks ColorTools' two colour name tables and the lookups built on them. The full table of 120
 * names and the simple table of 106 are static. Each is created only when first needed and filled
 * only once. A name search returns the entry nearest a colour, stopping at the first entry within
 * the tolerance. GetRGB_String writes a colour's channels, and GetNameRGB_DescString combines hex,
 * channels and the nearest simple name. The tables persist between calls, so the fixture calls
 * resetForTests before and after each test so each starts with neither table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diagnostics/ColorTools.h"

namespace {

using ColorTools::ColorCollection;

class ColorToolsTest : public ::testing::Test {
  protected:
    void SetUp() override { ColorTools::resetForTests(); }
    void TearDown() override { ColorTools::resetForTests(); }

    // Copies a table's keys as texts in the table's own order, so tests can check sorting and
    // positions.
    static std::vector<std::string> names(const Dictionary& table) {
        std::vector<std::string> out;
        for (const Value& key : table.Keys()) {
            out.push_back(key.toString());
        }
        return out;
    }
};

TEST_F(ColorToolsTest, TheFullTableIsFilledOnFirstUseInNameOrder) {
    // No table exists until a search asks for one.
    EXPECT_EQ(ColorTools::dK_Color(), nullptr);
    ColorTools::NameCloseK_Color(Colors::Red, 0);
    const Dictionary* table = ColorTools::dK_Color();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Count(), 120u);  // 120 distinct names
    const auto keys = names(*table);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(keys.front(), "ALUMINUM187");
    EXPECT_EQ(keys[65], "GRAY246PelkWindowBackground");
    EXPECT_EQ(keys.back(), "YELLOW_VERY_DIRTY");
    EXPECT_EQ(table->Value("CAYENNE").toColor(), Color::fromHex(0x00941100));
    EXPECT_EQ(table->Value("WD_WEDNESDAY").toColor(), Color::fromHex(0x005CB5E6));

    // Filling again keeps the same table object and the same count.
    ColorTools::Fill_K_Color();  // a second fill changes nothing
    EXPECT_EQ(ColorTools::dK_Color(), table);
    EXPECT_EQ(table->Count(), 120u);
}

TEST_F(ColorToolsTest, NearestFullNames) {
    struct Case {
        uint32_t argb;
        int64_t tolerance;
        const char* name;
    };
    // Each case is an ARGB colour, a tolerance and the expected name; with tolerance 765 or 10000,
    // red already lies within reach of the first entry walked.
    const Case cases[] = {
        {0x00BBBBBB, 0, "ALUMINUM187"},
        {0x00BBBBBC, 0, "ALUMINUM187"},  // distance 1; MAGNESIUM179 lies at 25
        {0x00123456, 0, "TUNGSTEN51"},   // no exact match: distance 69, OCEAN at 72
        {0xFF000000, 0, "BLACK"},        // alpha is ignored
        {0x80FFFFFF, 0, "SNOW"},
        {0x00808081, 0, "GRAY128"},      // one off both GRAY128 and NICKEL128
        {0x00123456, -5, "TUNGSTEN51"},  // a negative tolerance acts as 0
        {0x00FF0000, 765, "ALUMINUM187"},
        {0x00FF0000, 10000, "ALUMINUM187"},
        // Within the tolerance the first entry walked wins, though BLUEBERRY is nearer.
        {0x000000F0, 200, "APPLE_SYS_BLUE_DARK"},
        {0x000000F0, 0, "BLUEBERRY"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorTools::NameCloseK_Color(Color::fromHex(c.argb), c.tolerance), c.name)
            << std::hex << c.argb << " tolerance " << std::dec << c.tolerance;
    }
}

TEST_F(ColorToolsTest, ColoursWithTwoNamesGetTheFirstAdded) {
    // Where one colour is stored under two names, the search returns the name added first.
    const std::pair<uint32_t, const char*> pairs[] = {
        {0x000000, "BLACK"},      {0x000080, "CONTOUR_01"},  {0x0000FF, "BLUEBERRY"},
        {0x00FFFF, "CONTOUR_05"}, {0x14DCE1, "WD_THURSDAY"}, {0x61E9EE, "WD_FRIDAY"},
        {0x808080, "GRAY128"},    {0xFF0000, "CONTOUR_11"},  {0xFFFF00, "LEMON"},
        {0xFFFFFF, "SNOW"},
    };
    for (const auto& [rgb, name] : pairs) {
        EXPECT_EQ(ColorTools::NameCloseK_Color(Color::fromHex(rgb), 0), name);
    }
}

TEST_F(ColorToolsTest, RgbTextHasThreeDigitsPerChannel) {
    const Color teal = Color::fromHex(0x0014DCE1);
    // Each channel is three decimal digits with leading zeros, joined by the given separator,
    // which may be empty or several characters; alpha is left out.
    EXPECT_EQ(ColorTools::GetRGB_String(teal, ","), "020,220,225");
    EXPECT_EQ(ColorTools::GetRGB_String(teal, ""), "020220225");
    EXPECT_EQ(ColorTools::GetRGB_String(Color::fromHex(0x80FFFFFF), ","), "255,255,255");
    EXPECT_EQ(ColorTools::GetRGB_String(Colors::Black, " | "), "000 | 000 | 000");
}

TEST_F(ColorToolsTest, TheSimpleTableIsFilledOnlyByASearch) {
    EXPECT_EQ(ColorTools::dAppleSimple_Color(), nullptr);
    // A description for a collection that is not AppleSimple does no search, so the simple table
    // stays absent.
    ColorTools::GetNameRGB_DescString(Colors::Red, static_cast<ColorCollection>(1));
    EXPECT_EQ(ColorTools::dAppleSimple_Color(), nullptr);

    ColorTools::NameCloseAppleSimple(Colors::Red, 0);
    const Dictionary* table = ColorTools::dAppleSimple_Color();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Count(), 106u);
    const auto keys = names(*table);
    // The table opens with degree-sign names, °BLACK first and °YELLOW at 15, and plain names
    // start at 16.
    EXPECT_EQ(keys.front(), "°BLACK");
    EXPECT_EQ(keys[15], "°YELLOW");
    EXPECT_EQ(keys[16], "APPLE_SYS_BLUE_DARK");
    EXPECT_EQ(keys.back(), "GRAY240");
    EXPECT_EQ(table->Value("°CLEAR").toColor(), Color::fromHex(0xFF000000));
    // Filling the simple table leaves the full table absent.
    EXPECT_EQ(ColorTools::dK_Color(), nullptr);  // the full table is not touched

    ColorTools::Fill_AppleSimpleColor();
    EXPECT_EQ(ColorTools::dAppleSimple_Color(), table);
    EXPECT_EQ(table->Count(), 106u);
}

TEST_F(ColorToolsTest, SimpleNamesWithoutDegreeSignMatchTheFullTable) {
    ColorTools::Fill_K_Color();
    ColorTools::Fill_AppleSimpleColor();
    const Dictionary& full = *ColorTools::dK_Color();
    // Counts the names without a degree sign; each must exist in the full table with the same
    // colour.
    int plain = 0;
    for (const auto& [key, colour] : ColorTools::dAppleSimple_Color()->Entries()) {
        const std::string name = key.toString();
        if (name.starts_with("°")) {
            continue;
        }
        ++plain;
        ASSERT_TRUE(full.HasKey(key)) << name;
        EXPECT_EQ(full.Value(key).toColor(), colour.toColor()) << name;
    }
    // 90 plain names out of 106 leaves 16 degree-sign names.
    EXPECT_EQ(plain, 90);
}

TEST_F(ColorToolsTest, NearestSimpleNames) {
    struct Case {
        uint32_t argb;
        int64_t tolerance;
        const char* name;
    };
    // Black gives °BLACK with alpha FF or 00; a tolerance of -1 acts as 0, and 765 accepts the
    // first entry, °BLACK, even for a brown.
    const Case cases[] = {
        {0x00996633, 0, "°BROWN"},  {0x00941100, 0, "CAYENNE"},  {0xFF000000, 0, "°BLACK"},
        {0x00000000, 0, "°BLACK"},  {0x00808080, 0, "°GRAY"},    {0x00FFFFFF, 0, "°WHITE"},
        {0x00996633, -1, "°BROWN"}, {0x00996633, 765, "°BLACK"}, {0x00FF0001, 0, "°RED"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorTools::NameCloseAppleSimple(Color::fromHex(c.argb), c.tolerance), c.name)
            << std::hex << c.argb;
    }
}

TEST_F(ColorToolsTest, Descriptions) {
    const auto simple = ColorCollection::AppleSimple;
    // A name with a degree sign follows the RGB text directly; any other after a second bullet.
    EXPECT_EQ(ColorTools::GetNameRGB_DescString(Color::fromHex(0x00996633), simple),
              "996633•153,102,051°BROWN");
    EXPECT_EQ(ColorTools::GetNameRGB_DescString(Color::fromHex(0x00941100), simple),
              "941100•148,017,000•CAYENNE");
    // A plain name from the simple search follows a second bullet, and alpha is left out of both
    // the hex and the channels.
    EXPECT_EQ(ColorTools::GetNameRGB_DescString(Color::fromHex(0x80123456), simple),
              "123456•018,052,086•TUNGSTEN51");
    // Any collection value other than AppleSimple, including 0 and out-of-range ones, gives only
    // "&h" and the colour's eight hex digits, alpha included.
    for (int64_t other : {0, 1, 3, -1, 99}) {
        EXPECT_EQ(ColorTools::GetNameRGB_DescString(Color::fromHex(0x00996633),
                                                    static_cast<ColorCollection>(other)),
                  "&h00996633");
    }
}

}  // namespace
