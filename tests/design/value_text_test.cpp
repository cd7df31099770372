// How messages give design values: each key with the unit the hull computation reads it in, and
// every figure in one short form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/ValueText.h"

namespace {

// Named quotes the key and puts the value in parentheses, followed by the key's unit where it has
// one. As the rows show, that is mm for heights, widths, locations and CP_ coordinates, degrees
// for angles and cm3 for displacement.
TEST(ValueTextTest, EachKeyIsNamedWithItsUnit) {
    struct Row {
        const char* key;
        double value;
        const char* named;
    };
    const std::vector<Row> rows = {
        {"SeamHtBow", 330, "\"SeamHtBow\" (330 mm)"},
        {"LocMaxWtrWth", 3000, "\"LocMaxWtrWth\" (3000 mm)"},
        {"CP_HullEnterY", 90.6177, "\"CP_HullEnterY\" (90.62 mm)"},
        {"CP_HullSternX", 4971.892, "\"CP_HullSternX\" (4971.89 mm)"},
        {"SeamAngleDeg", -8, "\"SeamAngleDeg\" (-8 degrees)"},
        {"BottomAngleDegree", 0, "\"BottomAngleDegree\" (0 degrees)"},
        {"Displacement_cm3", 130000, "\"Displacement_cm3\" (130000 cm3)"},
        // shape values and kinds have no unit
        {"HP_S", 10.936163711941212, "\"HP_S\" (10.94)"},
        {"WW_MS", 85, "\"WW_MS\" (85)"},
        {"Hollowness", 40, "\"Hollowness\" (40)"},
        {"SideType", 2, "\"SideType\" (2)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ValueText::Named(row.key, row.value), row.named) << row.key;
    }
}

// Number rounds to two decimals with halves away from zero and drops trailing zeros, so 2.5 stays
// 2.5. It writes -0.001 as 0 rather than -0, and writes 1e7 in full.
TEST(ValueTextTest, FiguresHaveAtMostTwoDecimalsAndNoNegativeZero) {
    struct Row {
        double value;
        const char* text;
    };
    const std::vector<Row> rows = {{0.03, "0.03"},           {1.125, "1.13"},  {-1.125, "-1.13"},
                                   {17342.994, "17342.99"},  {2.5, "2.5"},     {-0.001, "0"},
                                   {246039.78, "246039.78"}, {1e7, "10000000"}};
    for (const Row& row : rows) {
        EXPECT_EQ(ValueText::Number(row.value), row.text) << row.value;
    }
    // Amount joins a figure and its unit with one space; an empty unit leaves the figure alone.
    EXPECT_EQ(ValueText::Amount(0.03, "mm"), "0.03 mm");
    EXPECT_EQ(ValueText::Amount(4, ""), "4");
}

}  // namespace
