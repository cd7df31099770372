// The grid text file group of the main window: the grid-step arrows and their labels, the file
// button's choice of writer, and files written, refused and failed through the window.

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "ui/controls/UpDownArrows.h"
#include "ui/location/UnitDisplay.h"

namespace {

// Starts each test at grid step 10, the first grid kind, empty recorded requests, answers, reports
// and log, and no modifier keys, and makes sure the desktop folder exists for the files the tests
// write.
class GridFilesTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        w().iGridX = 10;
        w().rgGridType()->SetSelectedIndex(0);
        svc().saveRequests.clear();
        svc().saveAnswers.clear();
        svc().errorReports.clear();
        svc().logLines.clear();
        svc().shift = false;
        svc().option = false;
        QDir().mkpath(QString::fromStdString(desktop()));
    }
    // Puts the step, kind and modifier keys back so the next test starts from the opening values.
    void TearDown() override {
        svc().shift = false;
        svc().option = false;
        w().iGridX = 10;
        w().rgGridType()->SetSelectedIndex(0);
        MainWindowTest::TearDown();
    }
};

TEST_F(GridFilesTest, OpeningShowsTheGridStepInMillimetresAndInches) {
    EXPECT_EQ(opening().iGridX, 10);
    EXPECT_EQ(opening().gridStepText, "10 mm");
    EXPECT_EQ(opening().gridStepInches, "0.39\u2033\u2009");
}

// A plain arrow moves the step by 2, shift by 5 and option by 1, shift winning when both are held
// (10 up becomes 15). The step is held within 1 to 20: 18 up with shift gives 20, not 23, and 3
// down with shift gives 1. Setting the label to stale first shows that each click rewrites it.
TEST_F(GridFilesTest, GridStepArrows) {
    struct Row {
        int64_t from;
        bool up, shift, option;
        int64_t to;
    };
    const std::vector<Row> rows = {
        {10, true, false, false, 12}, {10, true, true, false, 15},  {10, true, false, true, 11},
        {10, false, false, false, 8}, {10, false, true, false, 5},  {10, false, false, true, 9},
        {19, true, false, false, 20}, {20, true, false, false, 20}, {20, true, true, false, 20},
        {20, true, false, true, 20},  {2, false, false, false, 1},  {3, false, true, false, 1},
        {1, false, false, false, 1},  {1, false, true, false, 1},   {1, false, false, true, 1},
        {10, true, true, true, 15},   {10, false, true, true, 5},   {18, true, true, false, 20},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.from) + (r.up ? " up" : " down") + (r.shift ? " shift" : "") +
                     (r.option ? " option" : ""));
        w().iGridX = r.from;
        w().labGridX_Num()->setText("stale");
        svc().shift = r.shift;
        svc().option = r.option;
        (r.up ? w().udGridX()->upArrow() : w().udGridX()->downArrow())->click();
        EXPECT_EQ(w().iGridX, r.to);
        EXPECT_EQ(text(w().labGridX_Num()), std::to_string(r.to) + " mm");
        EXPECT_EQ(text(w().labGridX_Imp()), UnitDisplay::FeetInch(r.to));
    }
    EXPECT_EQ(text(w().labGridX_Imp()), "0.79\u2033\u2009");  // 20 mm
    EXPECT_TRUE(svc().messages.empty());
}

// No save answer is queued, so each dialog is cancelled; one request per press, with its own
// title, shows only the chosen writer runs, and the position message appears even when nothing is
// saved.
TEST_F(GridFilesTest, FileButtonRunsTheChosenWriterOnly) {
    const std::vector<std::string> titles = {"Saving XY Pairs File (Grid Data)",
                                             "Saving X_GridY File (Grid Data)",
                                             "Saving Y_GridY File (Grid Data)"};
    for (int64_t index = 0; index < 3; ++index) {
        svc().saveRequests.clear();
        svc().messages.clear();
        w().rgGridType()->SetSelectedIndex(index);
        w().pbGridFile()->click();  // the dialog is cancelled
        ASSERT_EQ(svc().saveRequests.size(), 1u);
        EXPECT_EQ(svc().saveRequests[0].title, titles[static_cast<std::size_t>(index)]);
        EXPECT_EQ(svc().saveRequests[0].nameFilter, "Velmorix Design (*.txt *.text)");
        EXPECT_TRUE(svc().saveRequests[0].suggestedName.ends_with("_TessikX.txt"));
        EXPECT_EQ(svc().messages,
                  std::vector<std::string>{"Data on the single position: 100 will be provided."});
    }
}

// An exclusive group will not uncheck its only checked button, so exclusivity is dropped for the
// uncheck and restored, leaving no kind chosen; the press then reports an unexpected result and
// opens no dialog.
TEST_F(GridFilesTest, FileButtonWithNoKindChosenWritesNothing) {
    auto* group = w().rgGridType()->findChild<QButtonGroup*>();
    ASSERT_NE(group, nullptr);
    group->setExclusive(false);
    w().rgGridType()->Item(0)->setChecked(false);
    group->setExclusive(true);
    w().pbGridFile()->click();
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{"Unexpected result: winMain.pbGridFile.Pressed"});
    EXPECT_TRUE(svc().saveRequests.empty());
}

// The span 2400 to 2600 by 100 gives three positions, written in the header at a tenth of their
// value (240.0, 260.0, 10.0). A grid step of 20 shows as rows 2.0 apart, so no 1.0 row appears.
// Writing also leaves a section of more than two nodes at each of the three stations.
TEST_F(GridFilesTest, WritesTheSpanWithTheWindowsGridStep) {
    w().iStart = 2400;
    w().iEnd = 2600;
    w().iInterval = 100;
    w().PositionDisplay();
    w().iGridX = 20;
    w().rgGridType()->SetSelectedIndex(2);
    const std::string path = desktop() + "/Station.Data.txt";
    // The queued path is what the next save dialog returns.
    svc().saveAnswers.push_back(path);
    w().pbGridFile()->click();

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string content = file.readAll().toStdString();
    EXPECT_TRUE(content.starts_with("YGridX_: Two Y values at X grid levels § Station\n"));
    EXPECT_NE(content.find("Span evaluated: start 240.0 § end 260.0 § interval 10.0\n\n"
                           "X\tYdeck\tYhull\tZ\t\tPosition\t240.0\n0.0\t"),
              std::string::npos);
    EXPECT_NE(content.find("\n2.0\t"), std::string::npos);  // 20 mm steps
    EXPECT_EQ(content.find("\n1.0\t"), std::string::npos);
    EXPECT_EQ(svc().messages,
              (std::vector<std::string>{
                  "Data on the specified positions:  2400, 2500, 2600 will be provided.",
                  "Data on this kayak saved as a text file, Station\n\nThis file may be examined "
                  "with programs such as Excel or Word."}));
    for (int64_t s : {2400, 2500, 2600}) {
        EXPECT_GT(w().apyRight()[static_cast<std::size_t>(s)].nodeCount(), 2) << s;
    }
    EXPECT_FALSE(w().asLineContent.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

// A plain file where the folder should be makes the path impossible to create. The second message,
// after the position one, reports it, no file appears and no error report is raised, so the
// failure is handled inside the window.
TEST_F(GridFilesTest, FolderThatCannotBeWrittenIsReported) {
    const std::string blocker = desktop() + "/plain file";
    QFile file(QString::fromStdString(blocker));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    w().rgGridType()->SetSelectedIndex(1);
    svc().saveAnswers.push_back(blocker + "/grid.txt");
    w().pbGridFile()->click();
    ASSERT_EQ(svc().messages.size(), 2u);
    EXPECT_EQ(svc().messages[1],
              "Somehow unable to create the grid file. Method: StringToChosenFile");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(blocker + "/grid.txt")));
    EXPECT_TRUE(svc().errorReports.empty());
    QFile::remove(QString::fromStdString(blocker));
}

// A design record without "SeamHtBow": the XY pairs writer reports the failure as its own and
// writes nothing; the other kinds do not read it.
TEST_F(GridFilesTest, FailureInsideAWriterIsReportedAsTheWritersOwn) {
    // Kind 0, left by SetUp, is the XY pairs writer, which reads SeamHtBow; its failure is
    // reported under its own method name and logged, and no file or saved message follows. Kind 1
    // then writes to the same path without error.
    const nlohmann::ordered_json kept = App::Kavra.KD["SeamHtBow"];
    App::Kavra.KD.erase("SeamHtBow");
    const std::string path = desktop() + "/failed.txt";
    svc().saveAnswers.push_back(path);
    w().pbGridFile()->click();
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(
        svc().errorReports[0].find("winMain.FileXY_Pair\n\nWINDOW: winMain\nMETHOD: FileXY_Pair"),
        std::string::npos)
        << svc().errorReports[0];
    EXPECT_EQ(svc().logLines.back(), "Exception - winMain.FileXY_Pair");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    for (const std::string& m : svc().messages) {
        EXPECT_EQ(m.find("saved as a text file"), std::string::npos) << m;
    }

    svc().errorReports.clear();
    // assign leaves exactly one queued path, whatever the first press used.
    svc().saveAnswers.assign(1, path);
    w().rgGridType()->SetSelectedIndex(1);
    w().pbGridFile()->click();
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
    App::Kavra.KD["SeamHtBow"] = kept;
}

}  // namespace
