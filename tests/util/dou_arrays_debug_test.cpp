/*
 * Checks the debug output of Dou2Array and Dou3Array: message boxes, which arrive as entries of
 * svc().messages; text files under Desktop/DeBug_Pelk and Desktop/DeBug, named by the fixed clock
 * stamp; the DebugDataString text; and the list window of ListBoxDisplayArrays. SetUp replaces
 * that window's showWindow with a recorder that copies the title, the information line and each
 * staged column at the moment of the call. TearDown resets ListBoxDisplayArrays so that neither
 * the hook nor the columns reach the next test. takeMessages and takeBoxes empty the messages as
 * they read them, so each check sees only the latest output.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "diagnostics/ListBoxDisplayArrays.h"
#include "platform/core/NumberFormat.h"
#include "support/TestEnvironment.h"
#include "util/Dou2Array.h"
#include "util/Dou3Array.h"

namespace {

using Texts = std::vector<std::string>;

// The test clock reads 2025-03-07 09:05:04.123.
constexpr const char* kStamp15 = "250307_090504_123";
// The stamp to the second, without milliseconds, which DesktopAllDebug puts in its file names.
constexpr const char* kStamp4 = "250307_090504";

// Row i holds i and 10 i.
Dou2Array counting2(int rows) {
    Dou2Array d;
    for (int i = 0; i < rows; ++i) {
        d.AddRow(i, 10 * i);
    }
    return d;
}

// Row i holds i, 10 i and 100 i.
Dou3Array counting3(int rows) {
    Dou3Array d;
    for (int i = 0; i < rows; ++i) {
        d.Add(i, 10 * i, 100 * i);
    }
    return d;
}

// Splits at newlines; a closing newline adds no empty last line, since getline finds nothing after
// it.
Texts linesOf(const std::string& text) {
    Texts lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class DebugOutput : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ListBoxDisplayArrays::showWindow = [this] { recordStagedSet(); };
    }
    void TearDown() override {
        ListBoxDisplayArrays::Reset();
        ServicesTest::TearDown();
    }
    // What each call of the list window was given: the title and information line, then each
    // staged column (heading first).
    void recordStagedSet() {
        namespace LB = ListBoxDisplayArrays;
        // Columns 1 to 4 are recorded only when the heading or the contents are non-empty, so
        // unused columns leave no entry.
        std::vector<Texts> set{{LB::title, LB::info}};
        for (int c = 1; c <= 4; ++c) {
            if (!LB::head(c).empty() || !LB::strCol(c).empty()) {
                Texts column{LB::head(c)};
                column.insert(column.end(), LB::strCol(c).begin(), LB::strCol(c).end());
                set.push_back(column);
            }
        }
        shownSets.push_back(set);
    }
    std::vector<std::vector<Texts>> shownSets;

    Texts takeMessages() {
        Texts m = svc().messages;
        svc().messages.clear();
        return m;
    }
    // The lines of each message box.
    std::vector<Texts> takeBoxes() {
        std::vector<Texts> boxes;
        for (const auto& m : takeMessages()) {
            boxes.push_back(linesOf(m));
        }
        return boxes;
    }
    std::string pelk(const std::string& name) { return desktop() + "/DeBug_Pelk/" + name; }
};

// ---- Dou2Array ----

TEST_F(DebugOutput, Dou2DisplaysOfAnEmptyArray) {
    Dou2Array d;
    // On an empty array each of these three displays shows one empty box, while
    // DisplayOneAfterAnother shows none.
    d.DisplayAll();
    d.DisplayHead(5);
    d.DisplayTail(5);
    EXPECT_EQ(takeMessages(), (Texts{"", "", ""}));
    d.DisplayOneAfterAnother();
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(d.DebugDataString(), "Dou2Array LastIndex = -1");
}

TEST_F(DebugOutput, Dou2DisplayRowLayout) {
    Dou2Array d;
    d.AddRow(1.5, -2);
    d.AddRow(123456.78905, 0);
    d.DisplayAll();
    // Each value is signed, padded to five integer digits and rounded to four decimals, so
    // 123456.78905 keeps its six digits as 123456.7891. Values are two spaces apart, and every
    // line ends in a newline.
    EXPECT_EQ(takeMessages(), Texts{"00001.5000  -00002.0000\n123456.7891  00000.0000\n"});
    d.DisplayOneAfterAnother();
    // One box per row, without the newline.
    EXPECT_EQ(takeMessages(), (Texts{"00001.5000  -00002.0000", "123456.7891  00000.0000"}));
}

TEST_F(DebugOutput, Dou2HeadAndTail) {
    Dou2Array d = counting2(10);
    auto firstValues = [](const Texts& lines) {
        Texts firsts;
        for (const auto& l : lines) {
            firsts.push_back(l.substr(0, l.find(' ')));
        }
        return firsts;
    };
    struct Case {
        bool head;
        int64_t count;
        Texts rows;
    };
    // Head takes a count of rows from the start, and 0 or less gives an empty box. Tail takes the
    // offset back from the last row: 3 shows rows 6 to 9, 0 shows only row 9, and -1 shows none.
    // Counts beyond the array show all of it.
    const Case cases[] = {
        {true, 3, {"00000.0000", "00001.0000", "00002.0000"}},
        {true, 0, {}},
        {true, -2, {}},
        {true,
         50,
         {"00000.0000", "00001.0000", "00002.0000", "00003.0000", "00004.0000", "00005.0000",
          "00006.0000", "00007.0000", "00008.0000", "00009.0000"}},
        {false, 3, {"00006.0000", "00007.0000", "00008.0000", "00009.0000"}},
        {false, 0, {"00009.0000"}},
        {false, -1, {}},
        {false,
         9,
         {"00000.0000", "00001.0000", "00002.0000", "00003.0000", "00004.0000", "00005.0000",
          "00006.0000", "00007.0000", "00008.0000", "00009.0000"}},
    };
    for (const auto& c : cases) {
        c.head ? d.DisplayHead(c.count) : d.DisplayTail(c.count);
        auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(firstValues(boxes[0]), c.rows) << (c.head ? "head " : "tail ") << c.count;
    }
    // The extreme counts still give boxes; the first of them, from the tail, shows all ten rows.
    d.DisplayTail(INT64_MAX);
    d.DisplayHead(INT64_MIN);
    EXPECT_EQ(takeBoxes()[0].size(), 10u);
}

TEST_F(DebugOutput, Dou2OneAfterAnotherShowsAtMostFiftyOneBoxes) {
    // A hundred rows give rows 0 to 50 in fifty-one boxes; three rows give three.
    counting2(100).DisplayOneAfterAnother();
    auto boxes = takeMessages();
    ASSERT_EQ(boxes.size(), 51u);
    EXPECT_EQ(boxes.back(), "00050.0000  00500.0000");
    counting2(3).DisplayOneAfterAnother();
    EXPECT_EQ(takeMessages().size(), 3u);
}

TEST_F(DebugOutput, Dou2ReadsThroughGetWhenTheSecondColumnIsShort) {
    Dou2Array d = counting2(2);
    // With ar2 one short, the missing value reads as zero through Get2, which logs its exception.
    d.ar2.pop_back();
    d.DisplayAll();
    EXPECT_EQ(takeMessages(), Texts{"00000.0000  00000.0000\n00001.0000  00000.0000\n"});
    EXPECT_EQ(svc().logLines, Texts{"Exception - Dou2Array.Get2"});
}

TEST_F(DebugOutput, Dou2DiskAllDebugMessageFile) {
    Dou2Array d;
    d.AddRow(1.5, -2.25);
    d.AddRow(0, 1234.56789);
    // A cap beyond the rows writes them all with no cap note.
    EXPECT_TRUE(d.DiskAllDebugMessage("  CatmullResults\t", "XY_Values", "X", "Y", 99999999));
    const std::string name = std::string(kStamp15) + "_Duo2ArrayXY_Values.txt";
    EXPECT_EQ(listFolder(desktop() + "/DeBug_Pelk"), Texts{name});
    // The note is trimmed of spaces and tab, a fixed heading line precedes the caller's headings,
    // and 1234.56789 is padded and rounded to 01234.5679.
    EXPECT_EQ(readFile(pelk(name)), std::string(kStamp15) +
                                        "_Duo2Array\n"
                                        "CatmullResults\n"
                                        "Index\tDuo1\tDuo2\n"
                                        "Index\tX\tY\n"
                                        // the row index of row 0 is "0"
                                        "0\t00001.5000\t-00002.2500\n"
                                        "1\t00000.0000\t01234.5679\n");
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(DebugOutput, Dou2DiskAllDebugMessageRowCap) {
    struct Case {
        int64_t cap;
        const char* note;  // nullptr: no cap note
        std::size_t rowLines;
    };
    // The cap is the last row index written: 9 writes ten rows and notes the cap, 24 is the last
    // of 25 rows so there is no note, and -1 writes no rows but notes a cap of 0.
    const Case cases[] = {
        {9, "Rows capped at 10. Total Rows: 25", 10},
        {23, "Rows capped at 24. Total Rows: 25", 24},
        {24, nullptr, 25},
        {1000, nullptr, 25},
        {-1, "Rows capped at 0. Total Rows: 25", 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(counting2(25).DiskAllDebugMessage(" ", "cap", "a", "b", c.cap));
        Texts lines = linesOf(readFile(pelk(std::string(kStamp15) + "_Duo2Arraycap.txt")));
        Texts expectedHead{std::string(kStamp15) + "_Duo2Array"};
        if (c.note) {
            expectedHead.push_back(c.note);
        }
        expectedHead.push_back("Index\tDuo1\tDuo2");
        expectedHead.push_back("Index\ta\tb");
        ASSERT_EQ(lines.size(), expectedHead.size() + c.rowLines) << c.cap;
        EXPECT_EQ(Texts(lines.begin(), lines.begin() + expectedHead.size()), expectedHead);
        if (c.rowLines > 0) {
            EXPECT_EQ(lines.back().substr(0, lines.back().find('\t')),
                      std::to_string(c.rowLines - 1));
        }
    }
}

TEST_F(DebugOutput, Dou2DiskAllDebugMessageOfAnEmptyArray) {
    // An empty array still gets the stamp line, the note and both headings.
    ASSERT_TRUE(Dou2Array().DiskAllDebugMessage("note", "e", "a", "b", 5));
    EXPECT_EQ(readFile(pelk(std::string(kStamp15) + "_Duo2Arraye.txt")),
              std::string(kStamp15) + "_Duo2Array\nnote\nIndex\tDuo1\tDuo2\nIndex\ta\tb\n");
}

TEST_F(DebugOutput, Dou2FileNameIsCleanedAndKeepsItsExtension) {
    // Spaces, colon and slash in the name become underscores.
    ASSERT_TRUE(counting2(1).DiskAllDebugMessage("", "a b:c/d", "x", "y", 9));
    EXPECT_EQ(listFolder(desktop() + "/DeBug_Pelk"),
              Texts{std::string(kStamp15) + "_Duo2Arraya_b_c_d.txt"});

    const std::string longPart(120, 'n');
    ASSERT_TRUE(counting2(1).DiskAllDebugMessage("", longPart, "x", "y", 9));
    // The whole name is cut to 100 characters: 27 go to the stamp with _Duo2Array and 4 to .txt,
    // which leaves 69 of the 120 letters.
    const std::string expected =
        std::string(kStamp15) + "_Duo2Array" + std::string(100 - 27 - 4, 'n') + ".txt";
    Texts files = listFolder(desktop() + "/DeBug_Pelk");
    EXPECT_NE(std::find(files.begin(), files.end(), expected), files.end());
    EXPECT_EQ(expected.size(), 100u);
}

TEST_F(DebugOutput, AFailedDebugWriteIsNeverReportedAsWritten) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(desktop())));
    // A plain file where the folder should be.
    std::ofstream(desktop() + "/DeBug_Pelk") << "in the way";
    // A plain file named DeBug_Pelk blocks the folder: both writers return false, each leaves one
    // message, and the blocking file is untouched.
    EXPECT_FALSE(counting2(3).DiskAllDebugMessage("", "x", "a", "b", 9));
    EXPECT_FALSE(counting3(3).DesktopAllDebugMessage("", "x", "a", "b", "c", 9));
    const Texts messages = takeMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("Somehow unable to create the"), std::string::npos) << messages[0];
    EXPECT_EQ(readFile(desktop() + "/DeBug_Pelk"), "in the way");
}

TEST_F(DebugOutput, AShortColumnLeavesNoPartialFile) {
    Dou2Array d = counting2(3);
    d.ar2.pop_back();
    // A short ar2 makes the write fail with a logged exception, and no file is left in the folder.
    EXPECT_FALSE(d.DiskAllDebugMessage("", "short", "a", "b", 9));
    EXPECT_EQ(svc().logLines, Texts{"Exception - Dou2Array.DiskAllDebugMessage"});
    EXPECT_TRUE(listFolder(desktop() + "/DeBug_Pelk").empty());
}

TEST_F(DebugOutput, Dou2DebugDataString) {
    Dou2Array one;
    one.AddRow(0.1, -3);
    // One row: a fixed heading line, the index padded to three digits and the values in shortest
    // form.
    EXPECT_EQ(one.DebugDataString(), "INDEX\tDou1\tDou2\n000\t0.1\t-3");

    Dou2Array many = counting2(1235);
    const Texts lines = linesOf(many.DebugDataString());
    ASSERT_EQ(lines.size(), 1236u);
    // The heading comes first, so lines[8] is row 7. The last index gets a thousands separator,
    // and the text has no closing newline.
    EXPECT_EQ(lines[8], "007\t7\t70");
    EXPECT_EQ(lines.back(), "1,234\t1234\t12340");
    EXPECT_NE(many.DebugDataString().back(), '\n');
}

TEST_F(DebugOutput, Dou2DisplayAllListBoxShowsTheFirstThousandRows) {
    // Of 1500 rows only the first 1000 are staged, each column as its heading followed by values
    // with four decimals.
    counting2(1500).DisplayAllListBox();
    ASSERT_EQ(shownSets.size(), 1u);
    const std::vector<Texts>& set = shownSets[0];
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(set[0], (Texts{"Dou2Array", "For debugging show the first 1000 elements"}));
    for (const Texts& column : {set[1], set[2]}) {
        EXPECT_EQ(column.size(), 1001u) << column[0];
    }
    EXPECT_EQ(set[1][0], "ar1");
    EXPECT_EQ(set[1][1], "0.0000");
    EXPECT_EQ(set[1].back(), "999.0000");
    EXPECT_EQ(set[2][0], "ar2");
    EXPECT_EQ(set[2].back(), "9990.0000");
    // After the window call the staged first column is empty again.
    EXPECT_TRUE(ListBoxDisplayArrays::strCol1.empty());
}

// ---- Dou3Array ----

TEST_F(DebugOutput, Dou3DisplaysOfAnEmptyArray) {
    Dou3Array d;
    // An empty Dou3Array names its lack of data in DisplayAll, but DisplayFirst and DisplayLast
    // show empty boxes and DisplayOneAfterAnother shows none.
    d.DisplayAll();
    EXPECT_EQ(takeMessages(), Texts{"No data in the Dou3Array"});
    d.DisplayFirst(5);
    d.DisplayLast(5);
    EXPECT_EQ(takeMessages(), (Texts{"", ""}));
    d.DisplayOneAfterAnother();
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(DebugOutput, Dou3DisplayAllListsShortArraysWithoutRowNumbers) {
    // Up to 51 rows, each line is the three values in shortest form, two spaces apart.
    Dou3Array d = counting3(51);
    d.DisplayAll();
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].size(), 51u);
    EXPECT_EQ(boxes[0][0], "0  0  0");
    EXPECT_EQ(boxes[0][50], "50  500  5000");
}

TEST_F(DebugOutput, Dou3DisplayAllShortensLongArrays) {
    // From 52 rows each line begins with the row index. Rows 0 to 50 come first, then one marker
    // line, then the last four rows.
    counting3(52).DisplayAll();
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const Texts& lines = boxes[0];
    ASSERT_EQ(lines.size(), 51u + 1 + 4);
    EXPECT_EQ(lines[0], "0  0  0  0");
    EXPECT_EQ(lines[50], "50  50  500  5000");
    EXPECT_EQ(lines[51], "\xE2\x80\xA6");
    EXPECT_EQ(lines[52], "48  48  480  4800");
    EXPECT_EQ(lines[55], "51  51  510  5100");

    // With 55 rows the last four begin at row 51.
    counting3(55).DisplayAll();
    EXPECT_EQ(takeBoxes()[0][52], "51  51  510  5100");
}

TEST_F(DebugOutput, Dou3DisplayFirstAndLast) {
    struct Case {
        int rows;
        bool first;
        int64_t count;
        std::size_t shown;
    };
    // DisplayFirst shows at most 41 rows, so asking for 100 of 200 gives 41. DisplayLast shows the
    // last rows up to the count, all 3 of a three-row array, and 0 or less gives none.
    const Case cases[] = {
        {200, true, 100, 41}, {200, true, 5, 5},  {200, true, 0, 0},   {3, false, 5, 3},
        {100, false, 5, 5},   {100, false, 0, 0}, {100, false, -3, 0},
    };
    for (const auto& c : cases) {
        Dou3Array d = counting3(c.rows);
        c.first ? d.DisplayFirst(c.count) : d.DisplayLast(c.count);
        auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(boxes[0].size(), c.shown) << c.rows << " " << c.count;
        if (c.shown > 0 && c.first) {
            // The first column shows four decimals and the others three, with no digit before the
            // point for zero.
            EXPECT_EQ(boxes[0][0], ".0000  .000  .000");
        }
        if (c.shown > 0 && !c.first) {
            // The box starts at row rows minus shown, and its value is printed with the
            // user-locale format.
            const double lastShown = c.rows - static_cast<double>(c.shown);
            EXPECT_EQ(boxes[0][0].substr(0, boxes[0][0].find(' ')),
                      formatNumber(lastShown, "-#.000", NumberLocale::User));
        }
    }
    Dou3Array d;
    d.Add(1.5, -0.25, 2);
    d.DisplayFirst(1);
    // DisplayFirst writes 1.5 as 1.5000 and -0.25 as -.250. DisplayLast prints all three values in
    // the user-locale format, and DisplayOneAfterAnother puts the row index first.
    EXPECT_EQ(takeMessages(), Texts{"1.5000  -.250  2.000\n"});
    d.DisplayLast(1);
    auto shown = [](double v) { return formatNumber(v, "-#.000", NumberLocale::User); };
    EXPECT_EQ(takeMessages(), Texts{shown(1.5) + "  " + shown(-0.25) + "  " + shown(2) + "\n"});
    d.DisplayOneAfterAnother();
    EXPECT_EQ(takeMessages(), Texts{"0  " + shown(1.5) + "  " + shown(-0.25) + "  " + shown(2)});
}

TEST_F(DebugOutput, Dou3OneAfterAnotherShowsAtMostTwentyOneBoxes) {
    // A hundred rows give rows 0 to 20 in twenty-one boxes.
    counting3(100).DisplayOneAfterAnother();
    auto boxes = takeMessages();
    ASSERT_EQ(boxes.size(), 21u);
    EXPECT_EQ(boxes.back().substr(0, 4), "20  ");
    counting3(3).DisplayOneAfterAnother();
    EXPECT_EQ(takeMessages().size(), 3u);
}

TEST_F(DebugOutput, Dou3DesktopAllDebugFile) {
    Dou3Array d;
    d.Add(0.5, -1, 2.25);
    d.Add(3, 4, 5);
    EXPECT_TRUE(d.DesktopAllDebug());
    const std::string name = std::string(kStamp4) + "_3DouAry_.txt";
    EXPECT_EQ(listFolder(desktop() + "/DeBug"), Texts{name});
    // The file holds the type, the debug name line (empty here), a heading, then each row as its
    // index and shortest values.
    EXPECT_EQ(readFile(desktop() + "/DeBug/" + name),
              "Dou3Array\n\nindex\tDouble1\tDouble2\tDouble3\n0\t0.5\t-1\t2.25\n1\t3\t4\t5\n");

    Dou3Array named;
    named.sNameForDebug = "spline a";
    EXPECT_TRUE(named.DesktopAllDebug());
    // The space in the name becomes an underscore in the file name but stays a space in the text.
    EXPECT_EQ(readFile(desktop() + "/DeBug/" + kStamp4 + "_3DouAry_spline_a.txt"),
              "Dou3Array\nspline a\nindex\tDouble1\tDouble2\tDouble3\n");

    Dou3Array longName;
    longName.sNameForDebug = std::string(40, 'q');
    EXPECT_TRUE(longName.DesktopAllDebug());
    // A 40-letter name keeps 24 letters in the file name.
    EXPECT_EQ(
        readFile(desktop() + "/DeBug/" + kStamp4 + "_3DouAry_" + std::string(24, 'q') + ".txt")
            .substr(0, 10),
        "Dou3Array\n");
}

TEST_F(DebugOutput, Dou3DesktopAllDebugMessageFile) {
    Dou3Array d = counting3(2);
    d.Set(1, -1.5, 12345.67891, 0.00004);
    EXPECT_TRUE(d.DesktopAllDebugMessage(" CatmullDeBug ", "t cx cy", "t", "cx", "cy", 99999999));
    const std::string name = std::string(kStamp15) + "_Duo3Arrayt_cx_cy.txt";
    EXPECT_EQ(listFolder(desktop() + "/DeBug_Pelk"), Texts{name});
    // Indices are padded to two digits, and values to four integer digits with four decimals, so
    // 0.00004 reads as 0000.0000 and 12345.67891 as 12345.6789.
    EXPECT_EQ(readFile(pelk(name)), std::string(kStamp15) +
                                        "_Duo3Array\n"
                                        "CatmullDeBug\n"
                                        "Index\tDuo1\tDuo2\tDuo3\n"
                                        "Index\tt\tcx\tcy\n"
                                        "00\t0000.0000\t0000.0000\t0000.0000\n"
                                        "01\t-0001.5000\t12345.6789\t0000.0000\n");
}

TEST_F(DebugOutput, Dou3DesktopAllDebugMessageCapsRows) {
    struct Case {
        int rows;
        int64_t lastRow;
        const char* note;
        std::size_t rowLines;
        std::string lastIndexText;
    };
    // lastRow is the last index written: 9 writes ten rows with a note, and 99 or beyond writes
    // all 100 with none. Index 123 shows its three digits beside the two-digit 09, and an empty
    // array writes no rows.
    const Case cases[] = {
        {100, 9, "Rows capped at 10. Total Rows: 100", 10, "09"},
        {100, 99, nullptr, 100, "99"},
        {100, 500, nullptr, 100, "99"},
        {124, 999, nullptr, 124, "123"},
        {0, -1, nullptr, 0, ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(
            counting3(c.rows).DesktopAllDebugMessage("\t ", "cap", "a", "b", "c", c.lastRow));
        Texts lines = linesOf(readFile(pelk(std::string(kStamp15) + "_Duo3Arraycap.txt")));
        // A note trimmed to nothing writes no line, so the head is the stamp line and the two
        // heading lines, plus the cap note when there is one.
        std::size_t head = c.note ? 4 : 3;
        ASSERT_EQ(lines.size(), head + c.rowLines) << c.rows << " " << c.lastRow;
        if (c.note) {
            EXPECT_EQ(lines[1], c.note);
        }
        EXPECT_EQ(lines[head - 2], "Index\tDuo1\tDuo2\tDuo3");
        if (c.rowLines > 0) {
            EXPECT_EQ(lines.back().substr(0, lines.back().find('\t')), c.lastIndexText);
        }
    }
}

TEST_F(DebugOutput, Dou3DisplayAllListBoxShowsThreeColumns) {
    Dou3Array d = counting3(2);
    d.Set3(1, -0.5);
    d.DisplayAllListBox();
    ASSERT_EQ(shownSets.size(), 1u);
    // Each column is staged as its heading and values with four decimals, so -0.5 shows as
    // -0.5000.
    EXPECT_EQ(shownSets[0],
              (std::vector<Texts>{{"Dou3Array", "For debugging show the first 1000 elements"},
                                  {"ar1", "0.0000", "1.0000"},
                                  {"ar2", "0.0000", "10.0000"},
                                  {"ar3", "0.0000", "-0.5000"}}));
}

}  // namespace
