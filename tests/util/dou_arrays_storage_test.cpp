/*
 * Tests the storage methods of Dou2Array and Dou3Array: sizing, resizing, appending, inserting,
 * removing, reading, writing, reversing and swapping rows. make2 and make3 build arrays row by row
 * through Add or AddRow. The rowsOf overloads turn the parallel columns back into comparable rows.
 * Every refused call is expected to leave the rows as they were and to record exactly one error
 * report plus one log line of the form "Exception - Class.Method". expectReported checks and
 * clears that record, while expectQuiet asserts nothing was recorded.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/TestEnvironment.h"
#include "util/Dou2Array.h"
#include "util/Dou3Array.h"

namespace {

using Rows2 = std::vector<std::pair<double, double>>;
// The defaulted equality lets EXPECT_EQ compare whole Rows3 vectors and print the mismatch.
struct Row3 {
    double a, b, c;
    bool operator==(const Row3&) const = default;
};
using Rows3 = std::vector<Row3>;

Dou2Array make2(const Rows2& rows) {
    Dou2Array d;
    for (auto [a, b] : rows) {
        d.AddRow(a, b);
    }
    return d;
}

// A second column shorter than the first shows as -999 in the missing rows. The comparison then
// fails visibly instead of reading past the end.
Rows2 rowsOf(const Dou2Array& d) {
    Rows2 rows;
    for (std::size_t i = 0; i < d.ar1.size(); ++i) {
        rows.emplace_back(d.ar1[i], i < d.ar2.size() ? d.ar2[i] : -999);
    }
    return rows;
}

Dou3Array make3(const Rows3& rows) {
    Dou3Array d;
    for (auto r : rows) {
        d.Add(r.a, r.b, r.c);
    }
    return d;
}

// at() throws if the second or third column is shorter than the first, which fails the test.
Rows3 rowsOf(const Dou3Array& d) {
    Rows3 rows;
    for (std::size_t i = 0; i < d.ar1.size(); ++i) {
        rows.push_back({d.ar1[i], d.ar2.at(i), d.ar3.at(i)});
    }
    return rows;
}

class Dou2ArrayStorage : public ServicesTest {
  protected:
    // The reports and log lines since the last call.
    void expectReported(const std::string& method, std::size_t times = 1) {
        EXPECT_EQ(svc().errorReports.size(), times) << method;
        ASSERT_EQ(svc().logLines.size(), times) << method;
        for (const auto& line : svc().logLines) {
            EXPECT_EQ(line, "Exception - " + method);
        }
        svc().errorReports.clear();
        svc().logLines.clear();
    }
    // Used at the end of a test, this checks that none of the earlier calls reported, logged or
    // messaged anything.
    void expectQuiet() {
        EXPECT_TRUE(svc().errorReports.empty());
        EXPECT_TRUE(svc().logLines.empty());
        EXPECT_TRUE(svc().messages.empty());
    }
};

using Dou3ArrayStorage = Dou2ArrayStorage;

// Reading row 0 of an empty array answers 0.0 and is reported under Get1.
TEST_F(Dou2ArrayStorage, NewArrayIsEmptyAndReadingRowZeroIsReported) {
    Dou2Array d;
    EXPECT_EQ(d.LastIndex(), -1);
    EXPECT_EQ(d.NumElement(), 0);
    expectQuiet();
    EXPECT_EQ(d.Get1(0), 0.0);
    expectReported("Dou2Array.Get1");
}

// The report starts with the exception kind and "Class.Method", then a blank line, then separate
// CLASS and METHOD lines.
TEST_F(Dou2ArrayStorage, ReportNamesTheClassAndMethod) {
    Dou2Array d;
    d.Get2(3);
    ASSERT_EQ(svc().errorReports.size(), 1u);
    const std::string& report = svc().errorReports[0];
    EXPECT_NE(
        report.find("OutOfBoundsException in Dou2Array.Get2\n\nCLASS: Dou2Array\nMETHOD: Get2"),
        std::string::npos)
        << report;
}

// The constructor argument is the last index, not the row count. 0 gives one row, -1 gives none
// and 4 gives five, and the second column is sized to match.
TEST_F(Dou2ArrayStorage, SizedConstructor) {
    const std::pair<int64_t, int64_t> cases[] = {{0, 1}, {-1, 0}, {4, 5}};
    for (auto [last, rows] : cases) {
        Dou2Array d(last);
        EXPECT_EQ(d.LastIndex(), last);
        EXPECT_EQ(d.NumElement(), rows);
        EXPECT_EQ(d.ar2.size(), static_cast<std::size_t>(rows));
    }
    expectQuiet();
}

// ResizeTo takes a last index. Shrinking to 1 keeps the first two rows; growing to 3 appends a (0,
// 0) row. -1 empties the array, and 2 leaves the three rows as they are.
TEST_F(Dou2ArrayStorage, ResizeKeepsDropsAndAddsRows) {
    struct Case {
        int64_t last;
        Rows2 expected;
    };
    const Case cases[] = {
        {1, {{1, 10}, {2, 20}}},
        {3, {{1, 10}, {2, 20}, {3, 30}, {0, 0}}},
        {-1, {}},
        {2, {{1, 10}, {2, 20}, {3, 30}}},
    };
    for (const auto& c : cases) {
        Dou2Array d = make2({{1, 10}, {2, 20}, {3, 30}});
        d.ResizeTo(c.last);
        EXPECT_EQ(rowsOf(d), c.expected) << c.last;
    }
    expectQuiet();
}

// A last index of -2 is refused, and the rows stay. The constructor with -7 is reported under
// ResizeTo and leaves the array empty.
TEST_F(Dou2ArrayStorage, ResizeBelowMinusOneIsRefused) {
    Dou2Array d = make2({{1, 10}, {2, 20}});
    d.ResizeTo(-2);
    EXPECT_EQ(rowsOf(d), (Rows2{{1, 10}, {2, 20}}));
    expectReported("Dou2Array.ResizeTo");
    Dou2Array sized(-7);
    EXPECT_EQ(sized.LastIndex(), -1);
    expectReported("Dou2Array.ResizeTo");
}

// A last index of INT64_MAX is refused and reported, and the single row stays.
TEST_F(Dou2ArrayStorage, ResizeTooLargeLeavesTheArray) {
    Dou2Array d = make2({{1, 10}});
    d.ResizeTo(INT64_MAX);
    EXPECT_EQ(rowsOf(d), (Rows2{{1, 10}}));
    expectReported("Dou2Array.ResizeTo");
}

// AddAt inserts before the given row. A row equal to the row count appends, so 2 appends to a
// two-row array. Row 3 and row -1 are refused without change.
TEST_F(Dou2ArrayStorage, AddAtInsertsBeforeTheRowOrAppends) {
    struct Case {
        int64_t row;
        Rows2 expected;
        bool reported;
    };
    const Case cases[] = {
        {0, {{5, 50}, {1, 10}, {2, 20}}, false}, {1, {{1, 10}, {5, 50}, {2, 20}}, false},
        {2, {{1, 10}, {2, 20}, {5, 50}}, false}, {3, {{1, 10}, {2, 20}}, true},
        {-1, {{1, 10}, {2, 20}}, true},
    };
    for (const auto& c : cases) {
        Dou2Array d = make2({{1, 10}, {2, 20}});
        d.AddAt(c.row, 5, 50);
        EXPECT_EQ(rowsOf(d), c.expected) << c.row;
        if (c.reported) {
            expectReported("Dou2Array.AddAt");
        }
    }
    expectQuiet();
}

TEST_F(Dou2ArrayStorage, AddAndAddRowAppendAlike) {
    Dou2Array viaAdd = make2({{1, 10}, {2, 20}});
    Dou2Array viaAddRow = make2({{1, 10}, {2, 20}});
    viaAdd.Add(5, 50);
    viaAddRow.AddRow(5, 50);
    EXPECT_EQ(rowsOf(viaAdd), (Rows2{{1, 10}, {2, 20}, {5, 50}}));
    EXPECT_EQ(rowsOf(viaAdd), rowsOf(viaAddRow));
}

// Each refused call is reported under its own method name. The valid RemoveAt(0) then shifts the
// remaining rows up by one.
TEST_F(Dou2ArrayStorage, RemoveAtAndSetRefuseBadRows) {
    Dou2Array d = make2({{1, 10}, {2, 20}, {3, 30}});
    d.RemoveAt(3);
    expectReported("Dou2Array.RemoveAt");
    d.Set(3, 7, 70);
    expectReported("Dou2Array.Set");
    d.Set1(-1, 7);
    expectReported("Dou2Array.Set1");
    d.Set2(3, 7);
    expectReported("Dou2Array.Set2");
    EXPECT_EQ(rowsOf(d), (Rows2{{1, 10}, {2, 20}, {3, 30}}));
    d.RemoveAt(0);
    EXPECT_EQ(rowsOf(d), (Rows2{{2, 20}, {3, 30}}));
    expectQuiet();
}

// After popping the last second-column value, row 1 no longer exists in both columns. Set refuses
// it and leaves the first column's 7 in place rather than writing 8.
TEST_F(Dou2ArrayStorage, SetWritesBothColumnsOrNeither) {
    Dou2Array d = make2({{1, 10}, {2, 20}});
    d.Set(1, 7, 70);
    EXPECT_EQ(rowsOf(d), (Rows2{{1, 10}, {7, 70}}));
    d.ar2.pop_back();  // a column fallen short: the row is refused before column 1 changes
    d.Set(1, 8, 80);
    EXPECT_EQ(d.ar1[1], 7);
    expectReported("Dou2Array.Set");
}

// Single-column writes change only that value; the row count stays 2.
TEST_F(Dou2ArrayStorage, Set1ChangesOneValueOnly) {
    Dou2Array d = make2({{1, 10}, {2, 20}});
    d.Set1(0, 9);
    EXPECT_EQ(rowsOf(d), (Rows2{{9, 10}, {2, 20}}));
    EXPECT_EQ(d.LastIndex(), 1);
    EXPECT_EQ(d.NumElement(), 2);
    d.Set2(1, 99);
    EXPECT_EQ(rowsOf(d), (Rows2{{9, 10}, {2, 99}}));
}

// Column 1 reads the first column and column 2 the second. Columns 0 and 3 answer 0.0 without any
// report, even on an empty array. Row 2 of a valid column is reported under Get.
TEST_F(Dou2ArrayStorage, GetByColumnNumber) {
    Dou2Array d = make2({{1, 10}, {2, 20}});
    EXPECT_EQ(d.Get(1, 1), 2);
    EXPECT_EQ(d.Get(2, 1), d.Get2(1));
    EXPECT_EQ(d.Get(3, 0), 0.0);
    EXPECT_EQ(d.Get(0, 0), 0.0);
    EXPECT_EQ(Dou2Array().Get(3, 0), 0.0);
    expectQuiet();
    EXPECT_EQ(d.Get(1, 2), 0.0);
    expectReported("Dou2Array.Get");
}

// The three-row and four-row cases cover odd and even counts, where the middle row either stays or
// no row stays.
TEST_F(Dou2ArrayStorage, Reverse) {
    const std::pair<Rows2, Rows2> cases[] = {
        {{}, {}},
        {{{1, 10}}, {{1, 10}}},
        {{{1, 10}, {2, 20}, {3, 30}}, {{3, 30}, {2, 20}, {1, 10}}},
        {{{1, 10}, {2, 20}, {3, 30}, {4, 40}}, {{4, 40}, {3, 30}, {2, 20}, {1, 10}}},
    };
    for (const auto& [rows, expected] : cases) {
        Dou2Array d = make2(rows);
        d.Reverse();
        EXPECT_EQ(rowsOf(d), expected);
    }
    expectQuiet();
}

// Swapping a row with itself leaves the array unchanged and raises no report.
TEST_F(Dou2ArrayStorage, SwapExchangesWholeRows) {
    Dou2Array d = make2({{1, 10}, {2, 20}, {3, 30}});
    d.Swap(1, 1);
    EXPECT_EQ(rowsOf(d), (Rows2{{1, 10}, {2, 20}, {3, 30}}));
    d.Swap(0, 2);
    EXPECT_EQ(rowsOf(d), (Rows2{{3, 30}, {2, 20}, {1, 10}}));
    expectQuiet();
}

// The pairs cover either index out of range, a negative index, and the row count as an index. Each
// call leaves all rows unchanged and is reported once.
TEST_F(Dou2ArrayStorage, SwapWithOneBadRowChangesNothingAndReportsOnce) {
    const std::pair<int64_t, int64_t> cases[] = {{0, 7}, {7, 0}, {-1, 2}, {2, 3}};
    for (auto [a, b] : cases) {
        Dou2Array d = make2({{1, 10}, {2, 20}, {3, 30}});
        d.Swap(a, b);
        EXPECT_EQ(rowsOf(d), (Rows2{{1, 10}, {2, 20}, {3, 30}})) << a << "," << b;
        expectReported("Dou2Array.Swap");
    }
}

// Dou3Array(4) gives five rows in each of its three columns. Reading from an empty Dou3Array is
// reported under Dou3Array.Get1.
TEST_F(Dou3ArrayStorage, NewArrayAndSizedConstructor) {
    Dou3Array empty;
    EXPECT_EQ(empty.riLastIndex(), -1);
    EXPECT_EQ(empty.Get1(0), 0.0);
    expectReported("Dou3Array.Get1");
    Dou3Array five(4);
    EXPECT_EQ(five.riLastIndex(), 4);
    EXPECT_EQ(five.ar1.size(), 5u);
    EXPECT_EQ(five.ar2.size(), 5u);
    EXPECT_EQ(five.ar3.size(), 5u);
    EXPECT_EQ(Dou3Array(-1).riLastIndex(), -1);
    expectQuiet();
}

// Resizing to -3 is refused and keeps the two rows, while -1 empties all three columns.
TEST_F(Dou3ArrayStorage, ResizeKeepsRemainingRowsAndRefusesBelowMinusOne) {
    Dou3Array d = make3({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    d.ResizeTo(1);
    EXPECT_EQ(rowsOf(d), (Rows3{{1, 2, 3}, {4, 5, 6}}));
    d.ResizeTo(-3);
    EXPECT_EQ(rowsOf(d), (Rows3{{1, 2, 3}, {4, 5, 6}}));
    expectReported("Dou3Array.ResizeTo");
    d.ResizeTo(-1);
    EXPECT_EQ(d.riLastIndex(), -1);
    EXPECT_TRUE(d.ar3.empty());
    expectQuiet();
}

// On the three-row ab2, AddAt with row 4 is refused and leaves the last index at 2. The second
// Remove(0) finds the array already empty and is reported.
TEST_F(Dou3ArrayStorage, AddAddAtAndRemove) {
    Dou3Array d;
    d.Add(1, 2, 3);
    d.Add(4, 5, 6);
    d.Add(7, 8, 9);
    EXPECT_EQ(rowsOf(d), (Rows3{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));

    Dou3Array ab = make3({{1, 1, 1}, {2, 2, 2}});
    ab.AddAt(0, 9, 9, 9);
    EXPECT_EQ(rowsOf(ab), (Rows3{{9, 9, 9}, {1, 1, 1}, {2, 2, 2}}));
    Dou3Array ab2 = make3({{1, 1, 1}, {2, 2, 2}});
    ab2.AddAt(2, 9, 9, 9);
    EXPECT_EQ(rowsOf(ab2), (Rows3{{1, 1, 1}, {2, 2, 2}, {9, 9, 9}}));
    ab2.AddAt(4, 0, 0, 0);
    expectReported("Dou3Array.AddAt");
    EXPECT_EQ(ab2.riLastIndex(), 2);

    Dou3Array one = make3({{1, 2, 3}});
    one.Remove(0);
    EXPECT_EQ(one.riLastIndex(), -1);
    one.Remove(0);
    expectReported("Dou3Array.Remove");
}

TEST_F(Dou3ArrayStorage, Reverse) {
    const std::pair<Rows3, Rows3> cases[] = {
        {{}, {}},
        {{{1, 2, 3}}, {{1, 2, 3}}},
        {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}},
         {{3, 3, 3}, {2, 2, 2}, {1, 1, 1}, {0, 0, 0}}},
        {{{0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}},
         {{4, 5, 6}, {3, 4, 5}, {2, 3, 4}, {1, 2, 3}, {0, 1, 2}}},
    };
    for (const auto& [rows, expected] : cases) {
        Dou3Array d = make3(rows);
        d.Reverse();
        EXPECT_EQ(rowsOf(d), expected);
    }
    expectQuiet();
}

// Swapping row 0 with the nonexistent row 7 is reported and changes nothing. The valid swap of
// rows 0 and 2 moves whole rows.
TEST_F(Dou3ArrayStorage, SwapAndBadRows) {
    Dou3Array d = make3({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    d.Swap(2, 2);
    EXPECT_EQ(rowsOf(d), (Rows3{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    d.Swap(0, 7);
    EXPECT_EQ(rowsOf(d), (Rows3{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    expectReported("Dou3Array.Swap");
    d.Swap(0, 2);
    EXPECT_EQ(rowsOf(d), (Rows3{{7, 8, 9}, {4, 5, 6}, {1, 2, 3}}));
    expectQuiet();
}

// Columns are numbered 1 to 3; columns 0 and 4 answer 0.0 without a report. Set on row 2 of a
// two-row array is reported, as is reading row 5 through Get3.
TEST_F(Dou3ArrayStorage, GetAndSetByColumn) {
    Dou3Array d = make3({{1, 2, 3}, {4, 5, 6}});
    d.Set(1, 10, 20, 30);
    EXPECT_EQ(d.Get(1, 1), 10);
    EXPECT_EQ(d.Get(2, 1), 20);
    EXPECT_EQ(d.Get(3, 1), 30);
    EXPECT_EQ(d.Get(0, 1), 0.0);
    EXPECT_EQ(d.Get(4, 1), 0.0);
    d.Set3(0, 33);
    d.Set2(0, 22);
    d.Set1(0, 11);
    EXPECT_EQ(rowsOf(d), (Rows3{{11, 22, 33}, {10, 20, 30}}));
    EXPECT_EQ(d.Get3(0), 33);
    expectQuiet();
    d.Set(2, 0, 0, 0);
    expectReported("Dou3Array.Set");
    EXPECT_EQ(d.Get3(5), 0.0);
    expectReported("Dou3Array.Get3");
}

}  // namespace
