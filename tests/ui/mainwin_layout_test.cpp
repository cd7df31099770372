// The main window's frame and its 67 controls: places, sizes, captions, tooltips, defaults and
// the keyboard order, then the resize rules.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "MainWindowFixture.h"

namespace {

// One row per control: its object name, its rectangle in content-area coordinates, the caption to
// compare, and the object name of the widget it sits in directly. The container defaults to the
// content widget, so only controls inside group boxes name one.
struct ControlRow {
    const char* name;
    int left, top, width, height;
    const char* caption;  // nullptr: nothing to compare (no caption, or replaced at opening)
    const char* container = "winMainContent";
};

// Every control in creation order, in the content area's coordinates at the default size.
const std::vector<ControlRow>& controlTable() {
    // Built once on the first call and returned by reference for the whole run. Every rectangle is
    // in the content area's coordinates even inside group boxes, so pbPrintFile reads 1253,800
    // though its parent is gbPrintXS. The 66 rows leave out tiDrawPosition, the timer, which is
    // not a widget.
    static const std::vector<ControlRow> rows = {
        {"pbQuit", 1360, 860, 60, 20, "Quit"},
        {"pbTest", 667, 860, 80, 20, "Test"},
        {"cnvCX", 20, 370, 620, 509, nullptr},
        {"cnvPosition", 20, 68, 1080, 262, nullptr},
        {"labPosition", 124, 25, 65, 20, nullptr},
        {"udPosition", 192, 25, 13, 23, nullptr},
        {"labPosImperial", 217, 25, 80, 20, nullptr},
        {"rgBirdProfile", 38, 11, 84, 45, nullptr},
        {"pbStart", 290, 11, 50, 15, "Start"},
        {"pbEnd", 290, 38, 50, 15, "End"},
        {"labStart", 398, 0, 60, 20, "Start"},
        {"labEnd", 508, 0, 60, 20, "End"},
        {"labInterval", 618, 0, 60, 20, "Interval"},
        {"labStartVal", 378, 25, 65, 20, nullptr},
        {"labEndVal", 493, 25, 65, 20, nullptr},
        {"labIntervalVal", 603, 25, 60, 20, nullptr},
        {"udStart", 453, 25, 13, 23, nullptr},
        {"pbEntire", 711, 20, 50, 15, "Entire"},
        {"udEnd", 562, 25, 13, 23, nullptr},
        {"udInterval", 675, 25, 13, 23, nullptr},
        {"gbPrintXS", 670, 370, 750, 470, "Print Cross-Section"},
        {"cbPaperSkin", 690, 570, 60, 20, "Skin", "gbPrintXS"},
        {"pbPrintFile", 1253, 800, 140, 20, "Print Cross-Sections", "gbPrintXS"},
        {"gbScale", 690, 452, 250, 100, "Scale", "gbPrintXS"},
        {"udScale", 710, 487, 13, 23, nullptr, "gbScale"},
        {"labScale", 735, 488, 130, 20, "Lifesize", "gbScale"},
        {"labScaleLength", 711, 522, 140, 20, "Length: 500 cm", "gbScale"},
        {"pbLifeSize", 870, 487, 60, 17, "Lifesize", "gbScale"},
        {"taPrintParam", 1015, 438, 385, 340, nullptr, "gbPrintXS"},
        {"pbChangePrintPara", 1050, 800, 190, 20, "Change Printer Parameters", "gbPrintXS"},
        {"pbHelpPrintXS", 1393, 391, 25, 22, "", "gbPrintXS"},
        {"labPositionsSelected", 685, 406, 410, 20, nullptr, "gbPrintXS"},
        {"labNumSliceVal", 1230, 407, 50, 20, nullptr, "gbPrintXS"},
        {"labNumSlice", 1110, 407, 110, 20, "# Cross-Sections", "gbPrintXS"},
        {"labInfoPrintParameter", 1020, 800, 20, 20, "\u2139", "gbPrintXS"},
        {"gbCAD", 1112, 20, 308, 150, "Export 3D: CAD"},
        {"pbDXF", 1330, 140, 80, 20, "DXF Mesh", "gbCAD"},
        {"slCAD_Detail", 1160, 50, 200, 30, nullptr, "gbCAD"},
        {"labDXF_Small", 1135, 80, 140, 20, "Smaller, Less Detailed", "gbCAD"},
        {"labDXF_Large", 1285, 80, 130, 20, "Larger, More Detailed", "gbCAD"},
        {"pbHelpDXF", 1390, 40, 25, 22, "", "gbCAD"},
        {"pbPLY", 1230, 110, 80, 20, "PLY", "gbCAD"},
        {"pbPLY_Col", 1330, 110, 80, 20, "PLY Color", "gbCAD"},
        {"pbSTL", 1230, 140, 80, 20, "STL Mesh", "gbCAD"},
        {"pbPLY_Tri", 1125, 140, 80, 20, "PLY Mesh", "gbCAD"},
        {"pbXYZ", 1125, 110, 80, 20, "XYZ", "gbCAD"},
        {"labSkin", 20, 341, 95, 20, "Skin Thickness"},
        {"labSkinNum", 120, 341, 48, 20, nullptr},
        {"labSkinImp", 195, 341, 40, 20, nullptr},
        {"udSkin", 170, 341, 13, 23, nullptr},
        {"labSpecify", 135, 0, 120, 20, "Location Specifier"},
        {"pbCmClose", 158, 52, 70, 15, "closest cm"},
        {"sepLocSpec", 358, 0, 10, 60, nullptr},
        {"pbHelpOverview", 0, 0, 25, 22, ""},
        {"labNumCross", 845, 25, 110, 20, "# Cross-Sections"},
        {"labNumCrossVal", 965, 25, 50, 20, nullptr},
        {"gbGridFile", 1112, 190, 308, 185, "Grid Text Files"},
        {"pbGridFile", 1310, 340, 80, 20, "Create FIle", "gbGridFile"},
        {"labGridX", 1122, 220, 133, 20, "Grid: Size Interval", "gbGridFile"},
        {"labGridX_Num", 1261, 220, 42, 20, "10 mm", "gbGridFile"},
        {"labGridX_Imp", 1346, 215, 27, 20, nullptr, "gbGridFile"},
        {"udGridX", 1319, 214, 7, 23, nullptr, "gbGridFile"},
        {"gbGridType", 1140, 255, 125, 108, "Grid Type", "gbGridFile"},
        {"rgGridType", 1149, 282, 96, 70, nullptr, "gbGridType"},
        {"pbHelpGridText", 1382, 210, 33, 22, "", "gbGridFile"},
        {"Label1", 1300, 0, 120, 20, "Version: 05/10/26"},
    };
    return rows;
}

// Tries button, label and group box in turn; check boxes and radio buttons count as buttons.
// Anything else, such as a canvas, slider, arrow control or text area, gives a marker that matches
// no caption, which is why those rows carry nullptr. The marker is not empty, so an empty result
// means a real empty caption.
std::string captionOf(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text().toStdString();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text().toStdString();
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        return group->title().toStdString();
    }
    return "<no caption>";
}

class LayoutTest : public MainWindowTest {
  protected:
    // The central widget, the frame every table rectangle and size is given in; the window frame
    // and menu bar lie outside it.
    QWidget* content() { return w().centralWidget(); }
    // findChild searches the whole tree by object name, so controls in group boxes are found too;
    // it returns null when a name is missing.
    QWidget* find(const char* name) { return w().findChild<QWidget*>(name); }
    // mapTo adds up the offsets of every parent between the control and the content area, so a
    // control two group boxes deep gets the same frame as a top-level one.
    QRect windowRect(QWidget* control) {
        return QRect(control->mapTo(content(), QPoint(0, 0)), control->size());
    }
    // Resizes the window's content area and delivers the resize events. The settle timer is
    // held back so that a slow machine cannot let it fire before the test looks; the test
    // releases it with waitForSettledResize.
    void resizeContent(QSize size) {
        w().resizeSettleTimer()->setInterval(60'000);
        // resize sets the whole window, menu bar included, so it is changed by the difference
        // between the wanted and current content sizes: from 1440 by 900 to 1640 by 1000 the
        // window grows by 200 by 100.
        w().resize(w().size() + (size - content()->size()));
        // qWait(0) and processEvents let the resize events reach the window and its layout
        // handlers before the test reads any geometry.
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }
    // A pending settle timer is restarted at zero so that it fires on the next pass of the event
    // loop, and the wait spins events for up to 3 seconds until it has fired; with no pending
    // timer the wait ends at once.
    void waitForSettledResize() {
        if (w().resizeSettleTimer()->isActive()) {
            w().resizeSettleTimer()->start(0);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w().resizeSettleTimer()->isActive(); }, 3000));
    }
};

// Checks the table's size and the default 1440 by 900 content area, then each control's place,
// direct parent and caption. The ASSERT on find stops at the first missing name before it is
// dereferenced.
TEST_F(LayoutTest, EveryControlAtItsPlaceWithItsCaption) {
    ASSERT_EQ(controlTable().size(), 66u);  // the timer is the 67th
    EXPECT_EQ(content()->size(), QSize(1440, 900));
    for (const ControlRow& row : controlTable()) {
        QWidget* control = find(row.name);
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(windowRect(control), QRect(row.left, row.top, row.width, row.height)) << row.name;
        // parentWidget is the direct parent, so rgGridType must sit in gbGridType itself, not only
        // somewhere inside gbGridFile.
        EXPECT_EQ(control->parentWidget()->objectName().toStdString(), row.container) << row.name;
        if (row.caption) {
            EXPECT_EQ(captionOf(control), row.caption) << row.name;
        }
    }
}

// The list holds the 66 table controls plus tiDrawPosition, and each accessor must return an
// object. Calling cnvCX twice shows that repeated lookups return the same control rather than a
// new one.
TEST_F(LayoutTest, EveryAccessorFindsItsControl) {
    winMain& win = w();
    const std::vector<QObject*> controls = {win.pbQuit(),
                                            win.pbTest(),
                                            win.cnvCX(),
                                            win.cnvPosition(),
                                            win.labPosition(),
                                            win.udPosition(),
                                            win.labPosImperial(),
                                            win.rgBirdProfile(),
                                            win.pbStart(),
                                            win.pbEnd(),
                                            win.labStart(),
                                            win.labEnd(),
                                            win.labInterval(),
                                            win.labStartVal(),
                                            win.labEndVal(),
                                            win.labIntervalVal(),
                                            win.udStart(),
                                            win.pbEntire(),
                                            win.udEnd(),
                                            win.udInterval(),
                                            win.tiDrawPosition(),
                                            win.gbPrintXS(),
                                            win.cbPaperSkin(),
                                            win.pbPrintFile(),
                                            win.gbScale(),
                                            win.udScale(),
                                            win.labScale(),
                                            win.labScaleLength(),
                                            win.pbLifeSize(),
                                            win.taPrintParam(),
                                            win.pbChangePrintPara(),
                                            win.pbHelpPrintXS(),
                                            win.labPositionsSelected(),
                                            win.labNumSliceVal(),
                                            win.labNumSlice(),
                                            win.labInfoPrintParameter(),
                                            win.gbCAD(),
                                            win.pbDXF(),
                                            win.slCAD_Detail(),
                                            win.labDXF_Small(),
                                            win.labDXF_Large(),
                                            win.pbHelpDXF(),
                                            win.pbPLY(),
                                            win.pbPLY_Col(),
                                            win.pbSTL(),
                                            win.pbPLY_Tri(),
                                            win.pbXYZ(),
                                            win.labSkin(),
                                            win.labSkinNum(),
                                            win.labSkinImp(),
                                            win.udSkin(),
                                            win.labSpecify(),
                                            win.pbCmClose(),
                                            win.sepLocSpec(),
                                            win.pbHelpOverview(),
                                            win.labNumCross(),
                                            win.labNumCrossVal(),
                                            win.gbGridFile(),
                                            win.pbGridFile(),
                                            win.labGridX(),
                                            win.labGridX_Num(),
                                            win.labGridX_Imp(),
                                            win.udGridX(),
                                            win.gbGridType(),
                                            win.rgGridType(),
                                            win.pbHelpGridText(),
                                            win.Label1()};
    EXPECT_EQ(controls.size(), 67u);
    for (QObject* c : controls) {
        ASSERT_NE(c, nullptr);
    }
    EXPECT_EQ(win.cnvCX(), win.cnvCX()) << "the same control both times";
}

TEST_F(LayoutTest, HiddenAndDisabledControlsAtOpening) {
    EXPECT_TRUE(w().pbTest()->isHidden());
    EXPECT_TRUE(w().pbCmClose()->isHidden());
    EXPECT_FALSE(w().pbLifeSize()->isEnabled());
    EXPECT_FALSE(w().taPrintParam()->isEnabled());
    // The opening has written the page set-up's report into it.
    EXPECT_TRUE(w().taPrintParam()->toPlainText().startsWith("DPI Resolution\n"));
    EXPECT_TRUE(w().pbPrintFile()->isEnabled());
    EXPECT_FALSE(w().cbPaperSkin()->isChecked());
    EXPECT_EQ(w().rgBirdProfile()->SelectedIndex(), 0);
    EXPECT_EQ(w().rgBirdProfile()->Item(0)->text().toStdString(), "Birdview");
    EXPECT_EQ(w().rgBirdProfile()->Item(1)->text().toStdString(), "Profile");
    // Index 0, XY Pairs, is also the kind GridFilesTest's SetUp selects and its tear-down
    // restores.
    EXPECT_EQ(w().rgGridType()->SelectedIndex(), 0);
    EXPECT_EQ(w().rgGridType()->Count(), 3);
    EXPECT_EQ(w().rgGridType()->Item(0)->text().toStdString(), "XY Pairs");
    EXPECT_EQ(w().rgGridType()->Item(1)->text().toStdString(), "X on Y Grid");
    EXPECT_EQ(w().rgGridType()->Item(2)->text().toStdString(), "Y on X Grid");
}

// The detail slider runs 0 to 100 from 50 with steps of 1 and pages of 20, the steps the handler
// tests press, and starts not responding to changes. The label IDs match the topic numbers the
// handler tests find at the start of the help titles for the same labels.
TEST_F(LayoutTest, ControlSettingsAfterTheOpening) {
    SliderNoChange& detail = *w().slCAD_Detail();
    EXPECT_EQ(detail.minimum(), 0);
    EXPECT_EQ(detail.maximum(), 100);
    EXPECT_EQ(detail.value(), 50);
    EXPECT_EQ(detail.singleStep(), 1);
    EXPECT_EQ(detail.pageStep(), 20);
    EXPECT_FALSE(detail.respondToChange);
    EXPECT_EQ(w().udSkin()->udValue, 10);
    EXPECT_EQ(w().iScale, 10);

    struct Help {
        labAsk* label;
        int64_t id;
    };
    for (auto [label, id] : std::vector<Help>{{w().labPosition(), 3},
                                              {w().labStart(), 4},
                                              {w().labEnd(), 5},
                                              {w().labInterval(), 6},
                                              {w().labSkin(), 7},
                                              {w().labSpecify(), 2},
                                              {w().labPositionsSelected(), 11}}) {
        EXPECT_EQ(label->ID, id) << label->objectName().toStdString();
        // Every listed label has the same hover colours and the same modifier setting.
        EXPECT_EQ(label->enterColor, Color::fromHex(0x0433FF));
        EXPECT_EQ(label->exitColor, Colors::Black);
        EXPECT_EQ(label->requireModifierKey, 0);
    }
    EXPECT_EQ(w().labInfoPrintParameter()->ID, 12);
    EXPECT_TRUE(w().Label1()->font().bold());
}

// The information label's one character must have a glyph in the font it is drawn with (the
// set-up installs DejaVu), or the label shows an empty box.
TEST_F(LayoutTest, TheInformationLabelsCharacterHasAGlyph) {
    // toUcs4 joins surrogate pairs, so one character outside the basic plane still counts as one.
    // QRawFont::fromFont resolves the label's font to the font Qt prefers for drawing it, so the
    // glyph check is made against that font; the failure message names its family and the code
    // point in hex.
    labInfo* info = w().labInfoPrintParameter();
    const QList<uint> characters = info->text().toUcs4();
    ASSERT_EQ(characters.size(), 1);
    const QRawFont font = QRawFont::fromFont(info->font());
    ASSERT_TRUE(font.isValid());
    EXPECT_TRUE(font.supportsCharacter(characters[0]))
        << font.familyName().toStdString() << " has no glyph for U+" << std::hex << characters[0];
    EXPECT_TRUE(QFontMetrics(info->font()).inFontUcs4(characters[0]));
}

// Short tips are compared in full, long ones by their start; pbStart shows that a button without a
// tip has an empty one.
TEST_F(LayoutTest, Tooltips) {
    const std::vector<std::pair<const char*, std::string>> tips = {
        {"labPosition", "Current Location"},
        {"pbPLY", "PLY (Polygon File Format). Produces a point cloud."},
        {"pbPLY_Tri", "PLY (Polygon File Format) Produces a triangular mesh."},
        {"labSkin", "Specify in mm the thickness of the skin"},
        {"pbCmClose", "Give the location selection the value of the nearest exact centimeter."},
        {"pbXYZ",
         "XYZ files are simple point clouds with the points in 3D space specified by a list of X, "
         "Y, Z values."},
    };
    for (const auto& [name, tip] : tips) {
        EXPECT_EQ(find(name)->toolTip().toStdString(), tip) << name;
    }
    EXPECT_TRUE(w().cbPaperSkin()->toolTip().startsWith("Will draw an additional line"));
    EXPECT_TRUE(w().pbDXF()->toolTip().startsWith("DXF files are an exchange format"));
    EXPECT_TRUE(w().pbStart()->toolTip().isEmpty());
}

// focusPolicy is tested as a bit, since stronger policies such as StrongFocus include TabFocus;
// pbStart shows the bit is set on ordinary buttons, so the check tells them apart. The help
// buttons have empty captions, and Quit is the one captioned control skipped by Tab. Canvases and
// arrow controls take no focus at all.
TEST_F(LayoutTest, HelpButtonsAndQuitAreSkippedByTheTabKey) {
    for (const char* name :
         {"pbHelpOverview", "pbHelpPrintXS", "pbHelpDXF", "pbHelpGridText", "pbQuit"}) {
        EXPECT_FALSE(find(name)->focusPolicy() & Qt::TabFocus) << name;
        EXPECT_TRUE(captionOf(find(name)).empty() || std::string(name) == "pbQuit");
    }
    for (const char* name : {"cnvCX", "cnvPosition", "udPosition", "udSkin", "udGridX"}) {
        EXPECT_EQ(find(name)->focusPolicy(), Qt::NoFocus) << name;
    }
    EXPECT_TRUE(w().pbStart()->focusPolicy() & Qt::TabFocus);
}

// The content area's minimum equals its default size, so the window opens as small as it may be,
// and it may grow to 2200 by 2000. There is no close button, though the minimise and maximise
// buttons remain.
TEST_F(LayoutTest, FrameHasNoCloseButtonAndItsSizeLimits) {
    const Qt::WindowFlags flags = w().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(content()->minimumSize(), QSize(1440, 900));
    EXPECT_EQ(content()->maximumSize(), QSize(2200, 2000));
    ASSERT_NE(w().HelpMenu(), nullptr);
    EXPECT_EQ(w().HelpMenu()->title().toStdString(), "&Help");
    ASSERT_NE(w().miAbout(), nullptr);
    EXPECT_EQ(w().miAbout()->text().toStdString(), "About PrintVelmorix");
}

// The close event is sent straight to the window, since it has no close button to press; quitCodes
// records each exit code the window asks for, and a single 0 means it quits the same way as the
// Quit button.
TEST_F(LayoutTest, ClosingTheWindowQuitsLikeTheQuitButton) {
    quitCodes().clear();
    QCloseEvent close;
    QCoreApplication::sendEvent(&w(), &close);
    EXPECT_EQ(quitCodes(), std::vector<int>{0});
}

// The content grows by 200 across and 100 down. pbQuit moves by both (1360 to 1560, 860 to 960);
// cnvPosition widens from 1080 to 1280; cnvCX grows both ways, 620 to 820 and 509 to 609; the
// right-hand groups and Label1 move 200 right; labPosition stays. Children of group boxes move
// with their box: pbPrintFile from 1253 to 1453.
TEST_F(LayoutTest, WideningAndHeighteningFollowTheLocks) {
    // The plan view's scale is kept to compare before the settle, after it, and after shrinking
    // back.
    const double scaleBefore = w().cnvPosition()->xToPixel;
    resizeContent(QSize(1640, 1000));
    ASSERT_EQ(content()->size(), QSize(1640, 1000));
    // Right and bottom locks move, both-side locks stretch, left and top locks stay.
    EXPECT_EQ(windowRect(w().pbQuit()), QRect(1560, 960, 60, 20));
    EXPECT_EQ(windowRect(w().cnvPosition()), QRect(20, 68, 1280, 262));
    EXPECT_EQ(windowRect(w().cnvCX()), QRect(20, 370, 820, 609));
    EXPECT_EQ(windowRect(w().gbPrintXS()), QRect(870, 370, 750, 470));
    EXPECT_EQ(windowRect(w().gbCAD()), QRect(1312, 20, 308, 150));
    EXPECT_EQ(windowRect(w().gbGridFile()), QRect(1312, 190, 308, 185));
    EXPECT_EQ(windowRect(w().Label1()), QRect(1500, 0, 120, 20));
    EXPECT_EQ(windowRect(w().labPosition()), QRect(124, 25, 65, 20));
    // The contents of a group box keep their place in it.
    EXPECT_EQ(windowRect(w().pbPrintFile()), QRect(1453, 800, 140, 20));
    EXPECT_EQ(windowRect(w().udGridX()), QRect(1519, 214, 7, 23));

    // While the size changes only the background of the plan view is renewed; once it settles,
    // both views are set up again for their new size.
    EXPECT_EQ(w().cnvPosition()->xToPixel, scaleBefore);
    // Once settled, the wider plan view gets a larger scale, and the redrawn views hold 2 ovals
    // and 4 polylines.
    waitForSettledResize();
    EXPECT_GT(w().cnvPosition()->xToPixel, scaleBefore);
    EXPECT_EQ(w().cnvPosition()->g2D_Ovals->Count(), 2);
    EXPECT_EQ(w().cnvCX()->g2D_Polylines->Count(), 4);

    // Returning to the default size restores pbQuit's place, and the scale comes back to exactly
    // its first value.
    resizeContent(QSize(1440, 900));
    waitForSettledResize();
    EXPECT_EQ(windowRect(w().pbQuit()), QRect(1360, 860, 60, 20));
    EXPECT_EQ(w().cnvPosition()->xToPixel, scaleBefore);
    EXPECT_TRUE(svc().errorReports.empty());
}

// The second resize arrives while the first is still pending, yet every control is already back at
// its default place; only the views' set-up waits for the settle timer, which is still active.
TEST_F(LayoutTest, GrowingAndShrinkingBackBeforeTheSizeSettlesRestoresTheLayout) {
    resizeContent(QSize(1800, 1100));
    EXPECT_EQ(windowRect(w().pbQuit()), QRect(1720, 1060, 60, 20));
    resizeContent(QSize(1440, 900));
    EXPECT_TRUE(w().resizeSettleTimer()->isActive());
    EXPECT_EQ(windowRect(w().pbQuit()), QRect(1360, 860, 60, 20));
    EXPECT_EQ(windowRect(w().cnvCX()), QRect(20, 370, 620, 509));
    waitForSettledResize();
    EXPECT_TRUE(svc().errorReports.empty());
}

// resizeContent asks for a window 440 by 300 smaller, but the content area's minimum holds it at
// 1440 by 900.
TEST_F(LayoutTest, TheWindowCannotBeMadeSmallerThanItsLayout) {
    resizeContent(QSize(1000, 600));
    EXPECT_EQ(content()->size(), QSize(1440, 900));
}

}  // namespace
