/*
 * Exercises cnIsotropic's line, polyline and background drawing against a fixed world-to-pixel
 * mapping and the control's size. Vertical and horizontal lines each become one straight
 * CurveShape spanning the control, in their own layers. A polyline is first turned into segments
 * in lineUnderConstruction and then moved as one Group2D into g2D_Polylines. ColorBackground keeps
 * one control-sized rectangle at the front of g2D_Draw. A null target layer makes each drawing
 * method file an error report, and PolylineAdd and ColorBackground also log an exception line.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"

namespace {

class LinesTest : public CanvasTest {
  protected:
    // The mapping of the examples: origin pixel (100, 100), two pixels per world unit.
    cnIsotropic& mapped(int width = 620, int height = 509) {
        cnIsotropic& c = canvas(width, height);
        c.xZeroPix = 100;
        c.yZeroPix = 100;
        c.xToPixel = 2;
        c.yToPixel = -2;
        return c;
    }

    // Order 0 marks a straight segment with no control points.
    static void expectSegment(const CurveShape& s, double x1, double y1, double x2, double y2) {
        EXPECT_EQ(s.X, x1);
        EXPECT_EQ(s.Y, y1);
        EXPECT_EQ(s.X2, x2);
        EXPECT_EQ(s.Y2, y2);
        EXPECT_EQ(s.Order, 0);
    }

    // Polylines are stored as Group2D children of the layer; this unwraps the i-th one.
    static const Group2D& child(const cnIsotropic& c, int64_t i) {
        return *shapeAs<Group2D>(c.g2D_Polylines->Item(i));
    }
};

TEST_F(LinesTest, LinesSpanTheWholeControl) {
    struct Row {
        const char* what;
        std::function<void(cnIsotropic&)> draw;
        bool vertical;
        double x1, y1, x2, y2;
    };
    // The int64_t overloads take pixel positions as given. The double overloads scale world units
    // and round: vertical 2.9 gives 100 + 2.9 × 2 = 105.8 → 106, and horizontal -2.9 gives 100 +
    // (-2.9) × (-2) = 105.8 → 106. Vertical lines run from y 0 to the height 509, horizontal ones
    // from x 0 to the width 620.
    const Row rows[] = {
        {"vertical, pixel column 50",
         [](cnIsotropic& c) { c.DrawVerticalLine(int64_t{50}, Colors::Red, 40, 5); }, true, 50, 0,
         50, 509},
        {"vertical, world 2.9 is scaled with its fraction",
         [](cnIsotropic& c) { c.DrawVerticalLine(2.9, Colors::Red, 40, 5); }, true, 106, 0, 106,
         509},
        {"horizontal, world 0 lies on the zero row",
         [](cnIsotropic& c) { c.DrawHorizontalLine(0.0, Colors::Red, 40, 5); }, false, 0, 100, 620,
         100},
        {"horizontal, world -2.9",
         [](cnIsotropic& c) { c.DrawHorizontalLine(-2.9, Colors::Red, 40, 5); }, false, 0, 106, 620,
         106},
        {"horizontal, pixel row 7",
         [](cnIsotropic& c) { c.DrawHorizontalLine(int64_t{7}, Colors::Red, 40, 5); }, false, 0, 7,
         620, 7},
        {"outside the control is kept",
         [](cnIsotropic& c) { c.DrawVerticalLine(int64_t{-30}, Colors::Red, 40, 5); }, true, -30, 0,
         -30, 509},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A fresh canvas per row keeps the target layer's count at one.
        cnIsotropic& c = mapped();
        r.draw(c);
        const Group2D& layer = r.vertical ? *c.g2D_VerticalLines : *c.g2D_HorizontalLines;
        const Group2D& other = r.vertical ? *c.g2D_HorizontalLines : *c.g2D_VerticalLines;
        ASSERT_EQ(layer.Count(), 1);
        // The other orientation's layer stays empty, so each line goes into its own layer only.
        EXPECT_EQ(other.Count(), 0);
        const CurveShape& s = segment(layer, 0);
        expectSegment(s, r.x1, r.y1, r.x2, r.y2);
        EXPECT_EQ(s.BorderColor, Colors::Red);
        EXPECT_EQ(s.BorderOpacity, 40);
        EXPECT_EQ(s.BorderWidth, 5);
    }
}

TEST_F(LinesTest, RepeatedLinesStack) {
    cnIsotropic& c = mapped();
    c.DrawVerticalLine(int64_t{5}, Colors::Red, 100, 1);
    c.DrawVerticalLine(int64_t{5}, Colors::Red, 100, 1);
    // Equal lines are not merged; each call adds another segment.
    EXPECT_EQ(c.g2D_VerticalLines->Count(), 2);
}

TEST_F(LinesTest, PolylineNodesPlaceByWorldCutOrAsPixels) {
    struct Row {
        const char* what;
        Point node;
        bool world;
        double x, y;
    };
    // Unlike the double line overloads, world nodes are cut toward zero before scaling. (2.9,
    // -2.9) becomes (2, -2), which maps to (104, 104); (-2.9, 2.9) becomes (-2, 2), which maps to
    // (96, 96). Pixel nodes keep their fractions.
    const Row rows[] = {
        {"world node is cut toward zero, then scaled", {2.9, -2.9}, true, 104, 104},
        {"small fractions cut to the origin", {-0.5, 0.7}, true, 100, 100},
        {"negative values cut up", {-2.9, 2.9}, true, 96, 96},
        {"pixel node is taken as it is", {10.5, 20.25}, false, 10.5, 20.25},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        cnIsotropic& c = mapped();
        c.PolylineAdd(polyline({r.node, r.node}), r.world, 100, Colors::Black, 1);
        ASSERT_EQ(c.g2D_Polylines->Count(), 1);
        ASSERT_EQ(child(c, 0).Count(), 1);
        // Two equal nodes still give a segment, of zero length.
        expectSegment(segment(child(c, 0), 0), r.x, r.y, r.x, r.y);
    }
}

TEST_F(LinesTest, APolylineBecomesOneGroupOfSegmentsInNodeOrder) {
    cnIsotropic& c = mapped();
    // Four nodes give three segments, each starting where the previous one ended:
    // (100,100)→(102,96)→(106,102). The repeated last node adds a zero-length segment rather than
    // being dropped.
    c.PolylineAdd(polyline({{0, 0}, {1, 2}, {3, -1}, {3, -1}}), true, 90, Colors::Blue, 2);
    ASSERT_EQ(c.g2D_Polylines->Count(), 1);
    const Group2D& g = child(c, 0);
    ASSERT_EQ(g.Count(), 3);
    expectSegment(segment(g, 0), 100, 100, 102, 96);
    expectSegment(segment(g, 1), 102, 96, 106, 102);
    expectSegment(segment(g, 2), 106, 102, 106, 102);
    EXPECT_EQ(segment(g, 1).BorderColor, Colors::Blue);
    EXPECT_EQ(segment(g, 1).BorderOpacity, 90);
    EXPECT_EQ(segment(g, 1).BorderWidth, 2);
    // The staging group is empty afterwards and is a different object from the stored group, and
    // the next call adds a separate group.
    EXPECT_EQ(c.lineUnderConstruction->Count(), 0);
    EXPECT_NE(c.lineUnderConstruction, c.g2D_Polylines->Item(0));

    c.PolylineAdd(polyline({{5, 5}, {6, 6}}), false, 100, Colors::Black, 1);
    ASSERT_EQ(c.g2D_Polylines->Count(), 2);
    EXPECT_EQ(child(c, 1).Count(), 1);
}

TEST_F(LinesTest, ShortPolylinesStillAddAnEmptyGroup) {
    // Fewer than two nodes give no segment, yet a group is still added, so the layer's count
    // follows calls rather than drawn lines.
    for (std::vector<Point> nodes : {std::vector<Point>{}, std::vector<Point>{{4, 4}}}) {
        cnIsotropic& c = mapped();
        c.PolylineAdd(polyline(nodes), true, 100, Colors::Black, 1);
        ASSERT_EQ(c.g2D_Polylines->Count(), 1);
        EXPECT_EQ(child(c, 0).Count(), 0);
    }
}

TEST_F(LinesTest, AMissingPolylineIsReportedAndAddsNothing) {
    cnIsotropic& c = mapped();
    const Group2DPtr staging = c.lineUnderConstruction;
    // A null polyline and one whose apNuck list is null are both rejected before staging: nothing
    // reaches the layer, and lineUnderConstruction keeps its object.
    c.PolylineAdd(nullptr, true, 100, Colors::Black, 1);
    auto noNodes = polyline({});
    noNodes->apNuck = nullptr;
    c.PolylineAdd(noNodes, true, 100, Colors::Black, 1);

    EXPECT_EQ(c.g2D_Polylines->Count(), 0);
    EXPECT_EQ(c.lineUnderConstruction, staging);
    // Only the first report's header text is checked; the log check shows the failure also reaches
    // the log.
    ASSERT_EQ(svc().errorReports.size(), 2u);
    EXPECT_NE(svc().errorReports[0].find("cnIsotropic.PolylineAdd\n\nCUSTOM CONTROL NAME: "
                                         "cnIsotropic\nMETHOD NAME: PolylineAdd"),
              std::string::npos);
    EXPECT_TRUE(logged("Exception - cnIsotropic.PolylineAdd"));
}

TEST_F(LinesTest, AMissingPolylineLayerKeepsTheSegmentsForTheNextPolyline) {
    cnIsotropic& c = mapped();
    // With no polyline layer the hand-over fails: the segment stays in lineUnderConstruction, and
    // the report names LineUnderContructionTo_Poly rather than PolylineAdd.
    c.g2D_Polylines = nullptr;
    c.PolylineAdd(polyline({{0, 0}, {1, 1}}), true, 100, Colors::Black, 1);
    EXPECT_EQ(c.lineUnderConstruction->Count(), 1);
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find("cnIsotropic.LineUnderContructionTo_Poly"),
              std::string::npos);
    EXPECT_TRUE(logged("Exception - cnIsotropic.LineUnderContructionTo_Poly"));

    c.g2D_Polylines = std::make_shared<Group2D>();
    // The leftover segment is kept and comes first. The new group holds (0,0)→(1,1) as
    // (100,100)→(102,98), then (2,2)→(3,3) as (104,96)→(106,94).
    c.PolylineAdd(polyline({{2, 2}, {3, 3}}), true, 100, Colors::Black, 1);
    ASSERT_EQ(c.g2D_Polylines->Count(), 1);
    const Group2D& g = child(c, 0);
    ASSERT_EQ(g.Count(), 2);
    expectSegment(segment(g, 0), 100, 100, 102, 98);
    expectSegment(segment(g, 1), 104, 96, 106, 94);
}

TEST_F(LinesTest, AMissingLineLayerIsReported) {
    cnIsotropic& c = mapped();
    c.g2D_VerticalLines = nullptr;
    c.g2D_HorizontalLines = nullptr;
    // Three calls give three reports. The double and int64_t horizontal overloads use different
    // header wording (CLASS/METHOD versus CUSTOM CONTROL/METHOD NAME), so each text is checked on
    // its own.
    c.DrawVerticalLine(1.0, Colors::Red, 100, 1);
    c.DrawHorizontalLine(1.0, Colors::Red, 100, 1);
    c.DrawHorizontalLine(int64_t{1}, Colors::Red, 100, 1);
    ASSERT_EQ(svc().errorReports.size(), 3u);
    EXPECT_NE(svc().errorReports[0].find(
                  "cnIsotropic.DrawVerticalLine\n\nCUSTOM CONTROL: cnIsotropic\nMETHOD NAME: "
                  "DrawVerticalLine"),
              std::string::npos);
    EXPECT_NE(
        svc().errorReports[1].find("cnIsotropic.DrawHorizontalLine\n\nCLASS: cnIsotropic\nMETHOD: "
                                   "DrawHorizontalLine"),
        std::string::npos);
    EXPECT_NE(svc().errorReports[2].find(
                  "cnIsotropic.DrawHorizontalLine\n\nCUSTOM CONTROL: cnIsotropic\nMETHOD NAME: "
                  "DrawHorizontalLine"),
              std::string::npos);
}

TEST_F(LinesTest, TheBackgroundCoversTheControl) {
    struct Row {
        int width, height;
        double x, y;
    };
    // The rectangle matches the control's size, with X and Y at the centre, halved by integer
    // division: 1081 × 263 gives (540, 131), the same as 1080 × 262.
    for (const Row& r : {Row{1080, 262, 540, 131}, Row{1081, 263, 540, 131}}) {
        cnIsotropic& c = canvas(r.width, r.height);
        c.ColorBackground(Colors::Green, 100);
        ASSERT_EQ(c.g2D_Draw->Count(), 1);
        auto rect = shapeAs<RectShape>(c.g2D_Draw->Item(0));
        EXPECT_EQ(rect->Width, r.width);
        EXPECT_EQ(rect->Height, r.height);
        EXPECT_EQ(rect->X, r.x);
        EXPECT_EQ(rect->Y, r.y);
        EXPECT_EQ(rect->FillColor, Colors::Green);
        EXPECT_EQ(rect->FillOpacity, 100);
    }
}

TEST_F(LinesTest, ANewBackgroundReplacesTheEarlierOneWhereItStands) {
    cnIsotropic& c = canvas(1080, 262);
    c.ColorBackground(Colors::Green, 100);
    // A shape added after the background sits at index 1, behind it in the list.
    c.g2D_Draw->Add(block(50, 50, 10, Colors::Red));
    // Every resize brings another background; the layer must not grow with them.
    c.resize(1200, 300);
    // After the resize, this call overwrites index 0 with the new size, centre (600, 150), colour
    // and opacity instead of appending. The red block stays at index 1.
    c.ColorBackground(Colors::Blue, 50);
    ASSERT_EQ(c.g2D_Draw->Count(), 2);
    auto rect = shapeAs<RectShape>(c.g2D_Draw->Item(0));
    EXPECT_EQ(rect->FillColor, Colors::Blue);
    EXPECT_EQ(rect->FillOpacity, 50);
    EXPECT_EQ(rect->Width, 1200);
    EXPECT_EQ(rect->Height, 300);
    EXPECT_EQ(rect->X, 600);
    EXPECT_EQ(rect->Y, 150);
    EXPECT_TRUE(isA<RectShape>(c.g2D_Draw->Item(1)));
    EXPECT_EQ(shapeAs<RectShape>(c.g2D_Draw->Item(1))->FillColor, Colors::Red);
}

TEST_F(LinesTest, ABackgroundAfterClearingOrReopeningIsAddedAgain) {
    cnIsotropic& c = canvas(300, 200);
    c.ColorBackground(Colors::Green, 100);
    const Group2DPtr old = c.g2D_Draw;
    c.ClearGroup2D(cnIsotropic::enGroup2D_Property::g2D_Draw);
    // Clearing swapped in an empty layer, so this background is added there as its only item.
    c.ColorBackground(Colors::Blue, 100);
    ASSERT_EQ(c.g2D_Draw->Count(), 1);
    EXPECT_EQ(shapeAs<RectShape>(c.g2D_Draw->Item(0))->FillColor, Colors::Blue);
    // The group the layer let go of keeps what it showed.
    EXPECT_EQ(shapeAs<RectShape>(old->Item(0))->FillColor, Colors::Green);

    // After OpeningEventCode, the layer again ends up with a single background, the red one.
    c.OpeningEventCode();
    c.ColorBackground(Colors::Red, 100);
    ASSERT_EQ(c.g2D_Draw->Count(), 1);
    EXPECT_EQ(shapeAs<RectShape>(c.g2D_Draw->Item(0))->FillColor, Colors::Red);
}

TEST_F(LinesTest, AMissingBackgroundLayerIsReported) {
    cnIsotropic& c = canvas(300, 200);
    c.g2D_Draw = nullptr;
    c.ColorBackground(Colors::Green, 100);
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(
        svc().errorReports[0].find("cnIsotropic.ColorBackground\n\nCLASS: cnIsotropic\nMETHOD: "
                                   "ColorBackground"),
        std::string::npos);
    EXPECT_TRUE(logged("Exception - cnIsotropic.ColorBackground"));
}

}  // namespace
