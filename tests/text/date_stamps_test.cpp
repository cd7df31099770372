/*
 * Checks the date-stamp texts of RtrnDateString against the test services' settable clock: each
 * numbered style at the fixed instant, leading zeros, rounding of fraction fields, the base-36
 * time, the advancing letter pair, the time of day and the month-first layout. The fixture resets
 * the letter pair after installing fresh services, so every test starts from the first pair. at()
 * replaces the whole clock, so a test sets it before the stamps it checks.
 */
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"
#include "text/RtrnDateString.h"

namespace {

class DateStampTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RtrnDateString::ResetLetterPair();
    }
    void at(int year, int month, int day, int hour, int minute, int second, int64_t ns) {
        svc().clock = {year, month, day, hour, minute, second, ns};
    }
};

struct StyleCase {
    int64_t style;
    std::string expected;
};

// The fixed clock of the test services: 2025-03-07 09:05:04.123456789.
TEST_F(DateStampTest, EveryStyleAtTheFixedInstant) {
    // Style 7 is left to the letter-pair test because it advances shared state. The fraction
    // styles round the fixed 123,456,789 ns: 1235 in style 16 and 123457 in style 18, while style
    // 19 shows all nine digits. Styles 0, 23, -1 and INT64_MAX all fall back to the same text as
    // style 4.
    const std::vector<StyleCase> cases = {
        {1, "250307"},
        {2, "250307_09"},
        {3, "250307_0905"},
        {4, "250307_090504"},
        {5, "2503070905"},
        {6, "2025.03.07"},
        {8, "03/07/2025 09:05"},
        {9, "03/07/2025 09:05:04"},
        {10, "2025-03-07 09:05"},
        {11, "2025-03-07 09:05:04"},
        {12, "20250307_090504"},
        {13, "250307_090504_1"},
        {14, "250307_090504_12"},
        {15, "250307_090504_123"},
        {16, "250307_090504_1235"},
        {17, "250307_090504_12346"},
        {18, "250307_090504_123457"},
        {19, "250307_090504_123456789"},
        {20, "250307_0jgynv"},
        {21, "090504"},
        {22, "090504_123"},
        {0, "250307_090504"},
        {23, "250307_090504"},
        {-1, "250307_090504"},
        {INT64_MAX, "250307_090504"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtrnDateString::AlphaDateTime(c.style), c.expected) << "style " << c.style;
    }
}

TEST_F(DateStampTest, FieldsBelowTenCarryALeadingZeroAndTheYearKeepsTwoDigits) {
    // Two-digit years keep the last two digits, so 2005 gives 05 and 2100 gives 00, while styles 6
    // and 11 print all four.
    at(2005, 1, 2, 0, 3, 9, 0);
    EXPECT_EQ(RtrnDateString::AlphaDateTime(11), "2005-01-02 00:03:09");
    EXPECT_EQ(RtrnDateString::AlphaDateTime(4), "050102_000309");
    at(2100, 12, 31, 23, 59, 58, 0);
    EXPECT_EQ(RtrnDateString::AlphaDateTime(4), "001231_235958");
    EXPECT_EQ(RtrnDateString::AlphaDateTime(6), "2100.12.31");
}

struct FractionCase {
    int64_t nanoseconds;
    int64_t style;
    std::string expected;
};

// Fractions are rounded to the field's unit; a value that would round up to the next second is
// truncated instead, so the field keeps its width and the seconds never change.
TEST_F(DateStampTest, FractionFieldsRoundButNeverOverflowTheirWidth) {
    // Style 13 shows 960,000,000 ns as 9 because rounding would give 10 tenths, which needs a
    // second digit. Likewise style 15 shows 999,600,000 ns as 999, not 1000.
    const std::vector<FractionCase> cases = {
        {70'000'000, 14, "250307_090504_07"},
        {123'500'000, 15, "250307_090504_124"},  // exact half: away from zero
        {123'499'999, 15, "250307_090504_123"},
        {999'600'000, 15, "250307_090504_999"},
        {999'499'999, 15, "250307_090504_999"},
        {960'000'000, 13, "250307_090504_9"},
        {949'999'999, 13, "250307_090504_9"},
        {999'999'999, 19, "250307_090504_999999999"},
        {999'999'999, 18, "250307_090504_999999"},
        {999'960'000, 16, "250307_090504_9999"},
        {0, 17, "250307_090504_00000"},
        {5'000, 18, "250307_090504_000005"},
        {999'999'999, 22, "090504_999"},
    };
    for (const auto& c : cases) {
        at(2025, 3, 7, 9, 5, 4, c.nanoseconds);
        EXPECT_EQ(RtrnDateString::AlphaDateTime(c.style), c.expected)
            << c.nanoseconds << " ns, style " << c.style;
    }
}

// Unlike the fraction fields, style 20 drops its milliseconds rather than rounding them. Its
// encoded time stays six characters, zero-padded at midnight.
TEST_F(DateStampTest, Base36TimeTruncatesItsMilliseconds) {
    at(2025, 3, 7, 0, 0, 0, 0);
    EXPECT_EQ(RtrnDateString::AlphaDateTime(20), "250307_000000");
    at(2025, 3, 7, 23, 59, 59, 999'999'999);
    EXPECT_EQ(RtrnDateString::AlphaDateTime(20), "250307_1ffunz");
    // 123,999,999 ns count as 123 ms here and as 124 in style 15.
    at(2025, 3, 7, 0, 0, 0, 123'999'999);
    EXPECT_EQ(RtrnDateString::AlphaDateTime(20), "250307_00003f");
    EXPECT_EQ(RtrnDateString::AlphaDateTime(15), "250307_000000_124");
}

TEST_F(DateStampTest, LetterPairRunsAaToZzAndStartsOver) {
    std::vector<std::string> stamps;
    // 678 stamps cover all 26 × 26 = 676 pairs once and two more, which checks the wrap from Zz
    // back to Aa.
    for (int i = 0; i < 678; ++i) {
        stamps.push_back(RtrnDateString::AlphaDateTime(7));
        RtrnDateString::AlphaDateTime(4);  // other styles do not advance the pair
    }
    EXPECT_EQ(stamps[0], "250307_090504Aa_");
    EXPECT_EQ(stamps[1], "250307_090504Ab_");
    EXPECT_EQ(stamps[25], "250307_090504Az_");
    EXPECT_EQ(stamps[26], "250307_090504Ba_");
    EXPECT_EQ(stamps[675], "250307_090504Zz_");
    EXPECT_EQ(stamps[676], "250307_090504Aa_");
    EXPECT_EQ(stamps[677], "250307_090504Ab_");
}

struct TimeOfDayCase {
    int64_t style;
    bool colons;
    std::string expected;
};

TEST_F(DateStampTest, TimeOfDayInEveryStyle) {
    // rsAlphaTime numbers its styles apart from AlphaDateTime: 10 gives nine fraction digits, 11
    // six and 12 three. Colons go only between hour, minute and second, never before the fraction.
    // Unknown styles 0 and 99 give the seconds layout.
    const std::vector<TimeOfDayCase> cases = {
        {2, false, "09"},
        {2, true, "09"},
        {3, false, "0905"},
        {3, true, "09:05"},
        {4, false, "090504"},
        {4, true, "09:05:04"},
        {10, false, "090504_123456789"},
        {10, true, "09:05:04_123456789"},
        {11, false, "090504_123457"},
        {11, true, "09:05:04_123457"},
        {12, false, "090504_123"},
        {12, true, "09:05:04_123"},
        {0, false, "090504"},
        {99, true, "09:05:04"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtrnDateString::rsAlphaTime(c.style, c.colons), c.expected)
            << "style " << c.style << (c.colons ? " with colons" : "");
    }
}

TEST_F(DateStampTest, MonthFirstLayoutHasTwoSpacesAndNoSeconds) {
    // The year is cut to two digits, two spaces part date and time, and 59.999999999 s is not
    // rounded up into the next minute.
    EXPECT_EQ(RtrnDateString::rsNowMoDyYrHrMn(), "03/07/25  09:05");
    at(2031, 11, 30, 0, 0, 59, 999'999'999);
    EXPECT_EQ(RtrnDateString::rsNowMoDyYrHrMn(), "11/30/31  00:00");
}

}  // namespace
