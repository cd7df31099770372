// Feet-and-inches texts of the location specifier, from the worked examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/location/UnitDisplay.h"

namespace {

const std::string kInch = "\u2033\u2009";       // double prime, thin space
const std::string kFootThen = "\u2032\u2009 ";  // prime, thin space, space
const std::string kWholeFeet = "' ";            // apostrophe, space

// One worked example: a signed length in millimetres and the exact text FeetInch must give for it.
struct Row {
    int64_t mm;
    std::string expected;
};

TEST(FeetInchTest, WorkedExamples) {
    // Below 1500 mm the text is inches alone, with two decimals under 30 mm and one from 30 mm,
    // while negatives keep two decimals. From 1500 mm, feet and inches are rounded together: 1520
    // mm is 59.84 in, or 4 ft 11.84 in, whose inches round to 12 and carry into whole feet,
    // written as 5 and an apostrophe.
    const std::vector<Row> rows = {
        {0, ""},
        {1, "0.04" + kInch},
        {10, "0.39" + kInch},
        {29, "1.14" + kInch},
        {30, "1.2" + kInch},
        {100, "3.9" + kInch},
        {1499, "59.0" + kInch},
        {1500, "4" + kFootThen + "11" + kInch},
        {1520, "5" + kWholeFeet},
        {1830, "6" + kWholeFeet},
        {3000, "9" + kFootThen + "10" + kInch},
        {5000, "16" + kFootThen + "5" + kInch},
        {5200, "17" + kFootThen + "1" + kInch},
        {-10, "-0.39" + kInch},
        {-1500, "-59.06" + kInch},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(UnitDisplay::FeetInch(r.mm), r.expected) << r.mm << " mm";
    }
}

// Every seventh millimetre from 1500 to 20000: a text with a prime must carry an inch figure of 1
// to 11, since 0 and 12 round into whole feet.
TEST(FeetInchTest, InchFiguresOfTheFeetFormRunFrom1To11) {
    for (int64_t mm = 1500; mm <= 20000; mm += 7) {
        const std::string text = UnitDisplay::FeetInch(mm);
        const std::size_t prime = text.find("\u2032");
        if (prime == std::string::npos) {
            EXPECT_EQ(text.substr(text.size() - 2), kWholeFeet) << mm;
            continue;
        }
        // kFootThen.size() counts the UTF-8 bytes of prime, thin space and space; stoi stops at
        // the double prime.
        const std::string inches = text.substr(prime + kFootThen.size());
        const int figure = std::stoi(inches);
        EXPECT_GE(figure, 1) << mm;
        EXPECT_LE(figure, 11) << mm;
    }
}

TEST(FeetInchTest, EveryTextEndsInASpace) {
    // Short, boundary and large lengths alike give a non-empty text ending in a space or a thin
    // space.
    for (int64_t mm : {1, 29, 30, 1499, 1500, 1520, 123456}) {
        const std::string text = UnitDisplay::FeetInch(mm);
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(text.ends_with(" ") || text.ends_with("\u2009")) << mm;
    }
}

}  // namespace
