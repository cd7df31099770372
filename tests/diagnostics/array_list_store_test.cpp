/*
 * Checks the staging store behind the list box window. ColFillDou formats a vector of doubles into
 * one of four string columns and sets that column's heading. ShowListBoxWindow records title and
 * info, calls the showWindow hook if one is set, then empties every column and heading. Columns,
 * headings, title, info and hook are shared namespace state, so the fixture calls Reset before and
 * after each test to keep tests apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/ListBoxDisplayArrays.h"
#include "support/TestEnvironment.h"

namespace {

namespace LB = ListBoxDisplayArrays;
using Texts = std::vector<std::string>;

class ArrayListStore : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LB::Reset();
    }
    void TearDown() override {
        LB::Reset();
        ServicesTest::TearDown();
    }
};

// Values 0 to n-1, so the text of the last value kept tells how many were kept.
std::vector<double> counting(int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(i);
    }
    return v;
}

TEST_F(ArrayListStore, FillsAColumnWithFormattedValuesAndItsHeading) {
    // The format gives four decimals, so 2.123456 rounds to 2.1235; only column 2 is touched.
    LB::ColFillDou(std::vector<double>{1, -0.5, 0, 2.123456}, 2, "ar2", "0.0000");
    EXPECT_EQ(LB::strCol2, (Texts{"1.0000", "-0.5000", "0.0000", "2.1235"}));
    EXPECT_EQ(LB::head2, "ar2");
    EXPECT_TRUE(LB::strCol1.empty());
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(ArrayListStore, AnEmptyArrayStagesAnEmptyColumnWithItsHeading) {
    LB::ColFillDou(std::vector<double>{}, 3, "ar3", "0.0000");
    EXPECT_TRUE(LB::strCol3.empty());
    EXPECT_EQ(LB::head3, "ar3");
}

TEST_F(ArrayListStore, KeepsAtMostTheFirstThousandValues) {
    // Each case is the count passed and the count kept: 1500 is cut to 1000, ending at 999.
    const std::pair<int, std::size_t> cases[] = {{1500, 1000}, {1000, 1000}, {999, 999}};
    for (auto [values, kept] : cases) {
        LB::ColFillDou(counting(values), 1, "h", "0");
        ASSERT_EQ(LB::strCol1.size(), kept) << values;
        EXPECT_EQ(LB::strCol1.back(), std::to_string(kept - 1));
    }
}

TEST_F(ArrayListStore, ASecondFillReplacesTheColumn) {
    LB::ColFillDou(counting(10), 2, "first", "0");
    LB::ColFillDou(counting(3), 2, "second", "0");
    EXPECT_EQ(LB::strCol2, (Texts{"0", "1", "2"}));
    EXPECT_EQ(LB::head2, "second");
}

TEST_F(ArrayListStore, RefusesAColumnNumberOutsideOneToFour) {
    // Each bad column number gives exactly one message naming it, and nothing is staged anywhere.
    for (int64_t column : {0, 5, -1}) {
        svc().messages.clear();
        LB::ColFillDou(counting(3), column, "h", "0");
        ASSERT_EQ(svc().messages.size(), 1u);
        EXPECT_EQ(svc().messages[0], "ColFillDou: whichCol has to have a value between 1 and 4. " +
                                         std::to_string(column) + " is not acceptable.");
    }
    for (int c = 1; c <= 4; ++c) {
        EXPECT_TRUE(LB::strCol(c).empty());
        EXPECT_TRUE(LB::head(c).empty());
    }
}

TEST_F(ArrayListStore, ShowingEmptiesTheColumnsAndKeepsTitleAndInfo) {
    LB::ColFillDou(counting(4), 1, "a", "0");
    LB::ColFillDou(counting(2), 4, "d", "0");
    std::vector<std::string> seenTitles;
    // The hook runs while the columns are still staged; they are emptied only after it returns.
    LB::showWindow = [&] {
        seenTitles.push_back(LB::title);
        EXPECT_EQ(LB::strCol1.size(), 4u) << "the columns are staged while the window is open";
    };
    LB::ShowListBoxWindow("The title", "The info");
    EXPECT_EQ(seenTitles, Texts{"The title"});
    for (int c = 1; c <= 4; ++c) {
        EXPECT_TRUE(LB::strCol(c).empty());
        EXPECT_TRUE(LB::head(c).empty());
    }
    EXPECT_EQ(LB::title, "The title");
    EXPECT_EQ(LB::info, "The info");
}

TEST_F(ArrayListStore, WithoutAWindowShowingOnlyEmptiesTheColumns) {
    LB::ColFillDou(counting(4), 1, "a", "0");
    // With no hook set, showing still stores the title and empties the columns, and sends no
    // message.
    LB::ShowListBoxWindow("The title", "The info");
    EXPECT_TRUE(LB::strCol1.empty());
    EXPECT_TRUE(LB::head1.empty());
    EXPECT_EQ(LB::title, "The title");
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(ArrayListStore, ColumnsFilledButNeverShownWaitForTheNextWindow) {
    LB::ColFillDou(counting(2), 1, "kept", "0");
    // EmptyColumnData clears the columns but leaves the title.
    LB::EmptyColumnData();
    EXPECT_TRUE(LB::strCol1.empty());
    LB::ColFillDou(counting(2), 1, "kept", "0");
    LB::title = "old";
    LB::EmptyColumnData();
    EXPECT_EQ(LB::title, "old");
}

}  // namespace
