/*
 * Checks the copy and append methods of Dou2Array and Dou3Array, whose columns ar1, ar2 and ar3
 * are numbered from 1. CopyAnotherIntoMe copies whole columns, but only between arrays of equal
 * size. CopyAnotherDifferentSizeIntoMe copies the rows both arrays have, and CopyIntoMe replaces
 * one column and pads the others with zeros. CopyToInternal copies one column onto another, and
 * AddAnotherToMe appends rows. A refused call leaves the arrays as they were and leaves a message,
 * or a log line when a column is short.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEnvironment.h"
#include "util/Dou2Array.h"
#include "util/Dou3Array.h"

namespace {

using Col = std::vector<double>;

// Sets the columns directly, so a test can give them any values without going through AddRow.
Dou2Array make2(const Col& col1, const Col& col2) {
    Dou2Array d;
    d.ar1 = col1;
    d.ar2 = col2;
    return d;
}

Dou3Array make3(const Col& col1, const Col& col2, const Col& col3) {
    Dou3Array d;
    d.ar1 = col1;
    d.ar2 = col2;
    d.ar3 = col3;
    return d;
}

// Rows 0 .. n-1 with first-column values base + i and second-column values 10 * (base + i).
Dou2Array counting2(int n, double base) {
    Dou2Array d;
    for (int i = 0; i < n; ++i) {
        d.AddRow(base + i, 10 * (base + i));
    }
    return d;
}

class Dou2ArrayCopy : public ServicesTest {
  protected:
    // Returns and clears the messages, so each check sees only what came since the last call.
    std::vector<std::string> takeMessages() {
        auto m = svc().messages;
        svc().messages.clear();
        return m;
    }
};
using Dou3ArrayCopy = Dou2ArrayCopy;

TEST_F(Dou2ArrayCopy, CopyAnotherIntoMeNeedsTheSameSize) {
    Dou2Array five = counting2(5, 0);
    Dou2Array six = counting2(6, 100);
    // Five rows against six: the copy is refused with a message, and neither array changes.
    five.CopyAnotherIntoMe(six);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{
                                  "CopyAnotherIntoMe passed a Dou2Array of a different size."});
    EXPECT_EQ(five.ar1, counting2(5, 0).ar1);
    EXPECT_EQ(six.ar1, counting2(6, 100).ar1);

    Dou2Array empty1, empty2;
    empty1.CopyAnotherIntoMe(empty2);
    EXPECT_TRUE(takeMessages().empty());

    Dou2Array target = counting2(3, 0);
    // The debug name is not copied: only the columns are.
    target.sNameForDebug = "mine";
    Dou2Array source = counting2(3, 7);
    target.CopyAnotherIntoMe(source);
    EXPECT_EQ(target.ar1, (Col{7, 8, 9}));
    EXPECT_EQ(target.ar2, (Col{70, 80, 90}));
    EXPECT_EQ(target.sNameForDebug, "mine");
    source.Set1(0, -1);  // no shared storage
    EXPECT_EQ(target.ar1[0], 7);

    // An array copied into itself has the same size, so the copy passes and changes nothing.
    target.CopyAnotherIntoMe(target);
    EXPECT_EQ(target.ar1, (Col{7, 8, 9}));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Dou2ArrayCopy, CopyAnotherDifferentSizeIntoMeCopiesTheCommonRows) {
    Dou2Array five = counting2(5, 0);
    // Three rows copied into five replace rows 0 to 2 and keep rows 3 and 4; five copied into
    // three fill only the three rows there are.
    five.CopyAnotherDifferentSizeIntoMe(counting2(3, 100));
    EXPECT_EQ(five.ar1, (Col{100, 101, 102, 3, 4}));
    EXPECT_EQ(five.ar2, (Col{1000, 1010, 1020, 30, 40}));

    Dou2Array three = counting2(3, 0);
    three.CopyAnotherDifferentSizeIntoMe(counting2(5, 100));
    EXPECT_EQ(three.ar1, (Col{100, 101, 102}));
    EXPECT_EQ(three.ar2, (Col{1000, 1010, 1020}));

    Dou2Array unchanged = counting2(2, 0);
    unchanged.CopyAnotherDifferentSizeIntoMe(Dou2Array());
    EXPECT_EQ(unchanged.ar1, (Col{0, 1}));
    Dou2Array empty;
    // An empty receiver stays empty; LastIndex is -1 when there are no rows.
    empty.CopyAnotherDifferentSizeIntoMe(counting2(2, 0));
    EXPECT_EQ(empty.LastIndex(), -1);
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(Dou2ArrayCopy, CopyIntoMeGrowsButNeverShrinks) {
    Dou2Array two = make2({1, 2}, {10, 20});
    // Four values into column 2 of a two-row array: column 2 takes them, and column 1 is padded
    // with zeros to four rows.
    two.CopyIntoMe(2, Col{5, 6, 7, 8});
    EXPECT_EQ(two.ar1, (Col{1, 2, 0, 0}));
    EXPECT_EQ(two.ar2, (Col{5, 6, 7, 8}));

    Dou2Array four = make2({1, 2, 3, 4}, {10, 20, 30, 40});
    // Two values into a four-row column overwrite its first two rows and keep the rest.
    four.CopyIntoMe(1, Col{7, 8});
    EXPECT_EQ(four.ar1, (Col{7, 8, 3, 4}));
    EXPECT_EQ(four.ar2, (Col{10, 20, 30, 40}));

    four.CopyIntoMe(1, Col{});
    EXPECT_EQ(four.ar1, (Col{7, 8, 3, 4}));
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(Dou2ArrayCopy, CopyIntoMeRefusesAColumnItDoesNotHave) {
    // With two columns, 0 and 3 are both out of range; each gives the same message and changes
    // nothing.
    for (int64_t column : {0, 3}) {
        Dou2Array d = make2({1}, {2});
        d.CopyIntoMe(column, Col{9, 9});
        EXPECT_EQ(takeMessages(),
                  std::vector<std::string>{
                      "CopyIntoMe: Passed an inappropriate parameter value - which."});
        EXPECT_EQ(d.ar1, Col{1});
        EXPECT_EQ(d.ar2, Col{2});
    }
}

TEST_F(Dou2ArrayCopy, CopyToInternal) {
    struct Case {
        int64_t destination, source;
        const char* message;  // nullptr: no message
        Col expected1, expected2;
    };
    // Equal numbers copy nothing and pass unchecked, even 9 onto 9. When both numbers are out of
    // range, as with 0 and 5, the message names the destination, so the destination is checked
    // first.
    const Case cases[] = {
        {1, 1, nullptr, {1, 2}, {10, 20}},
        {9, 9, nullptr, {1, 2}, {10, 20}},
        {2, 1, nullptr, {1, 2}, {1, 2}},
        {1, 2, nullptr, {10, 20}, {10, 20}},
        {3, 1, "Dou2ArrayCopyToInternal passed a 3 that is out of range", {1, 2}, {10, 20}},
        {1, 0, "Dou2ArrayCopyToInternal passed a 0 that is out of range", {1, 2}, {10, 20}},
        {0, 5, "Dou2ArrayCopyToInternal passed a 0 that is out of range", {1, 2}, {10, 20}},
    };
    for (const auto& c : cases) {
        Dou2Array d = make2({1, 2}, {10, 20});
        d.CopyToInternal(c.destination, c.source);
        auto messages = takeMessages();
        if (c.message) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(messages.empty());
        }
        EXPECT_EQ(d.ar1, c.expected1) << c.destination << "<-" << c.source;
        EXPECT_EQ(d.ar2, c.expected2) << c.destination << "<-" << c.source;
    }
}

TEST_F(Dou2ArrayCopy, AddAnotherToMeAppendsRows) {
    Dou2Array three = counting2(3, 0);
    three.AddAnotherToMe(counting2(2, 100));
    EXPECT_EQ(three.ar1, (Col{0, 1, 2, 100, 101}));
    EXPECT_EQ(three.ar2, (Col{0, 10, 20, 1000, 1010}));

    Dou2Array ab = make2({1, 2}, {10, 20});
    // Appending an array to itself adds its two rows once.
    ab.AddAnotherToMe(ab);
    EXPECT_EQ(ab.ar1, (Col{1, 2, 1, 2}));
    EXPECT_EQ(ab.ar2, (Col{10, 20, 10, 20}));

    Dou2Array empty;
    empty.AddAnotherToMe(counting2(2, 5));
    EXPECT_EQ(empty.ar1, (Col{5, 6}));
    Dou2Array same = counting2(2, 5);
    same.AddAnotherToMe(Dou2Array());
    EXPECT_EQ(same.ar1, (Col{5, 6}));
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(Dou2ArrayCopy, AddAnotherToMeWithAShortColumnChangesNothing) {
    Dou2Array receiver = counting2(2, 0);
    Dou2Array broken = counting2(3, 5);
    // The source's second column is one short, so the receiver gets no rows at all and the failure
    // goes to the log.
    broken.ar2.pop_back();
    receiver.AddAnotherToMe(broken);
    EXPECT_EQ(receiver.ar1, (Col{0, 1}));
    EXPECT_EQ(receiver.ar2, (Col{0, 10}));
    EXPECT_EQ(svc().logLines, std::vector<std::string>{"Exception - Dou2Array.AddAnotherToMe"});
}

TEST_F(Dou3ArrayCopy, WholeAndPartialCopies) {
    Dou3Array five = make3({0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4});
    Dou3Array six = make3({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    // Dou3Array refuses unequal sizes in the same way and names its own type.
    five.CopyAnotherIntoMe(six);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{
                                  "CopyAnotherIntoMe passed a Dou3Array of a different size."});
    EXPECT_EQ(five.ar3, (Col{0, 1, 2, 3, 4}));

    Dou3Array target = make3({1, 2}, {3, 4}, {5, 6});
    target.CopyAnotherIntoMe(make3({7, 8}, {9, 10}, {11, 12}));
    EXPECT_EQ(target.ar1, (Col{7, 8}));
    EXPECT_EQ(target.ar2, (Col{9, 10}));
    EXPECT_EQ(target.ar3, (Col{11, 12}));

    // One row copied into five replaces row 0 in all three columns.
    five.CopyAnotherDifferentSizeIntoMe(make3({9}, {9}, {9}));
    EXPECT_EQ(five.ar1, (Col{9, 1, 2, 3, 4}));
    EXPECT_EQ(five.ar3, (Col{9, 1, 2, 3, 4}));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Dou3ArrayCopy, CopyIntoMeAndCopyToInternal) {
    Dou3Array d = make3({1, 2}, {3, 4}, {5, 6});
    // Column 3 takes three values, so ar1 and ar2 each grow by a zero row; 0 and 4 are out of
    // range.
    d.CopyIntoMe(3, Col{7, 8, 9});
    EXPECT_EQ(d.ar1, (Col{1, 2, 0}));
    EXPECT_EQ(d.ar2, (Col{3, 4, 0}));
    EXPECT_EQ(d.ar3, (Col{7, 8, 9}));
    for (int64_t column : {0, 4}) {
        d.CopyIntoMe(column, Col{1});
        EXPECT_EQ(takeMessages(),
                  std::vector<std::string>{
                      "CopyIntoMe: Passed an inappropriate parameter value - which."});
    }
    // ar3 becomes a copy of ar1, the padded zero included, and ar1 is left as it was.
    d.CopyToInternal(3, 1);
    EXPECT_EQ(d.ar3, (Col{1, 2, 0}));
    EXPECT_EQ(d.ar1, (Col{1, 2, 0}));
    EXPECT_EQ(d.ar2, (Col{3, 4, 0}));
    d.CopyToInternal(1, 2);
    EXPECT_EQ(d.ar1, (Col{3, 4, 0}));
    EXPECT_TRUE(takeMessages().empty());
    d.CopyToInternal(4, 1);
    // Each out-of-range call leaves its own message naming the bad number, -1 included.
    d.CopyToInternal(2, -1);
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{
                                  "Dou3ArrayCopyToInternal passed a 4 that is out of range",
                                  "Dou3ArrayCopyToInternal passed a -1 that is out of range"}));
}

}  // namespace
