/*
 * Tests winShowArrayListBox, which lists columns of doubles staged in the ListBoxDisplayArrays
 * store. The fixture resets the store around each test. Its show method installs an onModal hook
 * that reads the window's "lbArray" table through shownIn, then asks the store to open the window,
 * so tests stage columns with ColFillDou and compare the headings and cell texts. The other tests
 * build the window directly to check its title, layout, anchoring on resize, closing and sizing to
 * the screen.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "diagnostics/ListBoxDisplayArrays.h"
#include "support/TestEnvironment.h"
#include "ui/diagnostics/winShowArrayListBox.h"

namespace {

namespace LB = ListBoxDisplayArrays;
using Texts = std::vector<std::string>;

// Gives n consecutive values starting at base, for example 10, 11, 12 for counting(3, 10); n of
// zero or less gives an empty vector.
std::vector<double> counting(int n, double base = 0) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(base + i);
    }
    return v;
}

// What a window's list shows: the headings, then each row's cells.
struct Shown {
    Texts headings;
    std::vector<Texts> rows;
};

Shown shownIn(QTableWidget& list) {
    Shown s;
    for (int c = 0; c < list.columnCount(); ++c) {
        QTableWidgetItem* h = list.horizontalHeaderItem(c);
        s.headings.push_back(h ? h->text().toStdString() : "<none>");
    }
    for (int r = 0; r < list.rowCount(); ++r) {
        Texts row;
        for (int c = 0; c < list.columnCount(); ++c) {
            QTableWidgetItem* item = list.item(r, c);
            row.push_back(item ? item->text().toStdString() : "<none>");
        }
        s.rows.push_back(row);
    }
    return s;
}

class ArrayListWindow : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Clearing the store first keeps columns staged by an earlier test out of this one.
        LB::Reset();
        InstallArrayListWindow();
    }
    void TearDown() override {
        LB::Reset();
        ServicesTest::TearDown();
    }
    // Shows the staged columns through the store and returns what the window showed.
    Shown show() {
        Shown shown;
        // The hook runs while the modal window is open, before ShowListBoxWindow returns, and
        // fills shown by reference. A missing table fails the test and leaves shown empty.
        svc().onModal = [&](QWidget& window) {
            auto* list = window.findChild<QTableWidget*>("lbArray");
            EXPECT_NE(list, nullptr);
            if (list) {
                shown = shownIn(*list);
            }
        };
        LB::ShowListBoxWindow("Dou2Array", "For debugging show the first 1000 elements");
        return shown;
    }
};

TEST_F(ArrayListWindow, ShowsEveryColumnUpToTheHighestFilledOne) {
    LB::ColFillDou(counting(5), 1, "first", "0");
    LB::ColFillDou(counting(3, 10), 2, "second", "0");
    Shown s = show();
    EXPECT_EQ(s.headings, (Texts{"idx", "first", "second"}));
    // Rows run to the longest column, shorter columns leave empty cells, and the index column is
    // padded to two digits.
    EXPECT_EQ(s.rows, (std::vector<Texts>{{"00", "0", "10"},
                                          {"01", "1", "11"},
                                          {"02", "2", "12"},
                                          {"03", "3", ""},
                                          {"04", "4", ""}}));
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(ArrayListWindow, EmptyLowerColumnsAreShownEmpty) {
    // Only column 2 is filled, yet column 1 still appears with an empty heading and empty cells.
    LB::ColFillDou(counting(5), 2, "second", "0");
    Shown s = show();
    EXPECT_EQ(s.headings, (Texts{"idx", "", "second"}));
    ASSERT_EQ(s.rows.size(), 5u);
    EXPECT_EQ(s.rows[4], (Texts{"04", "", "4"}));
}

TEST_F(ArrayListWindow, AColumnWithOneValueIsShown) {
    LB::ColFillDou(counting(5), 1, "five", "0");
    LB::ColFillDou(counting(1, 7), 2, "one", "0");
    Shown s = show();
    EXPECT_EQ(s.headings, (Texts{"idx", "five", "one"}));
    ASSERT_EQ(s.rows.size(), 5u);
    EXPECT_EQ(s.rows[0], (Texts{"00", "0", "7"}));
    EXPECT_EQ(s.rows[1], (Texts{"01", "1", ""}));

    // Refilling column 1 replaces its earlier heading and values, so the single 9 now tops a
    // four-row list.
    LB::ColFillDou(counting(1, 9), 1, "one", "0");
    LB::ColFillDou(counting(4), 2, "four", "0");
    s = show();
    EXPECT_EQ(s.headings, (Texts{"idx", "one", "four"}));
    EXPECT_EQ(s.rows, (std::vector<Texts>{
                          {"00", "9", "0"}, {"01", "", "1"}, {"02", "", "2"}, {"03", "", "3"}}));

    // After this fill only column 1 is listed, because the column 2 staged before is no longer
    // shown. The "0.0000" format gives four decimals.
    LB::ColFillDou(counting(1, 3), 1, "single", "0.0000");
    s = show();
    EXPECT_EQ(s.headings, (Texts{"idx", "single"}));
    EXPECT_EQ(s.rows, (std::vector<Texts>{{"00", "3.0000"}}));
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(ArrayListWindow, NothingStagedShowsTheMessageAndAnEmptyList) {
    // An empty column stages nothing. The window posts the unexpected-result message and lists
    // only the index heading, with no rows.
    LB::ColFillDou(std::vector<double>{}, 1, "empty", "0");
    Shown s = show();
    EXPECT_EQ(svc().messages, Texts{"Unexpected result: winShowArrayListBox.lbArray.Opening"});
    EXPECT_EQ(s.headings, Texts{"idx"});
    EXPECT_TRUE(s.rows.empty());
}

TEST_F(ArrayListWindow, AThousandValuesGiveRowsZeroToNineHundredNinetyNine) {
    // Of 1500 values only the first 1000 are listed. Because the index pads only to two digits, 7
    // shows as "07" while 100 and 999 show in full.
    LB::ColFillDou(counting(1500), 1, "ar1", "0");
    Shown s = show();
    ASSERT_EQ(s.rows.size(), 1000u);
    EXPECT_EQ(s.rows[7][0], "07");
    EXPECT_EQ(s.rows[100][0], "100");
    EXPECT_EQ(s.rows.back(), (Texts{"999", "999"}));
}

TEST_F(ArrayListWindow, TitleInformationAndControls) {
    // The title and the information text come from the store's title and info fields, and the
    // layout values belong to the default 400 by 250 size.
    LB::ColFillDou(counting(2), 1, "ar1", "0");
    LB::title = "Dou3Array";
    LB::info = "For debugging show the first 1000 elements";
    winShowArrayListBox window;
    EXPECT_EQ(window.windowTitle().toStdString(), "Dou3Array");
    EXPECT_EQ(window.labInfo()->text().toStdString(), "For debugging show the first 1000 elements");
    EXPECT_EQ(window.pbOK()->text().toStdString(), "OK");
    EXPECT_EQ(window.size(), QSize(400, 250));
    EXPECT_EQ(window.minimumSize(), QSize(200, 125));
    EXPECT_EQ(window.lbArray()->geometry(), QRect(20, 20, 360, 175));
    EXPECT_EQ(window.pbOK()->geometry(), QRect(300, 210, 80, 20));
    EXPECT_EQ(window.labInfo()->geometry(), QRect(20, 207, 268, 30));
    EXPECT_EQ(window.lbArray()->horizontalHeader()->sectionSize(0), 40);
    EXPECT_EQ(window.lbArray()->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(ArrayListWindow, ControlsKeepTheirAnchorsWhenResized) {
    winShowArrayListBox window;
    // Resizing from 400 by 250 to 600 by 400 grows the list and the label by the 200 by 150
    // difference. The button and the label keep their distance from the right and bottom edges.
    window.resize(600, 400);
    window.show();
    EXPECT_EQ(window.lbArray()->geometry(), QRect(20, 20, 560, 325));
    EXPECT_EQ(window.pbOK()->geometry(), QRect(500, 360, 80, 20));
    EXPECT_EQ(window.labInfo()->geometry(), QRect(20, 357, 468, 30));
}

TEST_F(ArrayListWindow, OkAndReturnCloseTheWindow) {
    winShowArrayListBox window;
    window.show();
    // The window is shown again between the OK click and the Return key, so each way of closing is
    // checked separately.
    QTest::mouseClick(window.pbOK(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    window.show();
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ArrayListWindow, AdjustWindowSize) {
    struct Case {
        ScreenArea screen;
        QRect expected;
    };
    // The width is centred, as (1440 - 500) / 2 = 470, and the size never exceeds 500 by 310,
    // which is also BestWidth's 500. On smaller areas it shrinks, as 400 by 240 on 500 by 300.
    const Case cases[] = {
        {{0, 25, 1440, 875}, QRect(470, 188, 500, 310)},
        {{0, 0, 600, 400}, QRect(60, 30, 480, 310)},
        {{0, 0, 500, 300}, QRect(50, 20, 400, 240)},
    };
    for (const auto& c : cases) {
        svc().screen = c.screen;
        winShowArrayListBox window;
        window.AdjustWindowSize();
        EXPECT_EQ(QRect(window.pos(), window.size()), c.expected);
    }
    EXPECT_EQ(winShowArrayListBox().BestWidth(), 500);
}

}  // namespace
