// The shapes each drawing step puts on a page: grid lines, waterline rings, the description and
// the section outline with its skin, and the builders that style them.

#include <QImage>
#include <QPainter>
#include <cmath>

#include "PrintTestSupport.h"
#include "print/PageDescription.h"
#include "print/PageGridLines.h"
#include "print/SectionOutline.h"
#include "print/ShapeBuilders.h"
#include "print/WaterlineMarks.h"

namespace {

using PageDrawingTest = PrintModuleTest;

const double kF300 = 300 * 0.03937008;  // pixels per paper millimetre at 300 dpi

struct Segment {
    double x1, y1, x2, y2;
};

Segment Ends(const CurveShape& line) {
    return {line.X, line.Y, line.X2, line.Y2};
}

bool IsColour(const Object2D& shape, uint32_t rgb) {
    return shape.BorderColor == Color::fromHex(rgb);
}

// --- Grid ------------------------------------------------------------------------------------

TEST_F(PageDrawingTest, GridOfTheWorkedSection) {
    PP::rezX = 300;
    PP::paperWthPix = 2400;
    PP::paperHtPix = 3150;
    SetStation(230, -150, 300, 120);
    const int64_t x0 = 1200;
    const int64_t y0 = 1000;
    const auto lines = Members<CurveShape>(*PP::GridGroup(x0, y0));
    // 2 waterline, 5 rows, 10 columns, the centreline, 40 diagonals, 2 seam.
    ASSERT_EQ(lines.size(), 60u);

    // Waterline band then line across the page.
    for (int i : {0, 1}) {
        EXPECT_TRUE(IsColour(*lines[i], 0x00FFFF));
        EXPECT_EQ(Ends(*lines[i]).x1, 0);
        EXPECT_EQ(Ends(*lines[i]).x2, 2400);
        EXPECT_EQ(Ends(*lines[i]).y1, y0);
    }
    EXPECT_EQ(lines[0]->BorderWidth, 20);
    EXPECT_EQ(lines[0]->BorderOpacity, 20);
    EXPECT_EQ(lines[1]->BorderWidth, 1);
    EXPECT_EQ(lines[1]->BorderOpacity, 100);

    // Rows: 50 and 100 mm below, then 50, 100 and 150 mm above; truncated toward zero.
    const std::vector<double> rowYs = {1590, 2181, 409, -181, -771};
    for (std::size_t k = 0; k < rowYs.size(); ++k) {
        const CurveShape& row = *lines[2 + k];
        EXPECT_TRUE(IsColour(row, 0x666666));
        EXPECT_EQ(row.Y, rowYs[k]) << k;
        EXPECT_EQ(row.Y2, rowYs[k]);
        EXPECT_EQ(row.X2, 2400);
    }
    // Columns in pairs right, left at 50 .. 250 mm; then the centreline, all page high.
    for (int64_t k = 1; k <= 5; ++k) {
        const double step = static_cast<double>(k * 50) * kF300;
        EXPECT_EQ(lines[5 + 2 * k]->X, std::trunc(x0 + step));
        EXPECT_EQ(lines[6 + 2 * k]->X, std::trunc(x0 - step));
    }
    EXPECT_EQ(lines[17]->X, x0);
    EXPECT_EQ(lines[17]->Y2, 3150);

    // Diagonals: crosses centred on the columns at -200, -100, 0, 100, 200 mm and the rows at
    // 100 mm above the waterline and on the waterline.
    std::vector<std::pair<double, double>> crossCentres;
    for (std::size_t i = 18; i < 58; i += 4) {
        EXPECT_TRUE(IsColour(*lines[i], 0x000000));
        EXPECT_EQ(lines[i]->BorderOpacity, 100);
        crossCentres.emplace_back(lines[i]->X, lines[i]->Y);
    }
    const auto col = [&](int64_t mm) { return std::trunc(x0 + static_cast<double>(mm) * kF300); };
    const std::vector<std::pair<double, double>> expected = {
        {col(-200), -181}, {col(-200), 1000}, {col(-100), -181}, {col(-100), 1000},
        {x0, -181},        {x0, 1000},        {col(100), -181},  {col(100), 1000},
        {col(200), -181},  {col(200), 1000}};
    EXPECT_EQ(crossCentres, expected);

    // Seam band and line between the seam points, 120 mm up.
    for (int i : {58, 59}) {
        EXPECT_TRUE(IsColour(*lines[i], 0xF4BC00));
        EXPECT_EQ(lines[i]->X, std::trunc(x0 - 300 * kF300));
        EXPECT_EQ(lines[i]->X2, std::trunc(x0 + 300 * kF300));
        EXPECT_EQ(lines[i]->Y, std::trunc(y0 - 120 * kF300));
    }
    EXPECT_EQ(lines[58]->BorderWidth, 20);
}

TEST_F(PageDrawingTest, GridLineCountsAtTheEdges) {
    PP::paperWthPix = 2400;
    PP::paperHtPix = 3150;
    struct Row {
        int64_t rez;
        double deck, hull, halfWidth;
        std::size_t rows, columns, diagonals;
        double gridOpacity;
    };
    const std::vector<Row> rows = {
        // A seam half-width under 100 mm: only the centreline, no diagonal.
        {300, 230, -150, 99.9, 5, 1, 0, 100},
        // Hull depth under 100 mm, or a hull bottom above the waterline: no rows below.
        {300, 230, -99.9, 300, 3, 11, 20, 100},
        {300, 230, 20, 300, 3, 11, 20, 100},
        // 149 mm: one row below; 150 mm: two.
        {300, 99, -149, 300, 1, 11, 0, 100},
        {300, 99, -150, 300, 2, 11, 20, 100},
        // Nothing above or below: the row list holds only the waterline.
        {300, 99, -99, 300, 0, 11, 0, 100},
        // Below 300 dpi the grid and diagonals are drawn at 75 percent.
        {299, 230, -150, 300, 5, 11, 40, 75},
    };
    for (const Row& r : rows) {
        PP::rezX = r.rez;
        SetStation(r.deck, r.hull, r.halfWidth, 50);
        const auto lines = Members<CurveShape>(*PP::GridGroup(1200, 1000));
        ASSERT_EQ(lines.size(), 2 + r.rows + r.columns + r.diagonals + 2) << r.hull;
        EXPECT_EQ(lines[2]->BorderOpacity, r.gridOpacity);
        EXPECT_EQ(lines[1]->BorderOpacity, 100);  // the waterline keeps its style
        EXPECT_EQ(lines.back()->BorderOpacity, 100);
    }
}

// --- Waterline rings -------------------------------------------------------------------------

TEST_F(PageDrawingTest, RingsOfTheWorkedSection) {
    PP::rezX = 300;
    SetStation(230, -150, 300);
    EXPECT_EQ(PP::RingLimit(), 175);
    const auto ovals = Members<OvalShape>(*PP::WaterCircleGroup(1500, 3000));
    ASSERT_EQ(ovals.size(), 32u);  // nine cyan and seven green rings, two ovals each

    const std::vector<double> cyanRadii = {12, 47, 118, 189, 307, 496, 803, 1299, 1890};
    for (std::size_t k = 0; k < cyanRadii.size(); ++k) {
        for (std::size_t wide : {0u, 1u}) {
            const OvalShape& o = *ovals[2 * k + wide];
            EXPECT_EQ(o.Width, 2 * cyanRadii[k]) << k;
            EXPECT_EQ(o.Height, 2 * cyanRadii[k]);
            EXPECT_EQ(o.X, 1500);  // centred on the section origin
            EXPECT_EQ(o.Y, 3000);
            EXPECT_TRUE(IsColour(o, 0x00FFFF));
            EXPECT_EQ(o.BorderWidth, wide == 0 ? 10 : 1);
            EXPECT_EQ(o.BorderOpacity, wide == 0 ? 10 : 100);
            EXPECT_EQ(o.FillOpacity, 0);
        }
    }
    // The 1 mm green ring: top-left row 625 (3000 - 12 - 200 mm, truncated), centre 637.
    const OvalShape& green = *ovals[18];
    EXPECT_TRUE(IsColour(green, 0x008040));
    EXPECT_EQ(green.Y - green.Height / 2, 625);
    EXPECT_EQ(green.Y, 637);
    EXPECT_EQ(green.X, 1500);
    // The largest green ring is 68 mm.
    EXPECT_EQ(ovals.back()->Width, 2 * std::round(68 * kF300));
}

TEST_F(PageDrawingTest, RingCountsFollowTheLargestExtent) {
    PP::rezX = 300;
    struct Row {
        double deck, hull, halfWidth;
        std::size_t cyan, green;
    };
    const std::vector<Row> rows = {
        {125.9, -400, 100, 0, 0},  // limit 0: no ring, however deep the hull
        {126, -10, 10, 1, 1},     {128.9, 0, 0, 1, 1},  {129, 0, 0, 2, 2},  {10, 0, 193, 7, 7},
        {10, 0, 192.9, 6, 6},     {914.9, 0, 0, 15, 7}, {915, 0, 0, 16, 7},
    };
    for (const Row& r : rows) {
        SetStation(r.deck, r.hull, r.halfWidth);
        const auto ovals = Members<OvalShape>(*PP::WaterCircleGroup(0, 0));
        std::size_t cyan = 0;
        for (const auto& o : ovals) {
            cyan += IsColour(*o, 0x00FFFF) ? 1 : 0;
        }
        EXPECT_EQ(cyan, 2 * r.cyan) << r.deck << " " << r.halfWidth;
        EXPECT_EQ(ovals.size() - cyan, 2 * r.green) << r.deck << " " << r.halfWidth;
    }
}

// --- Description -----------------------------------------------------------------------------

TEST_F(PageDrawingTest, DescriptionFontSizeByResolution) {
    const std::vector<std::pair<int64_t, int64_t>> rows = {
        {0, 12},   {74, 12},  {75, 24},  {159, 24},  {160, 48},
        {309, 48}, {310, 96}, {609, 96}, {610, 128}, {1200, 128}};
    for (const auto& [rez, size] : rows) {
        EXPECT_EQ(PP::DescriptionFontSize(rez), size) << rez;
    }
}

TEST_F(PageDrawingTest, FourFadingCopiesDownTheDiagonal) {
    struct Row {
        int64_t rez;
        std::vector<double> positions;
    };
    for (const Row& r : std::vector<Row>{{300, {47, 527, 1007, 1487}}, {72, {47, 167, 287, 407}}}) {
        PP::rezX = r.rez;
        const std::string text = "Name: X\nPrinted: 03/07/25  09:05\nPosition(cm): 250\nGrid: A1";
        const auto copies = Members<TextShape>(*PP::DescriptionGroup(text));
        ASSERT_EQ(copies.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(copies[k]->Text, text);
            EXPECT_EQ(copies[k]->X, r.positions[k]);
            EXPECT_EQ(copies[k]->Y, r.positions[k]);
            EXPECT_EQ(copies[k]->FillOpacity, 50 - 10 * static_cast<double>(k));
            EXPECT_EQ(copies[k]->FillColor, Colors::Black);
            EXPECT_EQ(copies[k]->FontName, "System");
            EXPECT_EQ(copies[k]->FontSize, static_cast<double>(PP::DescriptionFontSize(r.rez)));
            EXPECT_EQ(copies[k]->HorizontalAlignment, TextShape::kAlignStart);
            EXPECT_EQ(copies[k]->VerticalAlignment, TextShape::kAlignBaseline);
        }
    }
    // An empty text still makes the four shapes.
    EXPECT_EQ(PP::DescriptionGroup("")->Count(), 4);
}

// --- Shape builders --------------------------------------------------------------------------

TEST_F(PageDrawingTest, OvalIsPlacedByCornerOrCentre) {
    OvalShape byCentre;
    PP::Obj2D_Oval(byCentre, 40, 20, 100, 200, false, 30, Colors::Red, 3, 40, Colors::Blue);
    EXPECT_EQ(byCentre.X, 100);
    EXPECT_EQ(byCentre.Y, 200);
    OvalShape byCorner;
    PP::Obj2D_Oval(byCorner, 40, 20, 100, 200, true, 30, Colors::Red, 3, 40, Colors::Blue);
    EXPECT_EQ(byCorner.X, 120);
    EXPECT_EQ(byCorner.Y, 210);
    EXPECT_EQ(byCorner.Width, 40);
    EXPECT_EQ(byCorner.Height, 20);
    EXPECT_EQ(byCorner.BorderOpacity, 30);
    EXPECT_EQ(byCorner.BorderColor, Colors::Red);
    EXPECT_EQ(byCorner.BorderWidth, 3);
    EXPECT_EQ(byCorner.FillOpacity, 40);
    EXPECT_EQ(byCorner.FillColor, Colors::Blue);
}

TEST_F(PageDrawingTest, TextAlignmentCodes) {
    struct Row {
        int64_t h, v, shapeH, shapeV;
    };
    for (const Row& r :
         std::vector<Row>{{0, 1, 0, 1}, {2, 3, 2, 3}, {4, 5, 4, 5}, {1, 0, 2, 3}, {7, -1, 2, 3}}) {
        TextShape text;
        PP::Obj2D_TextShape(text, "abc", 11, 22, r.h, r.v, 60, Colors::Green);
        EXPECT_EQ(text.HorizontalAlignment, r.shapeH) << r.h;
        EXPECT_EQ(text.VerticalAlignment, r.shapeV) << r.v;
        EXPECT_EQ(text.Text, "abc");
        EXPECT_EQ(text.X, 11);
        EXPECT_EQ(text.Y, 22);
        EXPECT_EQ(text.FillOpacity, 60);
        EXPECT_EQ(text.FillColor, Colors::Green);
    }
}

// The segments land on the page pixels given, whatever the figure's position; drawn, the
// outline passes through them.
TEST_F(PageDrawingTest, PolygonSegmentsLandOnTheirPagePixels) {
    const std::vector<Point> square = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    FigureShape figure;
    PP::Obj2D_Polygon(figure, square, 30, 30, 100, Colors::Black, 1, 0, Colors::White);
    ASSERT_EQ(figure.Count(), 3);  // the figure closes from the last point by itself

    QImage page(64, 64, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    figure.paint(painter);
    painter.end();
    for (const QPoint p : {QPoint(10, 30), QPoint(30, 10), QPoint(50, 30), QPoint(30, 50)}) {
        EXPECT_LT(qGray(page.pixel(p)), 128) << p.x() << "," << p.y();
    }
    EXPECT_EQ(qGray(page.pixel(30, 30)), 255);  // not filled
}

TEST_F(PageDrawingTest, PolygonOfTooFewPointsIsRefused) {
    FigureShape figure;
    PP::Obj2D_Polygon(figure, {{0, 0}, {1, 1}, {2, 0}}, 5, 6, 30, Colors::Red, 7, 0, Colors::White);
    EXPECT_EQ(figure.Count(), 0);
    EXPECT_EQ(figure.X, 5);  // placed, but not styled
    EXPECT_EQ(figure.BorderWidth, 1);
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{"PP.Obj2D_Polygon: not passed enough points. Cannot draw."});
    EXPECT_EQ(LogLinesEndingWith(" • PP.Obj2D_Polygon: not enough points passed"), 1);
    EXPECT_TRUE(svc().logLines[0].starts_with("2025 § 06/23/25 0849 ¢ • "));
}

// --- Section outline -------------------------------------------------------------------------

PolylineG Polyline(const std::vector<Point>& nodes) {
    PolylineG p;
    p.nodes() = nodes;
    return p;
}

TEST_F(PageDrawingTest, OutlineAndItsMirrorOnThePage) {
    PP::rezX = 300;
    PP::scalePrint = 1;
    const PolylineG section = Polyline({{0, 200}, {100, 50}, {150, 0}, {0, -90}});
    const std::vector<Point> points = PP::OutlinePoints(section, 2000, 1500);
    ASSERT_EQ(points.size(), 6u);  // 2n - 2: the ends on the centreline have no mirror copy
    EXPECT_DOUBLE_EQ(points[1].X, 2000 + 100 * kF300);
    EXPECT_DOUBLE_EQ(points[1].Y, 1500 - 50 * kF300);
    EXPECT_DOUBLE_EQ(points[3].Y, 1500 + 90 * kF300);
    // Then back towards the start on the left: the mirrors of nodes 2 and 1.
    EXPECT_NEAR(points[4].X, 2000 - 150 * kF300, 1e-9);
    EXPECT_EQ(points[4].Y, points[2].Y);
    EXPECT_NEAR(points[5].X, 2000 - 100 * kF300, 1e-9);

    // Half size halves every distance from the origin.
    PP::scalePrint = 0.5;
    EXPECT_DOUBLE_EQ(PP::OutlinePoints(section, 2000, 1500)[1].X, 2000 + 50 * kF300);
}

TEST_F(PageDrawingTest, SkinClosesAcrossTheCentrelineWhenItEndsOffIt) {
    PP::rezX = 300;
    PP::scalePrint = 1;
    struct Row {
        double lastX;
        std::size_t points;
    };
    for (const Row& r : std::vector<Row>{{0.0, 4}, {0.5, 5}}) {
        const PolylineG skin = Polyline({{0, 180}, {90, 40}, {r.lastX, -80}});
        const std::vector<Point> points = PP::SkinPoints(skin, 1000, 1000);
        ASSERT_EQ(points.size(), r.points) << r.lastX;
        if (r.lastX != 0.0) {
            // The last node and its mirror image: a level segment across the centreline.
            EXPECT_DOUBLE_EQ(points[3].Y, points[2].Y);
            EXPECT_DOUBLE_EQ(points[3].X, 2000 - points[2].X);
        }
    }
}

TEST_F(PageDrawingTest, ShellShapesWithAndWithoutSkin) {
    PP::rezX = 300;
    PP::scalePrint = 1;
    const PolylineG section = Polyline({{0, 200}, {100, 50}, {150, 0}, {0, -90}});
    const PolylineG skin = Polyline({{0, 190}, {90, 45}, {140, 0}, {0, -80}});
    struct Row {
        const PolylineG* skin;
        std::vector<uint32_t> colours;
    };
    const PolylineG oneNode = Polyline({{0, 10}});
    for (const Row& r : std::vector<Row>{{nullptr, {0x000000, 0x666666}},
                                         {&skin, {0x000000, 0x666666, 0xFF0000, 0xFF66FF}},
                                         {&oneNode, {0x000000, 0x666666}}}) {
        const auto figures = Members<FigureShape>(*PP::ShellGroup(500, 600, section, r.skin));
        ASSERT_EQ(figures.size(), r.colours.size());
        for (std::size_t i = 0; i < figures.size(); ++i) {
            EXPECT_TRUE(IsColour(*figures[i], r.colours[i])) << i;
            EXPECT_EQ(figures[i]->BorderWidth, i % 2 == 0 ? 1 : 20);
            EXPECT_EQ(figures[i]->BorderOpacity, i % 2 == 0 ? 100 : 20);
            EXPECT_EQ(figures[i]->FillOpacity, 0);
            EXPECT_EQ(figures[i]->Count(), 5);  // six points, five segments
        }
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(PageDrawingTest, OutlineOfTooFewNodesIsReportedForEachShape) {
    PP::rezX = 300;
    PP::scalePrint = 1;
    // Three nodes give four points and are drawn; two give two points and are refused twice.
    EXPECT_EQ(PP::ShellGroup(0, 0, Polyline({{0, 10}, {5, 0}, {0, -10}}), nullptr)->Count(), 2);
    EXPECT_TRUE(svc().messages.empty());
    const auto figures =
        Members<FigureShape>(*PP::ShellGroup(0, 0, Polyline({{0, 10}, {5, 0}}), nullptr));
    EXPECT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0]->Count(), 0);
    EXPECT_EQ(svc().messages.size(), 2u);
}

// While a print job runs, one problem is shown once, however often it comes up.
TEST_F(PageDrawingTest, MessagesAreShownOncePerJob) {
    FigureShape figure;
    PP::messagesShownThisJob.emplace();
    PP::Obj2D_Polygon(figure, {}, 0, 0, 100, Colors::Black, 1, 0, Colors::White);
    PP::Obj2D_Polygon(figure, {}, 0, 0, 100, Colors::Black, 1, 0, Colors::White);
    EXPECT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(svc().logLines.size(), 2u);  // the log keeps every occurrence
    PP::messagesShownThisJob.reset();
    PP::Obj2D_Polygon(figure, {}, 0, 0, 100, Colors::Black, 1, 0, Colors::White);
    EXPECT_EQ(svc().messages.size(), 2u);
}

}  // namespace
