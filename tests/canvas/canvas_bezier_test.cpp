/*
 * Tests the canvas's cubic Bézier support. BezSeg holds shared pointers to four world points and
 * their four pixel copies, and can dump them as text. AddBezSeg_LUC appends a curve for a record
 * to the line under construction, and UpdateBezSegPix refreshes the pixel copies of every record
 * in aBS. BezierCurveShapeCubic and CurveShapeCubicBezier write geometry into a curve the caller
 * owns. Pixels follow the fixture's mapping, zero + Round(scale × world) with y turned over. A
 * missing record or point gives one error report and no output.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"

namespace {

class BezierTest : public CanvasTest {
  protected:
    // Writes through the pointers the record already holds, so its pixel copies stay its own,
    // separate points.
    static std::shared_ptr<BezSeg> segment(Point node1, Point node2, Point cp1, Point cp2) {
        auto s = std::make_shared<BezSeg>();
        *s->node1 = node1;
        *s->node2 = node2;
        *s->cp1 = cp1;
        *s->cp2 = cp2;
        return s;
    }

    // The control points of a curve where it draws them: offsets from its start.
    static Point control(const CurveShape& c, int64_t i) {
        // A curve keeps its control points as offsets from its start, so adding X and Y gives the
        // absolute pixel.
        return {c.X + c.ControlX(i), c.Y + c.ControlY(i)};
    }
};

TEST(BezSegRecord, ANewRecordDumpsEightZeroPointsAlphabetically) {
    BezSeg s;
    // Eight points sorted by name, each "name:XY\tX\tY", joined by newlines: 7 newlines and 2 tabs
    // per point, 16 in all.
    EXPECT_EQ(s.DebugProperties(),
              "cp1:XY\t0\t0\ncp1Pix:XY\t0\t0\ncp2:XY\t0\t0\ncp2Pix:XY\t0\t0\nnode1:XY\t0\t0\n"
              "node1Pix:XY\t0\t0\nnode2:XY\t0\t0\nnode2Pix:XY\t0\t0");
    *s.node1 = {1.5, -2};
    *s.cp2Pix = {310, 254};
    const std::string text = s.DebugProperties();
    EXPECT_NE(text.find("\nnode1:XY\t1.5\t-2\n"), std::string::npos);
    EXPECT_NE(text.find("\ncp2Pix:XY\t310\t254\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 16);
}

TEST(BezSegRecord, RecordsShareThePointsTheyAreGiven) {
    BezSeg a, b;
    // Copying the pointer shares the point, so a change through a shows in b; the other points
    // stay separate.
    b.node1 = a.node1;
    a.node1->X = 42;
    EXPECT_EQ(b.node1->X, 42);
    EXPECT_NE(a.node2, b.node2);
}

class BezSegDumpTest : public CanvasTest {};

TEST_F(BezSegDumpTest, AMissingPointGivesAnEmptyDumpAndOneReport) {
    BezSeg s;
    s.cp2 = nullptr;
    // The missing cp2 makes the whole dump empty, not a partial one.
    EXPECT_EQ(s.DebugProperties(), "");
    EXPECT_TRUE(reportedOnce("BezSeg.DebugProperties\n\nCLASS: BezSeg\nMETHOD: DebugProperties"));
}

TEST_F(BezierTest, ASegmentJoinsTheLineAsACubicThroughItsControlPoints) {
    // Zero (100, 200) and scale 3: node2 (10, 0) goes to (130, 200), and cp1 (2, 5) goes to (106,
    // 200 − 15 = 185).
    cnIsotropic& c = mappedCanvas(620, 509, 100, 200, 3);
    auto s = segment({0, 0}, {10, 0}, {2, 5}, {8, 5});
    c.AddBezSeg_LUC(s, 70, Colors::Red, 2);
    // Each call appends, so adding the same record twice gives two curves.
    c.AddBezSeg_LUC(s, 70, Colors::Red, 2);
    ASSERT_EQ(c.lineUnderConstruction->Count(), 2);
    auto curve = shapeAs<CurveShape>(c.lineUnderConstruction->Item(0));
    EXPECT_EQ(curve->Order, 2);
    EXPECT_EQ(curve->X, 100);
    EXPECT_EQ(curve->Y, 200);
    EXPECT_EQ(curve->X2, 130);
    EXPECT_EQ(curve->Y2, 200);
    EXPECT_EQ(control(*curve, 0), (Point{106, 185}));
    EXPECT_EQ(control(*curve, 1), (Point{124, 185}));
    EXPECT_EQ(curve->BorderColor, Colors::Red);
    EXPECT_EQ(curve->BorderOpacity, 70);
    EXPECT_EQ(curve->BorderWidth, 2);
    EXPECT_EQ(curve->FillOpacity, CurveShape().FillOpacity);
    // The record's pixel copies and aBS are not touched.
    EXPECT_EQ(*s->node2Pix, (Point{0, 0}));
    EXPECT_TRUE(c.aBS.empty());
    EXPECT_EQ(c.g2D_BezSeg->Count(), 0);
}

TEST_F(BezierTest, RefreshedPixelCopiesMatchTheDrawnCurve) {
    // Scale 2.5 makes fractional products, so this checks that the refresh and the drawn curve
    // round alike through xPixelFromX and yPixelFromY.
    cnIsotropic& c = mappedCanvas(620, 509, 310, 254, 2.5);
    c.aBS = {segment({0, 0}, {10, 3}, {2, 5}, {8, -5}),
             segment({-1.3, 7.7}, {4.1, -2.2}, {0.2, 0.2}, {9, 9})};
    // Kept to prove the refresh writes into the existing point object rather than replacing it.
    const auto heldPixel = c.aBS[1]->cp1Pix;
    c.UpdateBezSegPix();
    for (const auto& s : c.aBS) {
        for (auto [world, pixel] : {std::pair{s->node1, s->node1Pix},
                                    {s->node2, s->node2Pix},
                                    {s->cp1, s->cp1Pix},
                                    {s->cp2, s->cp2Pix}}) {
            EXPECT_EQ(pixel->X, c.xPixelFromX(world->X));
            EXPECT_EQ(pixel->Y, c.yPixelFromY(world->Y));
        }
        c.AddBezSeg_LUC(s, 100, Colors::Black, 1);
        auto curve = shapeAs<CurveShape>(
            c.lineUnderConstruction->Item(c.lineUnderConstruction->Count() - 1));
        EXPECT_EQ((Point{curve->X, curve->Y}), *s->node1Pix);
        EXPECT_EQ((Point{curve->X2, curve->Y2}), *s->node2Pix);
        EXPECT_EQ(control(*curve, 0), *s->cp1Pix);
        EXPECT_EQ(control(*curve, 1), *s->cp2Pix);
    }
    // Written into the points already held; a higher world point is a smaller row.
    EXPECT_EQ(c.aBS[1]->cp1Pix, heldPixel);
    // World y 7.7 is above −2.2, and turning y over makes it the smaller row.
    EXPECT_LT(c.aBS[1]->node1Pix->Y, c.aBS[1]->node2Pix->Y);
}

TEST_F(BezierTest, WithoutAMappingEveryPixelCopyIsTheOrigin) {
    cnIsotropic& c = opened();
    c.aBS = {segment({5, 5}, {10, 3}, {2, 5}, {8, -5})};
    // With no mapping set, every copy comes out as the origin; an empty aBS is no error.
    c.UpdateBezSegPix();
    EXPECT_EQ(*c.aBS[0]->node1Pix, (Point{0, 0}));
    EXPECT_EQ(*c.aBS[0]->cp2Pix, (Point{0, 0}));
    c.aBS.clear();
    c.UpdateBezSegPix();
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(BezierTest, ARefreshStopsAtAMissingRecord) {
    cnIsotropic& c = mappedCanvas(200, 100, 10, 10, 1);
    c.aBS = {segment({1, 1}, {2, 2}, {3, 3}, {4, 4}), nullptr,
             segment({1, 1}, {2, 2}, {3, 3}, {4, 4})};
    c.UpdateBezSegPix();
    // Zero 10 and scale 1: cp2 (4, 4) becomes (14, 10 − 4 = 6). The refresh reports at the null
    // entry and stops, so the third record keeps (0, 0).
    EXPECT_EQ(*c.aBS[0]->cp2Pix, (Point{14, 6}));
    EXPECT_EQ(*c.aBS[2]->node1Pix, (Point{0, 0}));
    EXPECT_TRUE(
        reportedOnce("cnIsotropic.UpdateBezSegPix\n\nCLASS: cnIsotropic\nMETHOD: UpdateBezSegPix"));
}

TEST_F(BezierTest, AMissingRecordOrPointAddsNothing) {
    cnIsotropic& c = opened();
    auto s = segment({1, 1}, {2, 2}, {3, 3}, {4, 4});
    s->cp1 = nullptr;
    // The missing cp1 and the null record each give one report and add no curve.
    c.AddBezSeg_LUC(s, 100, Colors::Black, 1);
    c.AddBezSeg_LUC(nullptr, 100, Colors::Black, 1);
    EXPECT_EQ(c.lineUnderConstruction->Count(), 0);
    EXPECT_EQ(svc().errorReports.size(), 2u);
}

TEST_F(BezierTest, CubicCurveShapesAreWrittenInPlaceWithOffsetsFromTheStart) {
    struct Row {
        const char* what;
        int64_t xZero, yZero;
        double scale;
        Point node1, node2, cp1, cp2;
        Point start, end, offset0, offset1;
    };
    // In the second row, scale 0.4 rounds node1 x to 0, node2 to 2, cp1 to Round(0.8) = 1 and cp2
    // to 0, giving offsets 1 and 0; offsets taken before rounding would give 0.4 − 0.4 = 0 for
    // cp1. With scale 0, every point lands on the zero pixel.
    const Row rows[] = {
        {"worked example",
         100,
         200,
         3,
         {0, 0},
         {10, 0},
         {2, 5},
         {8, 5},
         {100, 200},
         {130, 200},
         {6, -15},
         {24, -15}},
        {"rounded before the offsets",
         0,
         0,
         0.4,
         {1, 0},
         {5, 0},
         {2, 0},
         {1, 0},
         {0, 0},
         {2, 0},
         {1, 0},
         {0, 0}},
        {"control on the end node",
         100,
         200,
         3,
         {0, 0},
         {10, 0},
         {0, 0},
         {10, 0},
         {100, 200},
         {130, 200},
         {0, 0},
         {30, 0}},
        {"no mapping",
         40,
         60,
         0,
         {3, 4},
         {10, 0},
         {2, 5},
         {8, 5},
         {40, 60},
         {40, 60},
         {0, 0},
         {0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        cnIsotropic& c = mappedCanvas(620, 509, r.xZero, r.yZero, r.scale);
        auto curve = std::make_shared<CurveShape>();
        curve->BorderColor = Colors::Red;
        curve->BorderWidth = 3;
        // Only geometry is written; the caller's red border of width 3 stays.
        c.BezierCurveShapeCubic(curve, r.node1, r.node2, r.cp1, r.cp2);
        EXPECT_EQ(curve->Order, 2);
        EXPECT_EQ((Point{curve->X, curve->Y}), r.start);
        EXPECT_EQ((Point{curve->X2, curve->Y2}), r.end);
        EXPECT_EQ((Point{curve->ControlX(0), curve->ControlY(0)}), r.offset0);
        EXPECT_EQ((Point{curve->ControlX(1), curve->ControlY(1)}), r.offset1);
        EXPECT_EQ(curve->BorderColor, Colors::Red);
        EXPECT_EQ(curve->BorderWidth, 3);

        // Also sets a fixed style: a green border at 80 opacity and width 1, and a black fill at 0
        // opacity. Neither call places the curve on the canvas.
        c.CurveShapeCubicBezier(curve, r.node1, r.node2, r.cp1, r.cp2);
        EXPECT_EQ(curve->BorderColor, Colors::Green);
        EXPECT_EQ(curve->BorderOpacity, 80);
        EXPECT_EQ(curve->BorderWidth, 1);
        EXPECT_EQ(curve->FillColor, Colors::Black);
        EXPECT_EQ(curve->FillOpacity, 0);
        EXPECT_EQ(c.lineUnderConstruction->Count(), 0);
        EXPECT_EQ(c.g2D_Draw->Count(), 0);
        EXPECT_EQ(c.dObject2D->Count(), 0u);
    }
}

TEST_F(BezierTest, ASecondWriteReplacesTheWholeGeometry) {
    cnIsotropic& c = mappedCanvas(200, 100, 0, 0, 1);
    auto curve = std::make_shared<CurveShape>();
    c.BezierCurveShapeCubic(curve, {1, 1}, {9, 9}, {2, 2}, {3, 3});
    // The second write leaves nothing of the first: the controls at 5 and 6 become offsets 0 and 1
    // from the new start, 5.
    c.BezierCurveShapeCubic(curve, {5, 0}, {6, 0}, {5, 0}, {6, 0});
    EXPECT_EQ(curve->X, 5);
    EXPECT_EQ(curve->X2, 6);
    EXPECT_EQ(curve->ControlX(0), 0);
    EXPECT_EQ(curve->ControlX(1), 1);

    // A null curve gives one report, under the custom-control location headings.
    c.CurveShapeCubicBezier(nullptr, {1, 1}, {9, 9}, {2, 2}, {3, 3});
    EXPECT_TRUE(
        reportedOnce("cnIsotropic.CurveShapeCubicBezier\n\nCUSTOM CONTROL NAME: "
                     "cnIsotropic\nMETHOD NAME: CurveShapeCubicBezier"));
}

TEST_F(BezierTest, TheDrawnCurveBendsTowardItsControlPoints) {
    // Zero (20, 80) and scale 2 put the nodes at pixels (20, 80) and (180, 80). The middle's x is
    // (0 + 3·0 + 3·80 + 80) / 8 = 40 world, which is pixel 100.
    cnIsotropic& c = mappedCanvas(200, 100, 20, 80, 2);
    // From (0, 0) to (80, 0) with both control points 40 units up: the curve's middle lies
    // three quarters of that, 30 units, up: pixel (100, 80 - 60); its chord is not filled.
    c.AddBezSeg_LUC(segment({0, 0}, {80, 0}, {0, 40}, {80, 40}), 100, Colors::Red, 3);
    // The line under construction goes through LineUnderConstructAdd before it is drawn.
    c.LineUnderConstructAdd(1);
    const QImage image = rendered(c);
    EXPECT_EQ(image.pixelColor(100, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 79), QColor(Qt::white));
    // Row 14 lies above a 3-wide stroke centred on row 20, so it stays white.
    EXPECT_EQ(image.pixelColor(100, 14), QColor(Qt::white));
}

}  // namespace
