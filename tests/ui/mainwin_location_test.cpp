// The location specifier on the opened window (the sample design, 5000 mm long): the position
// display, the arrows with Shift and Option, clicks on the plan view, "closest cm", the span
// controls and the view choice.

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "MainWindowFixture.h"
#include "platform/core/shapes/CurveShape.h"
#include "platform/core/shapes/OvalShape.h"
#include "platform/core/shapes/RectShape.h"
#include "platform/core/shapes/ShapeCast.h"
#include "ui/location/UnitDisplay.h"

namespace {

using Layer = cnIsotropic::enGroup2D_Property;

// One vertical line of the plan view, reduced to the fields the tests compare; x is the pixel
// column where the line stands.
struct Line {
    double x;
    Color color;
    double opacity;
    double width;
};

// The colour every station line is expected to have.
constexpr Color kBrown = Color::fromHex(0x996633);

// Fixture helpers that read and drive the plan-view canvas of the opened window with the 5000 mm
// sample design.
class LocationTest : public MainWindowTest {
  protected:
    cnIsotropic& view() { return *w().cnvPosition(); }

    // Reads the vertical-lines layer in drawing order, which the tests rely on: station lines
    // first, then the end line, and last the marker's stripe. Each shape is checked to be truly
    // vertical (X equals X2) before it is reduced to a Line.
    std::vector<Line> verticalLines() {
        std::vector<Line> lines;
        const Group2D& layer = *view().g2D_VerticalLines;
        for (int64_t i = 0; i < layer.Count(); ++i) {
            auto c = shapeAs<CurveShape>(layer.Item(i));
            EXPECT_EQ(c->X, c->X2);
            lines.push_back({c->X, c->BorderColor, c->BorderOpacity, c->BorderWidth});
        }
        return lines;
    }
    // Maps a station in mm to its pixel column with the canvas's own mapping. It returns a double
    // so that it compares directly with a shape's X.
    double column(int64_t station) {
        return static_cast<double>(view().xPixelFromX(static_cast<double>(station)));
    }
    // Writes the three span fields directly, then calls PositionDisplay. The tests afterwards read
    // the labels, counts and layers that PositionDisplay rebuilds from these fields.
    void span(int64_t start, int64_t end, int64_t interval) {
        w().iStart = start;
        w().iEnd = end;
        w().iInterval = interval;
        w().PositionDisplay();
    }
    std::string list() { return text(w().labPositionsSelected()); }

    // Presses an arrow with the keys held as the services report them.
    void press(QToolButton* arrow, bool shift = false, bool option = false) {
        // The modifier flags are set before the click and cleared after it. This stops a later
        // press without modifiers from stepping with Shift or Option still reported.
        svc().shift = shift;
        svc().option = option;
        arrow->click();
        svc().shift = false;
        svc().option = false;
    }
};

// --- Position display ------------------------------------------------------------------------

TEST_F(LocationTest, OpeningStateOfTheDisplay) {
    // At opening, the position, start, end and interval all sit at 100 mm and the skin at 10 mm.
    // That span selects one station, listed in the singular.
    EXPECT_EQ(text(w().labPosition()), "100 mm");
    EXPECT_EQ(text(w().labPosImperial()), UnitDisplay::FeetInch(100));
    EXPECT_EQ(text(w().labStartVal()), "100 mm");
    EXPECT_EQ(text(w().labEndVal()), "100 mm");
    EXPECT_EQ(text(w().labIntervalVal()), "100 mm");
    EXPECT_EQ(text(w().labSkinNum()), "10 mm");
    EXPECT_EQ(text(w().labSkinImp()), UnitDisplay::FeetInch(10));
    EXPECT_EQ(list(), "Position(mm): 100");
    EXPECT_EQ(text(w().labNumSliceVal()), "1");
    EXPECT_EQ(text(w().labNumCrossVal()), "1");
    EXPECT_TRUE(w().pbCmClose()->isHidden());

    // With one station there is no end line, so only the brown station line and the red stripe are
    // drawn, both at station 100.
    const std::vector<Line> lines = verticalLines();
    ASSERT_EQ(lines.size(), 2u);  // the station line, then the marker's stripe
    EXPECT_EQ(lines[0].x, column(100));
    EXPECT_EQ(lines[0].color, kBrown);
    EXPECT_EQ(lines[0].opacity, 90);
    EXPECT_EQ(lines[1].x, column(100));
    EXPECT_EQ(lines[1].color, Colors::Red);
    EXPECT_EQ(lines[1].opacity, 8);
    EXPECT_EQ(lines[1].width, 5);
    EXPECT_EQ(view().g2D_Rectangles->Count(), 0);  // no band for a single station

    // The two red markers sit at the station's column, 5 px in from the top and bottom edges, with
    // no border.
    const Group2D& ovals = *view().g2D_Ovals;
    ASSERT_EQ(ovals.Count(), 2);
    auto top = shapeAs<OvalShape>(ovals.Item(0));
    auto bottom = shapeAs<OvalShape>(ovals.Item(1));
    EXPECT_EQ(top->X, column(100));
    EXPECT_EQ(top->Y, 5);
    EXPECT_EQ(bottom->Y, view().height() - 5);
    EXPECT_EQ(top->Width, 8);
    EXPECT_EQ(top->FillColor, Colors::Red);
    EXPECT_EQ(top->FillOpacity, 80);
    EXPECT_EQ(top->BorderOpacity, 0);
}

// The rows show the listing rule: seven stations or fewer are listed whole. More than seven list
// the first five, an ellipsis, then the last station. The count is (end − start) / interval + 1
// with integer division. For example, 100 to 950 by 100 gives 850/100 = 8, plus 1 = 9 stations,
// ending at 900. For 100 to 150 by 200, 50/200 = 0, so only the start is selected.
TEST_F(LocationTest, SpanListsCountsAndLines) {
    struct Row {
        int64_t start, end, interval;
        std::string list;
        int64_t count;
    };
    const std::vector<Row> rows = {
        {100, 1000, 100, "Positions(mm): 100, 200, 300, 400, 500, \u2026, 1000", 10},
        {100, 700, 100, "Positions(mm): 100, 200, 300, 400, 500, 600, 700", 7},
        {100, 800, 100, "Positions(mm): 100, 200, 300, 400, 500, \u2026, 800", 8},
        {100, 950, 100, "Positions(mm): 100, 200, 300, 400, 500, \u2026, 900", 9},
        {100, 150, 200, "Position(mm): 100", 1},
        {100, 300, 100, "Positions(mm): 100, 200, 300", 3},
    };
    for (const Row& r : rows) {
        span(r.start, r.end, r.interval);
        EXPECT_EQ(list(), r.list);
        EXPECT_EQ(w().numberXS, r.count);
        EXPECT_EQ(static_cast<int64_t>(w().aiLocationXS.size()), r.count);
        EXPECT_EQ(text(w().labNumSliceVal()), std::to_string(r.count));
        EXPECT_EQ(text(w().labNumCrossVal()), std::to_string(r.count));

        // One brown line per station, the faint black end line, then the marker's stripe.
        const std::vector<Line> lines = verticalLines();
        // The count plus 2 lines: one per station, the end line, and the stripe. The end line
        // stands at the span's end even when no station falls there, as with 950.
        ASSERT_EQ(static_cast<int64_t>(lines.size()), r.count + 2) << r.end;
        for (int64_t i = 0; i < r.count; ++i) {
            EXPECT_EQ(lines[i].x, column(w().aiLocationXS[i]));
            EXPECT_EQ(lines[i].color, kBrown);
        }
        EXPECT_EQ(lines[r.count].x, column(r.end));
        EXPECT_EQ(lines[r.count].color, Colors::Black);
        EXPECT_EQ(lines[r.count].opacity, 20);

        // The pale band from the start's column to the end's, over the whole height.
        ASSERT_EQ(view().g2D_Rectangles->Count(), 1);
        auto band = shapeAs<RectShape>(view().g2D_Rectangles->Item(0));
        const double xS = column(r.start);
        const double xE = column(r.end);
        EXPECT_EQ(band->Width, xE - xS);
        // The band's X is its centre: the start column plus half the width, truncated to an
        // integer. For example, columns 26 and 231 give a width of 205 and X = 26 + 102 = 128.
        EXPECT_EQ(band->X, xS + static_cast<int64_t>(xE - xS) / 2);
        EXPECT_EQ(band->Height, view().height());
        EXPECT_EQ(band->FillColor, Colors::White);
        EXPECT_EQ(band->FillOpacity, 60);
        EXPECT_EQ(band->BorderOpacity, 0);
    }
}

// A zero or negative interval cannot step, so the span collapses to its start station, and the
// list uses the singular.
TEST_F(LocationTest, AnIntervalBelow1SelectsTheStartAlone) {
    for (int64_t interval : {0, -1, -100}) {
        span(100, 1000, interval);
        EXPECT_EQ(w().aiLocationXS, std::vector<int64_t>{100});
        EXPECT_EQ(list(), "Position(mm): 100");
    }
}

// Three stations, the end line and the stripe make 5 lines. A second call must clear each layer
// rather than add to it, or these counts would double.
TEST_F(LocationTest, CallingTheDisplayTwiceLeavesOneSetOfMarks) {
    span(100, 300, 100);
    w().PositionDisplay();
    EXPECT_EQ(verticalLines().size(), 5u);
    EXPECT_EQ(view().g2D_Rectangles->Count(), 1);
    EXPECT_EQ(view().g2D_Ovals->Count(), 2);
}

// From 2 mm, one plain down step reaches 0. At 0 the inch label is empty and the Skin box unticks
// itself.
TEST_F(LocationTest, SkinThicknessLabelsAndTheSkinBox) {
    UpDownLimited& skin = *w().udSkin();
    skin.udValue = 2;
    w().cbPaperSkin()->setCheckState(Qt::Checked);
    EXPECT_EQ(skin.udValue, 2);  // ticking with a thickness above 0 keeps it
    press(skin.downArrow());
    EXPECT_EQ(skin.udValue, 0);
    EXPECT_EQ(text(w().labSkinNum()), "0 mm");
    EXPECT_EQ(text(w().labSkinImp()), "");
    EXPECT_EQ(w().cbPaperSkin()->checkState(), Qt::Unchecked);

    // Ticking "Skin" at 0 mm gives 10 mm.
    w().cbPaperSkin()->setCheckState(Qt::Checked);
    EXPECT_EQ(skin.udValue, 10);
    EXPECT_EQ(text(w().labSkinNum()), "10 mm");
    EXPECT_EQ(text(w().labSkinImp()), UnitDisplay::FeetInch(10));
    EXPECT_EQ(w().cbPaperSkin()->checkState(), Qt::Checked);
}

// Plain steps are 2, Option steps are 1 and Shift steps are 5, with a ceiling of 35. The
// cross-section polylines are cleared before each press. Finding four of them again proves that
// the press redraws the section, even at the ceiling where the value does not move.
TEST_F(LocationTest, SkinArrowsStepAndRedrawAtTheirLimit) {
    UpDownLimited& skin = *w().udSkin();
    struct Row {
        int64_t from;
        bool shift, option;
        int64_t expected;
    };
    for (const Row& r : std::vector<Row>{{10, false, false, 12},
                                         {10, false, true, 11},
                                         {10, true, false, 15},
                                         {35, false, false, 35}}) {
        skin.udValue = r.from;
        w().cnvCX()->ClearGroup2D(Layer::g2D_Polylines);
        press(skin.upArrow(), r.shift, r.option);
        EXPECT_EQ(skin.udValue, r.expected);
        EXPECT_EQ(text(w().labSkinNum()), std::to_string(r.expected) + " mm");
        EXPECT_EQ(w().cnvCX()->g2D_Polylines->Count(), 4) << "redrawn with the skin";
    }
}

// Every skin thickness the arrows allow shows whole, in millimetres and in inches.
TEST_F(LocationTest, SkinThicknessShowsWhole) {
    // Walks every thickness from 0 to 35 mm. It checks that the rendered text width of both skin
    // labels fits the label's content rectangle.
    for (int64_t value = 0; value <= 35; ++value) {
        w().udSkin()->udValue = value;
        w().PositionDisplay();
        for (QLabel* label : {w().labSkinNum(), w().labSkinImp()}) {
            const QFontMetrics metrics(label->font());
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
                << label->objectName().toStdString() << " at " << value << " mm";
        }
    }
}

// The button shows only for stations that are not a multiple of 10. Station 0 counts as on the
// grid.
TEST_F(LocationTest, ClosestCmButtonShowsOffTheCentimetreGrid) {
    for (auto [station, shown] : std::vector<std::pair<int64_t, bool>>{
             {105, true}, {100, false}, {110, false}, {0, false}, {4999, true}}) {
        w().iPositionX = station;
        w().PositionDisplay();
        EXPECT_EQ(!w().pbCmClose()->isHidden(), shown) << station;
    }
}

// Station 5010 lies past the 5000 mm design. The label still shows it, but the cross-section layer
// keeps the very same group object, and no error is reported.
TEST_F(LocationTest, AStationBeyondTheCacheKeepsTheCrossSectionView) {
    cnIsotropic& cx = *w().cnvCX();
    const Group2DPtr before = cx.g2D_Polylines;
    w().iPositionX = 5010;
    w().PositionDisplay();
    EXPECT_EQ(text(w().labPosition()), "5010 mm");
    EXPECT_EQ(cx.g2D_Polylines, before);
    EXPECT_TRUE(svc().errorReports.empty());
}

// --- Position controls -----------------------------------------------------------------------

TEST_F(LocationTest, PositionArrowsWithShiftAndOption) {
    // As the rows show, a press first snaps to the nearest multiple of its step and then moves one
    // step. Plain presses use 10 (234 snaps to 230, then 220 or 240; 236 snaps to 240, then 230 or
    // 250). Shift uses 100 and wins over Option (1234 gives 1100 or 1300). Option uses 1. Results
    // stay between one step and the last multiple of the step below 5000. So 4999 up gives 4990,
    // or 4900 with Shift, or 4999 with Option. Going down, 3 gives 10, and 100 with Shift stays
    // 100.
    struct Row {
        int64_t from;
        bool up, shift, option;
        int64_t expected;
    };
    const std::vector<Row> rows = {
        {100, true, false, false, 110},   {100, true, true, false, 200},
        {100, true, false, true, 101},    {100, true, true, true, 200},
        {100, false, false, false, 90},   {100, false, true, false, 100},
        {100, false, false, true, 99},    {234, false, false, false, 220},
        {234, true, false, false, 240},   {236, false, false, false, 230},
        {236, true, false, false, 250},   {1234, false, true, false, 1100},
        {1234, true, true, false, 1300},  {10, false, false, false, 10},
        {3, false, false, false, 10},     {160, false, true, false, 100},
        {1, false, false, true, 1},       {4990, true, false, false, 4990},
        {4999, true, false, false, 4990}, {4999, true, true, false, 4900},
        {4999, true, false, true, 4999},
    };
    for (const Row& r : rows) {
        w().iPositionX = r.from;
        UpDownArrows& arrows = *w().udPosition();
        press(r.up ? arrows.upArrow() : arrows.downArrow(), r.shift, r.option);
        EXPECT_EQ(w().iPositionX, r.expected)
            << r.from << (r.up ? " up" : " down") << (r.shift ? " shift" : "")
            << (r.option ? " option" : "");
        EXPECT_EQ(text(w().labPosition()), std::to_string(r.expected) + " mm");
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

// The tolerance allows one pixel's width in mm (1 / xToPixel) plus 1 mm for the rounding of the
// station.
TEST_F(LocationTest, AClickOnTheViewTakesTheStationWhereTheButtonIsReleased) {
    cnIsotropic& v = view();
    const int64_t px = v.xPixelFromX(2345.0);
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(static_cast<int>(px), 40));
    EXPECT_EQ(w().iPositionX, roundToInt64(v.xWorldFromX(px)));
    EXPECT_NEAR(static_cast<double>(w().iPositionX), 2345.0, 1.0 / v.xToPixel + 1);

    // Press and release at different places: the release counts, also outside the hull.
    QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(static_cast<int>(px), 40));
    // Pixel column 1 lies left of world 0, and the station there comes out as 1.
    QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(1, 200));
    EXPECT_EQ(w().iPositionX, 1);  // the margin before the bow
    // Two pixels from the right edge lie past the hull's end, and the station comes out as 4999.
    // That is off the centimetre grid, so the button shows.
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(v.width() - 2, 100));
    EXPECT_EQ(w().iPositionX, 4999);  // beyond the stern
    EXPECT_FALSE(w().pbCmClose()->isHidden());
}

TEST_F(LocationTest, ClickHandlerRoundsTheWorldPosition) {
    // A release whose world x is 234.4 gives 234: find such a pixel through the mapping.
    cnIsotropic& v = view();
    // The press handler reports that it handled the event. Its coordinates do not matter, because
    // only the release picks the station.
    EXPECT_TRUE(w().cnvPosition_MouseDown(v, 10, 10));
    const int64_t px = v.xPixelFromX(234.0);
    // A y of 999 is outside the canvas. The station depends on x alone.
    w().cnvPosition_MouseUp(v, px, 999);
    EXPECT_EQ(w().iPositionX, roundToInt64(v.xWorldFromX(px)));
}

TEST_F(LocationTest, ClosestCmStaysWithinTheStationsTheArrowsAllow) {
    struct Row {
        int64_t from, expected;
    };
    // The button rounds to the nearest multiple of 10, with halves going up (235 gives 240). It is
    // held between 10 and 4990: 3 gives 10, and 4999 gives 4990 rather than 5000.
    for (const Row& r : std::vector<Row>{{234, 230},
                                         {236, 240},
                                         {235, 240},
                                         {3, 10},
                                         {4999, 4990},
                                         {4994, 4990},
                                         {4986, 4990}}) {
        w().iPositionX = r.from;
        w().PositionDisplay();
        w().pbCmClose()->click();
        EXPECT_EQ(w().iPositionX, r.expected) << r.from;
        EXPECT_TRUE(w().pbCmClose()->isHidden());
    }
}

// --- Span controls ---------------------------------------------------------------------------

TEST_F(LocationTest, StartAndEndButtons) {
    struct Row {
        std::function<void()> press;
        int64_t position, start, end;
        int64_t expectedStart, expectedEnd;
    };
    auto start = [this] { w().pbStart()->click(); };
    auto end = [this] { w().pbEnd()->click(); };
    // The rows show that Start and End take the current position held between 1 and 4999. When the
    // new value passes the other end, that end moves with it. For example, Start at 2500 against
    // an end of 1000 sets both to 2500. End at 6000 becomes 4999 and leaves the start of 100
    // alone.
    const std::vector<Row> rows = {
        {start, 2500, 100, 1000, 2500, 2500}, {end, 50, 100, 1000, 50, 50},
        {start, 0, 100, 1000, 1, 1000},       {end, 0, 100, 1000, 1, 1},
        {start, 5000, 100, 1000, 4999, 4999}, {end, 6000, 100, 1000, 100, 4999},
        {start, 300, 100, 1000, 300, 1000},
    };
    for (const Row& r : rows) {
        w().iPositionX = r.position;
        w().iStart = r.start;
        w().iEnd = r.end;
        r.press();
        EXPECT_EQ(w().iStart, r.expectedStart) << r.position;
        EXPECT_EQ(w().iEnd, r.expectedEnd) << r.position;
        EXPECT_EQ(text(w().labStartVal()), std::to_string(r.expectedStart) + " mm");
        EXPECT_EQ(text(w().labEndVal()), std::to_string(r.expectedEnd) + " mm");
    }
}

// Stations run from 10 to 4990 by 250. The count is 4980/250 = 19 with integer division, plus 1,
// which gives 20.
TEST_F(LocationTest, EntireSpansTheHullLess10mmAtEachEnd) {
    w().iInterval = 250;
    w().pbEntire()->click();
    EXPECT_EQ(w().iStart, 10);
    EXPECT_EQ(w().iEnd, 4990);
    EXPECT_EQ(w().iInterval, 250);
    EXPECT_EQ(w().numberXS, 20);
}

TEST_F(LocationTest, SpanArrowsStepAndPushTheOtherEnd) {
    struct Row {
        const char* arrows;
        bool up, shift, option;
        int64_t start, end;
        int64_t expectedStart, expectedEnd;
    };
    // These arrows step like the position arrows, snapping first and holding the value between 10
    // and 4990 for plain presses. For example, Start at 340 snaps to 300, and Shift-down takes it
    // to 200. End at 149 snaps to 100, and Shift-up takes it to 200. A moved end that crosses the
    // other one carries it along, so the start never exceeds the end.
    const std::vector<Row> rows = {
        {"udStart", false, false, false, 3, 5, 10, 10},
        {"udEnd", true, false, false, 4995, 4999, 4990, 4990},
        {"udStart", true, true, false, 4999, 4999, 4900, 4999},
        {"udStart", true, false, true, 4999, 4999, 4999, 4999},
        {"udStart", false, true, false, 360, 1000, 300, 1000},
        {"udStart", false, true, false, 340, 1000, 200, 1000},
        {"udEnd", true, true, false, 100, 160, 100, 300},
        {"udEnd", true, true, false, 100, 149, 100, 200},
        {"udStart", true, true, true, 100, 100, 200, 200},
        {"udEnd", false, false, false, 500, 500, 490, 490},
        {"udStart", true, false, false, 1000, 1000, 1010, 1010},
    };
    for (const Row& r : rows) {
        w().iStart = r.start;
        w().iEnd = r.end;
        // The arrows are found by object name, so the row strings must match the widgets' names
        // exactly.
        auto* arrows = w().findChild<UpDownArrows*>(r.arrows);
        press(r.up ? arrows->upArrow() : arrows->downArrow(), r.shift, r.option);
        EXPECT_EQ(w().iStart, r.expectedStart) << r.arrows << " from " << r.start;
        EXPECT_EQ(w().iEnd, r.expectedEnd) << r.arrows << " from " << r.end;
        EXPECT_LE(w().iStart, w().iEnd);
    }
}

TEST_F(LocationTest, IntervalArrows) {
    struct Row {
        bool up, shift, option;
        int64_t from, expected;
    };
    // As the rows show, the interval steps like the position: 25 snaps to 30 and goes down to 20.
    // Shift-down from 30 snaps to 0 and is held at 100. Up presses stop at 1000. Option-down from
    // 20 stays at 20.
    const std::vector<Row> rows = {
        {false, false, false, 25, 20},   {false, false, true, 20, 20},
        {false, true, false, 30, 100},   {true, true, false, 900, 1000},
        {true, true, false, 1000, 1000}, {true, false, true, 999, 1000},
        {true, false, false, 100, 110},  {true, true, true, 100, 200},
    };
    for (const Row& r : rows) {
        w().iInterval = r.from;
        UpDownArrows& arrows = *w().udInterval();
        press(r.up ? arrows.upArrow() : arrows.downArrow(), r.shift, r.option);
        EXPECT_EQ(w().iInterval, r.expected) << r.from;
        EXPECT_EQ(text(w().labIntervalVal()), std::to_string(r.expected) + " mm");
        // Changing the interval leaves the span's ends at their opening 100 mm.
        EXPECT_EQ(w().iStart, 100);
        EXPECT_EQ(w().iEnd, 100);
    }
}

// A design of another length, read at each press; the open design's own length comes back after.
class ChangedLengthTest : public LocationTest {
  protected:
    // The design's length is saved as a JSON value, so that TearDown puts back exactly what was
    // there for later tests.
    void SetUp() override {
        LocationTest::SetUp();
        length_ = App::Kavra.KD["Length"];
    }
    void TearDown() override {
        App::Kavra.KD["Length"] = length_;
        LocationTest::TearDown();
    }
    void setLength(int64_t length) { App::Kavra.KD["Length"] = length; }
    nlohmann::ordered_json length_;
};

// The interval's ceiling follows the design's length.
class ShorterDesignTest : public ChangedLengthTest {};

// The ceiling found here, 666, is 2000 / 3 truncated. A press that would pass it lands on the last
// multiple of its step at or below it. So Shift from 600 stays at 600, a plain press from 660
// stays at 660, and Option from 665 reaches 666 itself.
TEST_F(ShorterDesignTest, IntervalCeilingOfA2000mmDesignIs666) {
    setLength(2000);
    struct Row {
        bool shift, option;
        int64_t from, expected;
    };
    for (const Row& r : std::vector<Row>{{true, false, 600, 600},
                                         {false, false, 660, 660},
                                         {false, true, 665, 666},
                                         {false, true, 666, 666}}) {
        w().iInterval = r.from;
        press(w().udInterval()->upArrow(), r.shift, r.option);
        EXPECT_EQ(w().iInterval, r.expected) << r.from;
    }
}

TEST_F(ShorterDesignTest, IntervalStaysPositiveOnAHullTooShortForTheStep) {
    // A length of 200 gives a ceiling of 66, which is 200 / 3 truncated.
    setLength(200);  // ceiling 66: no multiple of 100 fits
    w().iInterval = 20;
    press(w().udInterval()->upArrow(), true, false);
    EXPECT_EQ(w().iInterval, 66);
    // A ceiling of 0 would leave no valid interval. The press yields 1 instead, and the span still
    // holds one station.
    setLength(2);  // ceiling 0
    press(w().udInterval()->upArrow(), true, false);
    EXPECT_EQ(w().iInterval, 1);
    EXPECT_EQ(w().numberXS, 1);
}

// On designs of 10 m and longer every label of the location specifier shows its longest value
// whole. The arrows and clicks reach at most station "Length" - 1 and a spacing of 1000 mm.
class LongDesignTest : public ChangedLengthTest {};

TEST_F(LongDesignTest, LabelsShowTheLongestValuesWhole) {
    // The last station reachable is the length − 1. The first span selects just that station. The
    // second starts 6000 mm earlier, giving seven stations 1000 apart — the longest list printed
    // without an ellipsis.
    for (const int64_t length : {10000, 19999, 20000}) {
        setLength(length);
        const int64_t last = length - 1;
        w().iPositionX = last;
        // One station at the end, then the seven that list without an ellipsis.
        for (const int64_t start : {last, last - 6 * 1000}) {
            span(start, last, 1000);
            for (QLabel* label : std::vector<QLabel*>{
                     w().labPosition(), w().labPosImperial(), w().labStartVal(), w().labEndVal(),
                     w().labIntervalVal(), w().labPositionsSelected()}) {
                const QFontMetrics metrics(label->font());
                EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
                    << label->objectName().toStdString() << " \"" << text(label) << "\" of a "
                    << length << " mm design";
            }
        }
    }
}

// --- View choice -----------------------------------------------------------------------------

TEST_F(LocationTest, SwitchingTheViewRedrawsOnlyTheOutlines) {
    span(100, 1000, 100);
    // The group object of the marks is kept, so that it can later be compared by identity.
    const Group2DPtr marks = view().g2D_VerticalLines;
    const std::string listBefore = list();
    RadioGroup& choice = *w().rgBirdProfile();
    EXPECT_EQ(choice.SelectedIndex(), 0);
    EXPECT_EQ(view().g2D_Polylines->Count(), 4);  // waterline, seam and their mirrors
    EXPECT_EQ(view().yMax, 290);                  // half of "MaxSeamWth" 580
    EXPECT_EQ(view().yMin, -290);

    // Selecting the second item switches to the side profile. The vertical range then runs from
    // minus the draft, rounded, up to the stored deck top. Only the outlines and the waterline are
    // replaced.
    QTest::mouseClick(choice.Item(1), Qt::LeftButton);
    EXPECT_EQ(choice.SelectedIndex(), 1);
    EXPECT_EQ(view().g2D_Polylines->Count(), 3);  // deck, hull and seam seen from the side
    EXPECT_EQ(view().g2D_HorizontalLines->Count(), 1);
    auto waterline = shapeAs<CurveShape>(view().g2D_HorizontalLines->Item(0));
    // The waterline is drawn at world y 0, mapped to its pixel row.
    EXPECT_EQ(waterline->Y, static_cast<double>(view().yPixelFromY(0.0)));
    EXPECT_EQ(waterline->BorderColor, Colors::Blue);
    EXPECT_EQ(waterline->BorderOpacity, 20);
    EXPECT_EQ(view().yMin, -roundToInt64(App::Kavra.rdValue("Draft")));
    EXPECT_EQ(view().yMax, App::Kavra.approxMaxDeckHt);
    EXPECT_EQ(view().g2D_VerticalLines, marks) << "the marks are not drawn again";
    EXPECT_EQ(list(), listBefore);

    // Going back to the plan view removes the waterline and restores the symmetric range.
    QTest::mouseClick(choice.Item(0), Qt::LeftButton);
    EXPECT_EQ(view().g2D_Polylines->Count(), 4);
    EXPECT_EQ(view().g2D_HorizontalLines->Count(), 0);
    EXPECT_EQ(view().yMax, 290);
}

TEST_F(LocationTest, PlanViewSetUpStoresTheDeckTop) {
    // The stored top is zeroed first, so that the check proves SetUp_cnvPosition writes it. The
    // stored value is the y of the deck's highest node, truncated toward zero.
    App::Kavra.approxMaxDeckHt = 0;
    w().SetUp_cnvPosition();
    const PolylineG& deck = *Pyl::deckProfile;
    EXPECT_EQ(App::Kavra.approxMaxDeckHt,
              static_cast<int64_t>(std::trunc(deck.nodes()[deck.maxY_Index].Y)));
    EXPECT_EQ(view().xMin, 0);
    EXPECT_EQ(view().xMax, 5000);
}

TEST_F(LocationTest, ImperialLabelOpensWithTheRememberedPosition) {
    // The label is given a placeholder first, so the check proves that the opening handler rewrote
    // it from the remembered position.
    w().labPosImperial()->setText("imperial");
    CD::dctStateMemory->Set("PositionMM", 1500);
    w().labPosImperial_Opening();
    EXPECT_EQ(text(w().labPosImperial()), UnitDisplay::FeetInch(1500));
    // The remembered position goes back to 100, the opening station, so that later tests start
    // from it.
    CD::dctStateMemory->Set("PositionMM", 100);
}

}  // namespace

namespace {

// The worked example of the views' world windows: "Length" 5200, "MaxSeamWth" 601, "Draft" 130
// and the deck's highest node at 345.8 mm (150 and 312.7 for the cross-section view).
class WorldWindowTest : public LocationTest {
  protected:
    // Saves the whole design record and the deck's top node. The tests change both, and the
    // canvases read them.
    void SetUp() override {
        LocationTest::SetUp();
        saved_ = App::Kavra.KD;
        PolylineG& deck = *Pyl::deckProfile;
        savedTop_ = deck.nodes()[deck.maxY_Index].Y;
    }
    // Restores the design and the deck top, reselects the plan view, then rebuilds both canvases
    // and redraws the profile. This returns the window to its opening drawing.
    void TearDown() override {
        App::Kavra.KD = saved_;
        PolylineG& deck = *Pyl::deckProfile;
        deck.nodes()[deck.maxY_Index].Y = savedTop_;
        w().rgBirdProfile()->SetSelectedIndex(0);
        w().SetUp_cnvCX();
        w().SetUp_cnvPosition();
        w().DrawBirdProfile();
        LocationTest::TearDown();
    }
    // Changes the design in place. The canvases keep their old windows until one of their SetUp
    // methods runs.
    void setDesign(int64_t length, double seamWidth, double draft, double deckTop) {
        App::Kavra.KD["Length"] = length;
        App::Kavra.KD["MaxSeamWth"] = seamWidth;
        App::Kavra.KD["Draft"] = draft;
        PolylineG& deck = *Pyl::deckProfile;
        deck.nodes()[deck.maxY_Index].Y = deckTop;
    }
    nlohmann::ordered_json saved_;
    double savedTop_ = 0;
};

TEST_F(WorldWindowTest, PlanAndProfileLimits) {
    // The seam width 601 gives a half width of 300, shown as y −300 to 300. The deck top 345.8 is
    // stored truncated as 345.
    setDesign(5200, 601, 130, 345.8);
    cnIsotropic& v = view();
    w().SetUp_cnvPosition();
    EXPECT_EQ(v.xMin, 0);
    EXPECT_EQ(v.xMax, 5200);
    EXPECT_EQ(v.yMin, -300);
    EXPECT_EQ(v.yMax, 300);
    EXPECT_EQ(App::Kavra.approxMaxDeckHt, 345);
    // One scale for both axes, the length limiting: 6 pixels free at each end.
    const double s = std::min((262.0 - 12) / 600, (1080.0 - 12) / 5200);
    EXPECT_DOUBLE_EQ(v.xToPixel, s);
    // The y scale is negative because pixel rows grow downward while world y grows upward.
    EXPECT_DOUBLE_EQ(v.yToPixel, -s);
    EXPECT_EQ(v.xPixelFromX(0.0), 6);
    // 6 + 5200 × 0.205… = 6 + 1068, which is 1074.
    EXPECT_EQ(v.xPixelFromX(5200.0), 1074);
    EXPECT_EQ(v.xWorldFromX(6), 0.0);

    // In the side profile the range runs from minus the draft (130) up to the stored deck top
    // (345).
    w().rgBirdProfile()->SetSelectedIndex(1);
    w().SetUp_cnvPosition();
    EXPECT_EQ(v.yMin, -130);
    EXPECT_EQ(v.yMax, 345);
    EXPECT_EQ(App::Kavra.approxMaxDeckHt, 345);
}

TEST_F(WorldWindowTest, CrossSectionLimits) {
    // The cross-section's x range is ± half the seam width, 300. Its y range runs from minus the
    // draft, 150, up to the deck top 312.7 truncated to 312, which is 462 mm in all.
    setDesign(5000, 601, 150, 312.7);
    w().SetUp_cnvCX();
    cnIsotropic& cx = *w().cnvCX();
    EXPECT_EQ(cx.xMin, -300);
    EXPECT_EQ(cx.xMax, 300);
    EXPECT_EQ(cx.yMin, -150);
    EXPECT_EQ(cx.yMax, 312);
    // 462 mm of height in 509 - 12 pixels limits the scale; the middle of the window falls on
    // the middle of the canvas.
    const double s = std::min((509.0 - 12) / 462, (620.0 - 12) / 600);
    EXPECT_DOUBLE_EQ(cx.xToPixel, s);
    // The x window is centred on 0, so world 0 falls on the canvas's middle column, 620 / 2 = 310.
    EXPECT_EQ(cx.xZeroPix, 310);
    // The window's middle row in world terms is (312 − 150) / 2 = 81. It lands on pixel row 255,
    // so world 0 lies 81 × s pixels below that row.
    EXPECT_EQ(cx.yZeroPix, 255 + std::llround(s * 81));
}

}  // namespace
