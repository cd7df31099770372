/*
 * Tests the canvas's polygon drawing, which works in two ways. DrawTriangle, Draw4VertexPoly and
 * DrawPolygon each add one figure shape to the g2D_Draw layer, whose pieces join the mapped
 * corners in order. DrawFillPoly instead paints straight into the backing picture and adds no
 * shape. Each check takes a canvas from mapped() and then looks at either the stored shapes or the
 * pixels after rendering. Refusals and failures are read back from the fixture's service, whose
 * messages and errorReports lists record them.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "util/Dou2Array.h"

namespace {

const Color kBorder = Colors::Blue;
const Color kFill = Colors::Red;

class PolygonsTest : public CanvasTest {
  protected:
    // A 200 by 100 pixel canvas with world (0, 0) at pixel (100, 50), two pixels per world unit
    // and y growing upward, so world (10, 10) lands on pixel (120, 30).
    cnIsotropic& mapped() { return mappedCanvas(200, 100, 100, 50, 2); }

    // The pieces of a figure as (x1, y1, x2, y2) rows.
    static std::vector<std::array<float, 4>> pieces(const Object2DPtr& shape) {
        auto figure = shapeAs<FigureShape>(shape);
        std::vector<std::array<float, 4>> rows;
        for (int64_t i = 0; i < figure->Count(); ++i) {
            const FigureSegment& s = figure->Segment(i);
            // Each piece must have order 0. The ends are stored as floats, so the rows compare
            // exactly with the rounded pixel values in the tables.
            EXPECT_EQ(s.order, 0);
            rows.push_back({s.x1, s.y1, s.x2, s.y2});
        }
        return rows;
    }

    // Builds one row per point, in order, so an empty outline gives an empty array; this reaches
    // the Dou2Array overload of DrawFillPoly with the same corners.
    static Dou2Array paired(const std::vector<Point>& points) {
        Dou2Array rows;
        for (const Point& p : points) {
            rows.AddRow(p.X, p.Y);
        }
        return rows;
    }
};

using Pieces = std::vector<std::array<float, 4>>;

TEST_F(PolygonsTest, FiguresHoldOnePieceFewerThanCorners) {
    struct Row {
        const char* what;
        std::function<void(cnIsotropic&)> draw;
        Pieces pieces;
    };
    // Each expected piece joins two consecutive corners, one piece fewer than the corners. Worked
    // triangle: world (1.2, -3.7) maps to (102.4, 57.4) and is stored as (102, 57), while (-1.2,
    // 3.7) maps to (97.6, 42.6) and is stored as (98, 43).
    const Row rows[] = {
        {"triangle",
         [](cnIsotropic& c) {
             c.DrawTriangle(1.2, -3.7, -1.2, 3.7, 0, 0, 90, kBorder, 2, 40, kFill, 0, 0);
         },
         {{102, 57, 98, 43}, {98, 43, 100, 50}}},
        {"four corners",
         [](cnIsotropic& c) {
             c.Draw4VertexPoly(0, 0, 10, 0, 10, 10, 0, 10, 90, kBorder, 2, 40, kFill, 0, 0);
         },
         {{100, 50, 120, 50}, {120, 50, 120, 30}, {120, 30, 100, 30}}},
        {"polygon of three corners",
         [](cnIsotropic& c) {
             c.DrawPolygon({0, 0, 10, 0, 10, 10}, 90, kBorder, 2, 40, kFill, 0, 0);
         },
         {{100, 50, 120, 50}, {120, 50, 120, 30}}},
        {"polygon of four corners",
         [](cnIsotropic& c) {
             // The flat array holds x, y pairs; the fourth corner (-5, 5) maps to pixel (90, 40).
             c.DrawPolygon({0, 0, 10, 0, 10, 10, -5, 5}, 90, kBorder, 2, 40, kFill, 0, 0);
         },
         {{100, 50, 120, 50}, {120, 50, 120, 30}, {120, 30, 90, 40}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        cnIsotropic& c = mapped();
        r.draw(c);
        ASSERT_EQ(c.g2D_Draw->Count(), 1);
        const Object2DPtr figure = c.g2D_Draw->Item(0);
        EXPECT_EQ(pieces(figure), r.pieces);
        // The five style arguments given to the draw call must come back on the figure unchanged.
        expectStyle(*figure, 90, kBorder, 2, 40, kFill);
    }
}

TEST_F(PolygonsTest, ThePositionMovesTheFigureUnchanged) {
    cnIsotropic& c = mapped();
    // The last two arguments become the shape's X and Y as given (10.5 and -3), not mapped to
    // pixels; two identical calls must give equal pieces.
    c.DrawTriangle(0, 0, 10, 0, 10, 10, 90, kBorder, 2, 40, kFill, 10.5, -3);
    c.DrawTriangle(0, 0, 10, 0, 10, 10, 90, kBorder, 2, 40, kFill, 10.5, -3);
    ASSERT_EQ(c.g2D_Draw->Count(), 2);
    EXPECT_EQ(c.g2D_Draw->Item(0)->X, 10.5);
    EXPECT_EQ(c.g2D_Draw->Item(0)->Y, -3);
    EXPECT_EQ(pieces(c.g2D_Draw->Item(0)), pieces(c.g2D_Draw->Item(1)));
}

TEST_F(PolygonsTest, AnUnusableNodeArrayIsRefusedWithAMessage) {
    // Lengths 0, 1, 4 (two corners), 5 and 7 are each refused with one message, no shape and no
    // error report, whereas the six- and eight-value arrays of the first test are drawn.
    for (std::size_t count : {0u, 1u, 4u, 5u, 7u}) {
        // The message list is cleared each pass so that the check sees only this call's message.
        svc().messages.clear();
        cnIsotropic& c = mapped();
        c.DrawPolygon(std::vector<double>(count, 1.0), 90, kBorder, 2, 40, kFill, 0, 0);
        EXPECT_EQ(c.g2D_Draw->Count(), 0) << count;
        EXPECT_EQ(svc().messages,
                  std::vector<std::string>{"drawPolygon passed unusable node array"});
        EXPECT_TRUE(svc().errorReports.empty());
    }
}

TEST_F(PolygonsTest, FiguresFillInsideTheirClosedOutline) {
    cnIsotropic& c = mapped();
    // A right triangle, pixels (100, 50), (140, 50), (140, 10); its closing side is the
    // hypotenuse, which the figure draws itself.
    c.DrawTriangle(0, 0, 20, 0, 20, 20, 0, kBorder, 0, 100, kFill, 0, 0);
    // The same square twice, the second moved 50 pixels left by its position.
    c.Draw4VertexPoly(30, -10, 40, -10, 40, -20, 30, -20, 0, kBorder, 0, 100, Colors::Blue, -100,
                      0);
    const QImage image = rendered(c);
    // These points are inside the triangle: the hypotenuse runs from (100, 50) to (140, 10), and
    // (138, 15) lies below it, since at x = 138 the hypotenuse is at y = 12.
    for (QPoint p : {QPoint(135, 45), QPoint(130, 30), QPoint(138, 15)}) {
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::red)) << p.x() << "," << p.y();
    }
    // These points are outside: (110, 25) is above the hypotenuse, which is at y = 40 for x = 110;
    // (145, 30) is right of the side at x = 140; and (120, 55) is below the base at y = 50.
    for (QPoint p : {QPoint(110, 25), QPoint(145, 30), QPoint(120, 55)}) {
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
    }
    // Unmoved, the square would cover pixels 160 to 180 across and 70 to 90 down. With its
    // position it shows at (70, 80), and (170, 80), inside that unmoved area, stays white.
    EXPECT_EQ(image.pixelColor(70, 80), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(170, 80), QColor(Qt::white));
}

TEST_F(PolygonsTest, AFillPaintsThePictureAndRestoresItsDrawingColour) {
    const std::vector<Point> square{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    struct Row {
        const char* what;
        std::function<void(cnIsotropic&)> fill;
    };
    const Row rows[] = {
        {"points", [&](cnIsotropic& c) { c.DrawFillPoly(square, kFill); }},
        {"paired array", [&](cnIsotropic& c) { c.DrawFillPoly(paired(square), kFill); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        cnIsotropic& c = mapped();
        // The colour is set to something other than the fill, so the check after the call shows
        // that DrawFillPoly puts back the colour it found.
        c.myPict->DrawingColor = Colors::Green;
        r.fill(c);
        EXPECT_EQ(c.myPict->DrawingColor, Colors::Green);
        // The fill goes into the picture itself, not into any shape layer.
        EXPECT_EQ(c.g2D_Draw->Count(), 0);
        // Pixels 80 .. 120 across, rows 30 .. 70, in the picture itself.
        EXPECT_EQ(c.myPict->pixelColor(100, 50), QColor(Qt::red));
        EXPECT_EQ(c.myPict->pixelColor(81, 31), QColor(Qt::red));
        EXPECT_EQ(c.myPict->pixelColor(118, 68), QColor(Qt::red));
        // Just outside the square the picture stays transparent (alpha 0).
        EXPECT_EQ(c.myPict->pixelColor(78, 50).alpha(), 0);
        EXPECT_EQ(c.myPict->pixelColor(100, 72).alpha(), 0);
        // The caller's corners are world values still.
        EXPECT_EQ(square[1], (Point{10, -10}));
        EXPECT_EQ(rendered(c).pixelColor(100, 50), QColor(Qt::red));
    }
}

TEST_F(PolygonsTest, AFillOfTooFewCornersPaintsNothingAndReportsNothing) {
    // Outlines of zero, one and two corners, each sent through both overloads.
    const std::vector<std::vector<Point>> outlines{{}, {{1, 1}}, {{1, 1}, {20, 20}}};
    for (const auto& outline : outlines) {
        for (bool asPairs : {false, true}) {
            cnIsotropic& c = mapped();
            c.myPict->DrawingColor = Colors::Green;
            if (asPairs) {
                c.DrawFillPoly(paired(outline), kFill);
            } else {
                c.DrawFillPoly(outline, kFill);
            }
            EXPECT_EQ(c.myPict->DrawingColor, Colors::Green);
            // Equality with a new 200 by 100 Picture means no pixel was touched.
            EXPECT_EQ(*c.myPict, Picture(200, 100));
            EXPECT_TRUE(svc().errorReports.empty());
        }
    }
}

TEST_F(PolygonsTest, AFailedFillRestoresTheDrawingColourAndReportsOnce) {
    cnIsotropic& c = mapped();
    c.myPict->DrawingColor = Colors::Green;
    Dou2Array uneven = paired({{0, 0}, {10, 0}, {10, 10}});
    // Dropping the last value of ar2 leaves the array uneven, and the fill then fails.
    uneven.ar2.pop_back();
    c.DrawFillPoly(uneven, kFill);
    EXPECT_EQ(c.myPict->DrawingColor, Colors::Green);
    EXPECT_EQ(*c.myPict, Picture(200, 100));
    // The failure is reported under DrawFillPoly's label, and the picture and drawing colour are
    // left as they were before the call.
    EXPECT_TRUE(reportedOnce(
        "cnIsotropic.DrawFillPoly\n\nCUSTOM CONTROL: cnIsotropic\nMETHOD NAME: DrawFillPoly"));

    // No picture yet: reported, nothing else happens.
    svc().errorReports.clear();
    // canvas() gives a canvas that was never opened, so there is no picture to paint; the call
    // still yields exactly one report.
    cnIsotropic& unopened = canvas();
    unopened.DrawFillPoly(std::vector<Point>{{0, 0}, {1, 0}, {1, 1}}, kFill);
    EXPECT_EQ(svc().errorReports.size(), 1u);
}

TEST_F(PolygonsTest, FigureFailuresNameTheirLabels) {
    cnIsotropic& c = mapped();
    // With the drawing layer removed, both figure calls fail, and each files one report in call
    // order.
    c.g2D_Draw = nullptr;
    c.Draw4VertexPoly(0, 0, 1, 0, 1, 1, 0, 1, 90, kBorder, 2, 40, kFill, 0, 0);
    c.DrawTriangle(0, 0, 1, 0, 1, 1, 90, kBorder, 2, 40, kFill, 0, 0);
    ASSERT_EQ(svc().errorReports.size(), 2u);
    // Draw4VertexPoly's report uses the CLASS and METHOD labels, whereas DrawTriangle's uses
    // CUSTOM CONTROL and METHOD NAME.
    EXPECT_NE(svc().errorReports[0].find(
                  "cnIsotropic.Draw4VertexPoly\n\nCLASS: cnIsotropic\nMETHOD: Draw4VertexPoly"),
              std::string::npos);
    EXPECT_NE(svc().errorReports[1].find("cnIsotropic.DrawTriangle\n\nCUSTOM CONTROL: "
                                         "cnIsotropic\nMETHOD NAME: DrawTriangle"),
              std::string::npos);
}

}  // namespace
