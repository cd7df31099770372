/*
 * Tests the canvas's straight-segment methods. Each draw call maps its world end points to pixels
 * and adds a curve shape, alone or in a group, to the layer that method writes to. Under the
 * shared mapping, world (1.2, 1.3) becomes pixel (312, 251) and (-10, 5) becomes (290, 244), and
 * several checks reuse these values. Further tests cover the mirrored forms, polylines, named
 * markers given in pixels, reports when a layer or polyline is missing, and the pixels these
 * shapes show once rendered.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "polyline/PolylinePix.h"

namespace {

class SegmentsTest : public CanvasTest {
  protected:
    // The mapping of the worked examples: 2 pixels per world unit, origin at (310, 254).
    cnIsotropic& mapped() { return mappedCanvas(620, 509, 310, 254, 2); }

    // Checks the end points through expectStraight, then the border style. The defaults are the
    // opacity, colour and width that most calls in this file pass.
    static void expectSegment(const Object2DPtr& shape, double x, double y, double x2, double y2,
                              double opacity = 70, Color color = Colors::Red, double width = 3) {
        expectStraight(shape, x, y, x2, y2);
        auto s = shapeAs<CurveShape>(shape);
        EXPECT_EQ(s->BorderOpacity, opacity);
        EXPECT_EQ(s->BorderColor, color);
        EXPECT_EQ(s->BorderWidth, width);
    }
};

TEST_F(SegmentsTest, WorldSegmentsGoToTheirLayers) {
    struct Row {
        const char* what;
        std::function<void(cnIsotropic&)> draw;
        // A pointer to a layer member, so each table row names where its call must write.
        Group2DPtr cnIsotropic::*layer;
    };
    const Row rows[] = {
        {"straight line, values",
         [](cnIsotropic& c) { c.DrawStraightLine(1.2, 1.3, -10, 5, 70, Colors::Red, 3); },
         &cnIsotropic::g2D_StraightLines},
        {"straight line, points",
         [](cnIsotropic& c) {
             c.DrawStraightLine({1.2, 1.3}, {-10, 5}, 70, Colors::Red, 3);
         },
         &cnIsotropic::g2D_StraightLines},
        {"older form into the drawing layer",
         [](cnIsotropic& c) { c.DrawRealLine__(1.2, 1.3, -10, 5, 70, Colors::Red, 3); },
         &cnIsotropic::g2D_Draw},
        {"older form into the line under construction",
         [](cnIsotropic& c) { c.DrawRealLine(1.2, 1.3, -10, 5, 70, Colors::Red, 3); },
         &cnIsotropic::lineUnderConstruction},
        {"segment of the line under construction",
         [](cnIsotropic& c) { c.AddLineSeg_LUC(1.2, 1.3, -10.0, 5.0, 70, Colors::Red, 3); },
         &cnIsotropic::lineUnderConstruction},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        cnIsotropic& c = mapped();
        r.draw(c);
        r.draw(c);
        // Every call adds a shape of its own.
        ASSERT_EQ((c.*r.layer)->Count(), 2);
        // Worked mapping: 310 + 2 × 1.2 = 312.4 is stored as 312, and 254 − 2 × 1.3 = 251.4 is
        // stored as 251. The point (-10, 5) gives (290, 244) exactly.
        expectSegment((c.*r.layer)->Item(1), 312, 251, 290, 244);
        EXPECT_NE((c.*r.layer)->Item(0), (c.*r.layer)->Item(1));
    }
}

TEST_F(SegmentsTest, MirroredFormsAddOneGroupOfTwo) {
    cnIsotropic& c = mapped();
    // The XM form groups the segment with its reflection across the origin's row, where y becomes
    // 2 × 254 − y; so 251 turns into 257 and 244 into 264.
    c.DrawRealLineXM__(1.2, 1.3, -10, 5, 70, Colors::Red, 3);
    // The YM form reflects across the origin's column instead, where x becomes 2 × 310 − x; so 312
    // turns into 308 and 290 into 330.
    c.DrawRealLineYM__(1.2, 1.3, -10, 5, 70, Colors::Red, 3);
    ASSERT_EQ(c.g2D_Draw->Count(), 2);
    auto reflected = shapeAs<Group2D>(c.g2D_Draw->Item(0));
    ASSERT_EQ(reflected->Count(), 2);
    expectSegment(reflected->Item(0), 312, 251, 290, 244);
    expectSegment(reflected->Item(1), 312, 257, 290, 264);
    auto mirrored = shapeAs<Group2D>(c.g2D_Draw->Item(1));
    ASSERT_EQ(mirrored->Count(), 2);
    expectSegment(mirrored->Item(0), 312, 251, 290, 244);
    expectSegment(mirrored->Item(1), 308, 251, 330, 244);
}

TEST_F(SegmentsTest, PolylineOfPixelPolylineNodes) {
    struct Row {
        std::vector<Point> nodes;
        int64_t segments;
    };
    // Zero or one node still adds one empty group. Four nodes give three segments joining
    // consecutive nodes, with no segment back to the first.
    for (const Row& r : {Row{{}, 0}, Row{{{1, 1}}, 0}, Row{{{0, 0}, {1, 1}, {2, 0}, {3, 3}}, 3}}) {
        cnIsotropic& c = mapped();
        auto line = std::make_shared<PolylinePix>();
        *line->apNuck = r.nodes;
        c.DrawPolyline(line, 70, Colors::Red, 3);
        ASSERT_EQ(c.g2D_Draw->Count(), 1);
        auto group = shapeAs<Group2D>(c.g2D_Draw->Item(0));
        ASSERT_EQ(group->Count(), r.segments);
        for (int64_t i = 0; i < r.segments; ++i) {
            // The expected ends come from the canvas's own conversion of each node.
            const Point a = c.PointPixelFromPointWorld(r.nodes[i]);
            const Point b = c.PointPixelFromPointWorld(r.nodes[i + 1]);
            expectSegment(group->Item(i), a.X, a.Y, b.X, b.Y);
        }
    }
}

TEST_F(SegmentsTest, AMissingPolylineOrNodeArrayAddsNothing) {
    cnIsotropic& c = mapped();
    // A null polyline and a polyline whose node array is null each add nothing and are each
    // reported.
    c.DrawPolyline(nullptr, 70, Colors::Red, 3);
    auto line = std::make_shared<PolylinePix>();
    line->apNuck = nullptr;
    c.DrawPolyline(line, 70, Colors::Red, 3);
    EXPECT_EQ(c.g2D_Draw->Count(), 0);
    ASSERT_EQ(svc().errorReports.size(), 2u);
    EXPECT_NE(svc().errorReports[0].find(
                  "cnIsotropic.DrawPolyline\n\nCUSTOM CONTROL: cnIsotropic\nMETHOD NAME: "
                  "DrawPolyline"),
              std::string::npos);
}

TEST_F(SegmentsTest, VerticalMarkerIsANamedPixelSegment) {
    cnIsotropic& c = mapped();
    // Markers are named and kept in dObject2D, not in a layer. Their values are pixels and are not
    // mapped; with true, the length runs from (100, 50) down the screen to (100, 70).
    c.VerticalMarker("m", 100, 50, 20, true, 70, Colors::Red, 3);
    ASSERT_EQ(c.dObject2D->Count(), 1u);
    expectSegment(c.dObject2D->Value(Value("m")), 100, 50, 100, 70);
    // Reusing a name replaces the marker, and false runs the length upward, to y = 30.
    c.VerticalMarker("m", 100, 50, 20, false, 70, Colors::Red, 3);
    ASSERT_EQ(c.dObject2D->Count(), 1u);
    expectSegment(c.dObject2D->Value(Value("m")), 100, 50, 100, 30);
    // A negative length runs the other way.
    c.VerticalMarker("n", 100, 50, -20, true, 70, Colors::Red, 3);
    expectSegment(c.dObject2D->Value(Value("n")), 100, 50, 100, 30);
    for (auto layer : {c.g2D_Draw, c.g2D_StraightLines, c.lineUnderConstruction}) {
        EXPECT_EQ(layer->Count(), 0);
    }
}

TEST_F(SegmentsTest, WithoutAMappingEverySegmentFallsOnTheOrigin) {
    // opened() sets no mapping, and then both ends of the segment land on pixel (0, 0).
    cnIsotropic& c = opened();
    c.DrawStraightLine(12.5, -3, 40, 7, 70, Colors::Red, 3);
    expectSegment(c.g2D_StraightLines->Item(0), 0, 0, 0, 0);
}

TEST_F(SegmentsTest, AMissingDestinationIsReportedAndKeepsNothingHalfMade) {
    struct Row {
        const char* method;
        std::function<void(cnIsotropic&)> draw;
        Group2DPtr cnIsotropic::*layer;
    };
    const Row rows[] = {
        {"DrawStraightLine", [](cnIsotropic& c) { c.DrawStraightLine(1, 1, 2, 2, 70, {}, 1); },
         &cnIsotropic::g2D_StraightLines},
        {"DrawRealLineXM__", [](cnIsotropic& c) { c.DrawRealLineXM__(1, 1, 2, 2, 70, {}, 1); },
         &cnIsotropic::g2D_Draw},
        {"DrawRealLine", [](cnIsotropic& c) { c.DrawRealLine(1, 1, 2, 2, 70, {}, 1); },
         &cnIsotropic::lineUnderConstruction},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.method);
        svc().errorReports.clear();
        cnIsotropic& c = mapped();
        // With the target layer removed, the call must report once and leave the member null
        // rather than put a new layer in its place.
        c.*r.layer = nullptr;
        r.draw(c);
        EXPECT_EQ(c.*r.layer, nullptr);
        EXPECT_TRUE(reportedOnce("cnIsotropic." + std::string(r.method) +
                                 "\n\nCUSTOM CONTROL: cnIsotropic\nMETHOD NAME: " + r.method));
    }
}

TEST_F(SegmentsTest, SegmentsShowWhereTheyAreDrawn) {
    // World (-40, 0) to (40, 0) maps to columns 20 to 180 on row 50. The YM segment from (10, 10)
    // to (10, 20) maps to column 120, rows 30 to 10, and its mirror maps to column 200 − 120 = 80.
    cnIsotropic& c = mappedCanvas(200, 100, 100, 50, 2);
    c.DrawStraightLine(-40, 0, 40, 0, 100, Colors::Red, 3);    // row 50, columns 20 to 180
    c.DrawRealLineYM__(10, 10, 10, 20, 100, Colors::Blue, 3);  // columns 120 and 80, rows 30-10
    // The marker's values are pixels, running from (150, 60) down 30 to (150, 90), so (150, 75) is
    // green and (150, 95) is white.
    c.VerticalMarker("m", 150, 60, 30, true, 100, Colors::Green, 3);
    c.DrawRealLine(-40, -20, 40, -20, 100, Colors::Black, 3);  // under construction: not shown
    const QImage image = rendered(c);
    struct Pixel {
        int x, y;
        QColor colour;
    };
    // (100, 90) is on row 50 + 2 × 20, where the under-construction line would fall, and it must
    // stay white.
    const Pixel expected[] = {
        {25, 50, Qt::red},    {100, 50, Qt::red},   {175, 50, Qt::red},   {120, 20, Qt::blue},
        {80, 20, Qt::blue},   {150, 75, Qt::green}, {100, 90, Qt::white}, {15, 50, Qt::white},
        {120, 45, Qt::white}, {150, 95, Qt::white}, {100, 40, Qt::white},
    };
    for (const Pixel& p : expected) {
        EXPECT_EQ(image.pixelColor(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

}  // namespace
