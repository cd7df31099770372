/*
 * Tests drawing the two-column array D2A as outlines on a mapped canvas. DrawD2A adds an open
 * group of segments through the rows to curve layer 1. The mirror forms (world x negated) and the
 * reflection form (world y negated) add groups to g2D_Draw, and the opaque forms add one closed
 * FigureShape. Further tests cover empty, null and uneven arrays; a null or uneven array gives one
 * error report and draws nothing. figurePieces and groupPieces flatten either kind of shape into
 * rows of endpoint pixels, so both compare against the same Pieces.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "util/Dou2Array.h"

namespace {

using Pieces = std::vector<std::array<float, 4>>;

class D2ATest : public CanvasTest {
  protected:
    // Mapping 2 pixels per world unit, origin at (300, 200); D2A holds the rows.
    cnIsotropic& withRows(const std::vector<Point>& rows) {
        cnIsotropic& c = mappedCanvas(600, 400, 300, 200, 2);
        c.D2A = std::make_shared<Dou2Array>();
        for (const Point& p : rows) {
            c.D2A->AddRow(p.X, p.Y);
        }
        return c;
    }

    // One row per figure segment, with the endpoints in their stored order.
    static Pieces figurePieces(const Object2DPtr& shape) {
        auto figure = shapeAs<FigureShape>(shape);
        Pieces rows;
        for (int64_t i = 0; i < figure->Count(); ++i) {
            const FigureSegment& s = figure->Segment(i);
            rows.push_back({s.x1, s.y1, s.x2, s.y2});
        }
        return rows;
    }

    static Pieces groupPieces(const Object2DPtr& shape) {
        auto group = shapeAs<Group2D>(shape);
        Pieces rows;
        for (int64_t i = 0; i < group->Count(); ++i) {
            auto s = shapeAs<CurveShape>(group->Item(i));
            // CurveShape positions are cast to float to match the FigureShape rows.
            rows.push_back({float(s->X), float(s->Y), float(s->X2), float(s->Y2)});
        }
        return rows;
    }
};

// Rows (1.2, 10), (5, 15), (0, 20): pixels (302, 180), (310, 170), (300, 160); mirrored
// pixels x 298, 290, 300.
const std::vector<Point> kRows{{1.2, 10}, {5, 15}, {0, 20}};

TEST_F(D2ATest, OpenOutlinesRunThroughTheRowsInOrder) {
    cnIsotropic& c = withRows(kRows);
    // The style arguments apply only to the outline; the mirror form below takes none and keeps
    // CurveShape's defaults.
    c.DrawD2A(70, Colors::Red, 3);
    // Negating world x mirrors row (1.2, 10) to (-1.2, 10), which is pixel (298, 180).
    c.DrawD2A_OnlyMirror();
    ASSERT_EQ(c.g2D_CurveLines1->Count(), 1);
    EXPECT_EQ(groupPieces(c.g2D_CurveLines1->Item(0)),
              (Pieces{{302, 180, 310, 170}, {310, 170, 300, 160}}));
    auto drawn = shapeAs<CurveShape>(shapeAs<Group2D>(c.g2D_CurveLines1->Item(0))->Item(0));
    EXPECT_EQ(drawn->BorderColor, Colors::Red);
    EXPECT_EQ(drawn->BorderOpacity, 70);
    EXPECT_EQ(drawn->BorderWidth, 3);

    ASSERT_EQ(c.g2D_Draw->Count(), 1);
    EXPECT_EQ(groupPieces(c.g2D_Draw->Item(0)),
              (Pieces{{298, 180, 290, 170}, {290, 170, 300, 160}}));
    auto mirrored = shapeAs<CurveShape>(shapeAs<Group2D>(c.g2D_Draw->Item(0))->Item(0));
    const CurveShape fresh;
    EXPECT_EQ(mirrored->BorderColor, fresh.BorderColor);
    EXPECT_EQ(mirrored->BorderWidth, fresh.BorderWidth);
}

TEST_F(D2ATest, PairedFormsAddOneGroupPerPiece) {
    cnIsotropic& c = withRows(kRows);
    // There is one group for each pair of consecutive rows, holding the piece and its mirror, so
    // three rows give two groups.
    c.DrawD2A_AndMirror(70, Colors::Red, 3);
    ASSERT_EQ(c.g2D_Draw->Count(), 2);
    EXPECT_EQ(groupPieces(c.g2D_Draw->Item(0)),
              (Pieces{{302, 180, 310, 170}, {298, 180, 290, 170}}));
    EXPECT_EQ(groupPieces(c.g2D_Draw->Item(1)),
              (Pieces{{310, 170, 300, 160}, {290, 170, 300, 160}}));

    cnIsotropic& d = withRows(kRows);
    // Reflection negates y: (1.2, 10) becomes (1.2, -10), at pixel y 200 + 20 = 220. The reflected
    // piece is black, at opacity 100 and width 1.
    d.DrawD2A_AndReflection();
    ASSERT_EQ(d.g2D_Draw->Count(), 2);
    EXPECT_EQ(groupPieces(d.g2D_Draw->Item(0)),
              (Pieces{{302, 180, 310, 170}, {302, 220, 310, 230}}));
    auto reflected = shapeAs<CurveShape>(shapeAs<Group2D>(d.g2D_Draw->Item(0))->Item(1));
    EXPECT_EQ(reflected->BorderColor, Colors::Black);
    EXPECT_EQ(reflected->BorderOpacity, 100);
    EXPECT_EQ(reflected->BorderWidth, 1);
}

TEST_F(D2ATest, FilledFormsCloseOneFigure) {
    struct Row {
        const char* what;
        void (cnIsotropic::*draw)();
        std::vector<Point> rows;
        Pieces pieces;
    };
    // With the mirror, the figure runs down the rows, then joins the last row to its mirror, then
    // runs back up the mirrored rows to the first row's mirror. The join here has zero length
    // because x is 0 in the last row. One row gives only the join, from (310, 170) to (290, 170).
    // The outline alone needs two rows to make a piece, yet still adds an empty figure.
    const Row rows[] = {
        {"outline",
         &cnIsotropic::DrawD2A_Opaque,
         kRows,
         {{302, 180, 310, 170}, {310, 170, 300, 160}}},
        {"mirror image",
         &cnIsotropic::DrawD2A_OnlyMirrorOpaque,
         kRows,
         {{298, 180, 290, 170}, {290, 170, 300, 160}}},
        {"outline and mirror image",
         &cnIsotropic::DrawD2A_AndMirrorOpaque,
         kRows,
         {{302, 180, 310, 170},
          {310, 170, 300, 160},
          {300, 160, 300, 160},
          {300, 160, 290, 170},
          {290, 170, 298, 180}}},
        {"two rows, outline and mirror image",
         &cnIsotropic::DrawD2A_AndMirrorOpaque,
         {{1.2, 10}, {5, 15}},
         {{302, 180, 310, 170}, {310, 170, 290, 170}, {290, 170, 298, 180}}},
        {"one row, outline and mirror image",
         &cnIsotropic::DrawD2A_AndMirrorOpaque,
         {{5, 15}},
         {{310, 170, 290, 170}}},
        {"one row, outline", &cnIsotropic::DrawD2A_Opaque, {{5, 15}}, {}},
        {"no row, outline", &cnIsotropic::DrawD2A_Opaque, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        cnIsotropic& c = withRows(r.rows);
        (c.*r.draw)();
        ASSERT_EQ(c.g2D_Draw->Count(), 1);
        const Object2DPtr figure = c.g2D_Draw->Item(0);
        EXPECT_EQ(figurePieces(figure), r.pieces);
        // Every opaque form uses the same style whatever the rows: border opacity 100, black,
        // width 1, and fill opacity 100, white.
        expectStyle(*figure, 100, Colors::Black, 1, 100, Colors::White);
    }
}

TEST_F(D2ATest, AnEmptyArrayDrawsNoPiece) {
    cnIsotropic& c = withRows({});
    c.DrawD2A(70, Colors::Red, 3);
    c.DrawD2A_OnlyMirror();
    c.DrawD2A_AndMirror(70, Colors::Red, 3);
    c.DrawD2A_AndReflection();
    // DrawD2A and DrawD2A_OnlyMirror each still add an empty group, while DrawD2A_AndMirror and
    // DrawD2A_AndReflection add nothing.
    EXPECT_EQ(c.g2D_CurveLines1->Count(), 1);
    EXPECT_EQ(groupPieces(c.g2D_CurveLines1->Item(0)), Pieces{});
    ASSERT_EQ(c.g2D_Draw->Count(), 1);
    EXPECT_EQ(groupPieces(c.g2D_Draw->Item(0)), Pieces{});
    // The outline with its mirror image has nothing to close: nothing, and nothing raised.
    c.DrawD2A_AndMirrorOpaque();
    EXPECT_EQ(c.g2D_Draw->Count(), 1);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(D2ATest, AMissingOrUnevenArrayIsReportedOnceAndDrawsNothing) {
    cnIsotropic& c = withRows(kRows);
    c.D2A = nullptr;
    // A null array is caught and reported once under the method's name.
    c.DrawD2A_AndMirrorOpaque();
    EXPECT_TRUE(
        reportedOnce("cnIsotropic.DrawD2A_AndMirrorOpaque\n\nCUSTOM CONTROL: "
                     "cnIsotropic\nMETHOD NAME: DrawD2A_AndMirrorOpaque"));

    // A second column shorter than the first: one report for the array, not one per row.
    for (void (cnIsotropic::*draw)() :
         {&cnIsotropic::DrawD2A_OnlyMirror, &cnIsotropic::DrawD2A_AndReflection,
          &cnIsotropic::DrawD2A_Opaque}) {
        svc().errorReports.clear();
        cnIsotropic& d = withRows({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
        // ar2 is cut to one element while the first column keeps four.
        d.D2A->ar2.resize(1);
        (d.*draw)();
        EXPECT_EQ(svc().errorReports.size(), 1u);
        EXPECT_EQ(d.g2D_Draw->Count(), 0);
    }
    // DrawD2A_Opaque is the last form tried, so its report is the one checked here.
    EXPECT_NE(svc().errorReports[0].find("CUSTOM CONTROL: cnIsotropic\nMETHOD NAME: "
                                         "DrawD2A_Opaque"),
              std::string::npos);
}

TEST_F(D2ATest, TheOnlyMirrorFormReportsAsAClassMethod) {
    cnIsotropic& c = withRows(kRows);
    c.D2A = nullptr;
    // This form reports with a CLASS and METHOD header instead of the CUSTOM CONTROL header the
    // other forms use.
    c.DrawD2A_OnlyMirror();
    EXPECT_TRUE(reportedOnce(
        "cnIsotropic.DrawD2A_OnlyMirror\n\nCLASS: cnIsotropic\nMETHOD: DrawD2A_OnlyMirror"));
}

TEST_F(D2ATest, TheFilledHullHidesWhatLiesInsideIt) {
    // A half section: keel at (0, -20), chine (30, -10), sheer (40, 20); mirrored it is a
    // closed hull outline from x = -40 to 40.
    cnIsotropic& c = withRows({{0, -20}, {30, -10}, {40, 20}});
    // A green block sits under the hull in the fade layer, so the test can see which pixels the
    // white fill covers.
    c.g2D_FadeShapes->Add(block(300, 200, 300, Colors::Green));
    c.DrawD2A_AndMirrorOpaque();
    const QImage image = rendered(c);
    // Inside, on both sides of the centreline: white over the green.
    for (QPoint p : {QPoint(300, 200), QPoint(250, 180), QPoint(350, 180), QPoint(300, 230)}) {
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
    }
    // Outside: the green shows.
    for (QPoint p : {QPoint(300, 250), QPoint(200, 200), QPoint(400, 200), QPoint(230, 230)}) {
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::green)) << p.x() << "," << p.y();
    }
    // On the keel line: the black border, smoothed over the pixel row.
    EXPECT_LT(image.pixelColor(300, 240).lightness(), 128);
}

}  // namespace
