/*
 * Tests the search, clean-up and ordering methods of Dou2Array, plus Dou3Array's Sort. Each test
 * builds an array through make2, calls one method, and checks the returned row index or the
 * resulting columns. ServicesTest's svc() records user messages, error reports and log lines. The
 * tests check these records to tell quiet success apart from a reported failure. A failure is
 * expected to answer -1, or to leave the rows unchanged, rather than throw. The fixture aliases
 * only group the tests under different names; they all share one fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/TestEnvironment.h"
#include "util/Dou2Array.h"
#include "util/Dou3Array.h"

namespace {

// Fills a second column for every first-column value. Missing second values become 100 plus the
// row index, so make2({9, 8}) gives rows (9, 100) and (8, 101).
Dou2Array make2(const std::vector<double>& col1, const std::vector<double>& col2 = {}) {
    Dou2Array d;
    for (std::size_t i = 0; i < col1.size(); ++i) {
        d.AddRow(col1[i], i < col2.size() ? col2[i] : 100 + static_cast<double>(i));
    }
    return d;
}

// n units in the last place above x.
double ulpsAbove(double x, int n) {
    // Each nextafter step moves to the next representable double toward infinity. From 1.0 the
    // spacing is 2^-52, so n = 5 gives 1 + 5 * 2^-52.
    for (int i = 0; i < n; ++i) {
        x = std::nextafter(x, std::numeric_limits<double>::infinity());
    }
    return x;
}

class Dou2ArraySearch : public ServicesTest {};
using Dou2ArrayOrder = Dou2ArraySearch;
using Dou2ArrayClean = Dou2ArraySearch;

// The cases cover several rules. An empty column gives -1. A duplicate 4 at rows 2 and 5 gives the
// first row. 0.1 + 0.2 still matches 0.3. Five ulps above 1.0 match but six do not. -0.0 matches
// 0.0. NaN never matches, even itself. HasThisValue_ar1 and HasThisValue on column 1 must agree on
// every case.
TEST_F(Dou2ArraySearch, HasThisValueWithinFiveUnitsInTheLastPlace) {
    struct Case {
        std::vector<double> column;
        double value;
        int64_t expected;
    };
    const Case cases[] = {
        {{}, 1.0, -1},
        {{9, 8, 4, 7, 6, 4}, 4.0, 2},
        {{0.1 + 0.2}, 0.3, 0},
        {{5, ulpsAbove(1.0, 5)}, 1.0, 1},
        {{5, ulpsAbove(1.0, 6)}, 1.0, -1},
        {{-0.0}, 0.0, 0},
        {{std::nan("")}, std::nan(""), -1},
    };
    for (const auto& c : cases) {
        Dou2Array d = make2(c.column);
        EXPECT_EQ(d.HasThisValue_ar1(c.value), c.expected) << c.value;
        EXPECT_EQ(d.HasThisValue(1, c.value), c.expected) << c.value;
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

// Columns are numbered from 1. Values are looked for only in the chosen column, so 10 is found in
// column 2 but not in column 1. Column 0 and column 3 are refused with exactly one message each;
// the messages are cleared before each call so the count is per call.
TEST_F(Dou2ArraySearch, HasThisValueSearchesTheChosenColumn) {
    Dou2Array d = make2({1, 2, 3}, {30, 20, 10});
    EXPECT_EQ(d.HasThisValue(2, 10), 2);
    EXPECT_EQ(d.HasThisValue(2, 2), -1);
    EXPECT_EQ(d.HasThisValue(1, 10), -1);
    EXPECT_TRUE(svc().messages.empty());
    for (int64_t column : {0, 3}) {
        svc().messages.clear();
        EXPECT_EQ(d.HasThisValue(column, 1), -1);
        ASSERT_EQ(svc().messages.size(), 1u);
        EXPECT_EQ(svc().messages[0],
                  "Unexpected result: Passed array that does not exist. Dou2Array.HasThisValue");
    }
}

// Removing the last second-column value leaves the columns at different lengths. The search of
// column 2 must catch this, log it once and answer -1 instead of a partial row index.
TEST_F(Dou2ArraySearch, AFailedSearchAnswersMinusOneNeverARow) {
    Dou2Array d = make2({1, 2, 3}, {10, 20, 30});
    d.ar2.pop_back();  // a column fallen short makes the search fail
    EXPECT_EQ(d.HasThisValue(2, 99), -1);
    EXPECT_EQ(svc().logLines, std::vector<std::string>{"Exception - Dou2Array.HasThisValue"});
    EXPECT_EQ(svc().errorReports.size(), 1u);
}

// SameAsMe_ar1 compares the chosen row's first value with the other rows. An earlier row matches
// within 1e-6 and is preferred. A later row must match exactly. The last case puts the earlier row
// 1e-6 plus 1e-12 away and expects no match.
TEST_F(Dou2ArraySearch, SameAsMeFindsAnotherRowWithTheSameFirstValue) {
    struct Case {
        std::vector<double> column;
        int64_t row;
        int64_t expected;
    };
    const double a = 2.5;
    const Case cases[] = {
        // An earlier row within 1e-6 wins over an exact later copy.
        {{0, a + 5e-7, 9, 8, a, 7, a}, 4, 1},
        // No earlier match: the exact later copy.
        {{0, 1, 9, 8, a, 7, a}, 4, 6},
        // Later rows match exactly only.
        {{0, 1, 9, 8, a, 7, a + 5e-7}, 4, -1},
        // The last row with no earlier match.
        {{0, 1, a}, 2, -1},
        {{a}, 0, -1},
        // An earlier row exactly 1e-6 away is no match.
        {{a + 1e-6 + 1e-12, a}, 1, -1},
    };
    for (const auto& c : cases) {
        Dou2Array d = make2(c.column);
        EXPECT_EQ(d.SameAsMe_ar1(c.row), c.expected) << c.row;
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

// Row -1 and row 2 lie outside a two-row array, and row 0 does not exist in an empty one. Each of
// the three calls adds one error report.
TEST_F(Dou2ArraySearch, SameAsMeOnABadRowIsReportedAndAnswersMinusOne) {
    Dou2Array d = make2({1, 2});
    for (int64_t row : {-1, 2}) {
        EXPECT_EQ(d.SameAsMe_ar1(row), -1) << row;
    }
    EXPECT_EQ(Dou2Array().SameAsMe_ar1(0), -1);
    EXPECT_EQ(svc().errorReports.size(), 3u);
    EXPECT_EQ(svc().logLines.back(), "Exception - Dou2Array.SameAsMe_ar1");
}

// With limit 0, the rows with first values 5, 7 and 2e-5 are dropped, while 1e-5 and -1 stay. The
// matching second-column entries go with them, and the kept rows keep their order. An empty array
// and an array whose rows all exceed the limit both end with no rows and no report.
TEST_F(Dou2ArrayClean, RemoveTooBigValueKeepsTheOthersInOrder) {
    Dou2Array d = make2({5, -1, 7, 1e-5, 2e-5}, {50, -10, 70, 1, 2});
    d.RemoveTooBigValue_ar1(0);
    EXPECT_EQ(d.ar1, (std::vector<double>{-1, 1e-5}));
    EXPECT_EQ(d.ar2, (std::vector<double>{-10, 1}));
    Dou2Array empty;
    empty.RemoveTooBigValue_ar1(0);
    EXPECT_EQ(empty.LastIndex(), -1);
    Dou2Array all = make2({3, 4});
    all.RemoveTooBigValue_ar1(1);
    EXPECT_EQ(all.LastIndex(), -1);
    EXPECT_TRUE(all.ar2.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

// Rows match when both columns of neighbouring rows differ by less than 1e-5. A run of matching
// rows is replaced by its last row. Rows that are equal but not adjacent are kept.
TEST_F(Dou2ArrayClean, RemoveAdjacentSameValue) {
    struct Case {
        std::vector<double> col1, col2;
        std::vector<double> expected1, expected2;
    };
    const Case cases[] = {
        // A chain of near rows shrinks to its last row, even though its ends differ by 8e-6.
        {{0, 4e-6, 8e-6}, {1, 1, 1}, {8e-6}, {1}},
        // The second column differs.
        {{0, 0}, {1, 1.001}, {0, 0}, {1, 1.001}},
        // Only neighbours are compared.
        {{1, 2, 1}, {5, 5, 5}, {1, 2, 1}, {5, 5, 5}},
        {{1, 1, 2, 2, 2, 3}, {0, 0, 0, 0, 0, 0}, {1, 2, 3}, {0, 0, 0}},
        {{}, {}, {}, {}},
        {{4}, {4}, {4}, {4}},
        // A difference of exactly 1e-5 is no match.
        {{0, 1e-5}, {0, 0}, {0, 1e-5}, {0, 0}},
    };
    for (const auto& c : cases) {
        Dou2Array d = make2(c.col1, c.col2);
        d.RemoveAdjacentSameValue();
        EXPECT_EQ(d.ar1, c.expected1);
        EXPECT_EQ(d.ar2, c.expected2);
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

// The ten-row case reverses two halves separately. The equal-key case checks the unstable outcome:
// the rows with keys (1, 20) and (1, 30) end up swapped.
TEST_F(Dou2ArrayOrder, SortIsAShellSortOnTheFirstColumn) {
    struct Case {
        std::vector<double> col1, col2;
        std::vector<double> expected1, expected2;
    };
    const Case cases[] = {
        {{3, 1, 2}, {30, 10, 20}, {1, 2, 3}, {10, 20, 30}},
        {{}, {}, {}, {}},
        {{7}, {70}, {7}, {70}},
        // Not stable: the two rows with key 1 change places.
        {{2, 1, 1, 0}, {10, 20, 30, 40}, {0, 1, 1, 2}, {40, 30, 20, 10}},
        {{5, 4, 3, 2, 1, 0, 9, 8, 7, 6},
         {50, 40, 30, 20, 10, 0, 90, 80, 70, 60},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
    };
    for (const auto& c : cases) {
        Dou2Array d = make2(c.col1, c.col2);
        d.Sort();
        EXPECT_EQ(d.ar1, c.expected1);
        EXPECT_EQ(d.ar2, c.expected2);
    }
}

// PutMeInOrder moves one row to its place among its neighbours and returns the row's new index.
// For {1, 3, 5, 7, 2}, row 4 (value 2) moves left past 7, 5 and 3, stopping at index 1. The second
// column holds ten times the first, so the loop confirms each move carried both values of the row.
TEST_F(Dou2ArrayOrder, PutMeInOrder) {
    struct Case {
        std::vector<double> column;
        int64_t row;
        std::vector<double> expected;
        int64_t result;
    };
    const Case cases[] = {
        {{1, 3, 5, 7, 2}, 4, {1, 2, 3, 5, 7}, 1},
        {{4, 1, 2, 3}, 0, {1, 2, 3, 4}, 3},
        {{1, 6, 2, 3, 4}, 1, {1, 2, 3, 4, 6}, 4},
        // Smaller than the row before and greater than the row after: moves toward row 0.
        {{5, 3, 1}, 1, {3, 5, 1}, 0},
        {{1, 2, 2, 3}, 1, {1, 2, 2, 3}, 1},
        {{8}, 0, {8}, 0},
        // Never passes an equal neighbour.
        {{2, 2, 1}, 2, {1, 2, 2}, 0},
        {{3, 1, 3}, 0, {1, 3, 3}, 1},
    };
    for (const auto& c : cases) {
        std::vector<double> second;
        for (double v : c.column) {
            second.push_back(v * 10);
        }
        Dou2Array d = make2(c.column, second);
        EXPECT_EQ(d.PutMeInOrder(c.row), c.result);
        EXPECT_EQ(d.ar1, c.expected);
        for (std::size_t i = 0; i < d.ar1.size(); ++i) {
            EXPECT_EQ(d.ar2[i], d.ar1[i] * 10) << "rows stay whole";
        }
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

// Row 5 and row -1 are each refused with one report. The column order stays {3, 1, 2}.
TEST_F(Dou2ArrayOrder, PutMeInOrderOnABadRowMovesNothingAndAnswersMinusOne) {
    Dou2Array d = make2({3, 1, 2});
    EXPECT_EQ(d.PutMeInOrder(5), -1);
    EXPECT_EQ(d.PutMeInOrder(-1), -1);
    EXPECT_EQ(d.ar1, (std::vector<double>{3, 1, 2}));
    EXPECT_EQ(svc().errorReports.size(), 2u);
    EXPECT_EQ(svc().logLines.back(), "Exception - Dou2Array.PutMeInOrder");
}

// The two rows keyed 1 keep their added order, (1, 10, 100) before (1, 11, 111). This differs from
// Dou2Array's unstable Sort. Sorting an empty Dou3Array must not report anything.
TEST_F(Dou2ArrayOrder, Dou3SortKeepsRowsWholeAndEqualKeysInOrder) {
    Dou3Array d;
    const double rows[][3] = {{3, 30, 300}, {1, 10, 100}, {2, 20, 200}, {1, 11, 111}, {0, 0, 0}};
    for (const auto& r : rows) {
        d.Add(r[0], r[1], r[2]);
    }
    d.Sort();
    EXPECT_EQ(d.ar1, (std::vector<double>{0, 1, 1, 2, 3}));
    EXPECT_EQ(d.ar2, (std::vector<double>{0, 10, 11, 20, 30}));
    EXPECT_EQ(d.ar3, (std::vector<double>{0, 100, 111, 200, 300}));
    Dou3Array empty;
    empty.Sort();
    EXPECT_EQ(empty.riLastIndex(), -1);
    EXPECT_TRUE(svc().errorReports.empty());
}

// The NaN key added first ends last, and its second-column value 1 moves with it.
TEST_F(Dou2ArrayOrder, Dou3SortPutsNotANumberLast) {
    Dou3Array d;
    d.Add(std::nan(""), 1, 1);
    d.Add(2, 2, 2);
    d.Add(1, 3, 3);
    d.Sort();
    EXPECT_EQ(d.ar1[0], 1);
    EXPECT_EQ(d.ar1[1], 2);
    EXPECT_TRUE(std::isnan(d.ar1[2]));
    EXPECT_EQ(d.ar2, (std::vector<double>{3, 2, 1}));
}

}  // namespace
