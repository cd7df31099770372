/*
 * Tests the cnIsotropic methods that add oval, rectangle, arc and water-band shapes. Most tests
 * open a canvas whose mapping turns world coordinates into pixels, call one drawing method, then
 * check the shape that lands on a layer: its kind, its pixel centre and size, and the style copied
 * from the arguments. Other tests cover a canvas with no mapping and one whose drawing layer has
 * been removed. The last test renders the canvas and checks which pixels each shape actually
 * covers.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"

namespace {

const Color kBorder = Colors::Blue;
const Color kFill = Colors::Red;

class OvalsTest : public CanvasTest {
  protected:
    // The mapping of the worked examples: 2 pixels per world unit, origin at (100, 200).
    cnIsotropic& mapped() { return mappedCanvas(620, 509, 100, 200, 2); }
};

// Expected pixel placement of a shape: X and Y hold its centre, Width and Height its size.
struct Placed {
    double x, y, width, height;
};

// The placement is read through RectShape, so the oval, arc and rectangle kinds checked here all
// expose these four fields.
void expectPlaced(const Object2DPtr& shape, const Placed& p) {
    auto r = shapeAs<RectShape>(shape);
    EXPECT_EQ(r->X, p.x);
    EXPECT_EQ(r->Y, p.y);
    EXPECT_EQ(r->Width, p.width);
    EXPECT_EQ(r->Height, p.height);
}

TEST_F(OvalsTest, ShapesArePlacedAndSizedFromTheMapping) {
    struct Row {
        const char* what;
        std::function<void(cnIsotropic&)> draw;
        std::string_view kind;
        Placed placed;
    };
    const Row rows[] = {
        {"circle by its centre",
         [](cnIsotropic& c) {
             // World (10, 10) maps to pixel (100 + 2 × 10, 200 − 2 × 10) = (120, 180), and radius
             // 5 becomes a 20-pixel diameter.
             c.DrawCircleCenterRadius(10, 10, 5, false, 90, kBorder, 2, 40, kFill);
         },
         "OvalShape",
         {120, 180, 20, 20}},
        {"circle by its lower-right corner",
         [](cnIsotropic& c) {
             // As a lower-right corner, (10, 10) puts the centre one radius left and up, at world
             // (5, 15), which maps to pixel (110, 170).
             c.DrawCircleCenterRadius(10, 10, 5, true, 90, kBorder, 2, 40, kFill);
         },
         "OvalShape",
         {110, 170, 20, 20}},
        {"square by its lower-right corner",
         [](cnIsotropic& c) { c.DrawSquareCenterSide(10, 10, 5, true, 90, kBorder, 2, 40, kFill); },
         "RectShape",
         {115, 175, 10, 10}},
        {"square by its centre",
         [](cnIsotropic& c) {
             // Side 5 becomes 10 pixels about the same centre pixel (120, 180); as a corner it
             // would shift half a side, to (115, 175).
             c.DrawSquareCenterSide(10, 10, 5, false, 90, kBorder, 2, 40, kFill);
         },
         "RectShape",
         {120, 180, 10, 10}},
        {"rectangle with a rounded height",
         [](cnIsotropic& c) {
             // Width 3 and height 1.3 world units become 6 and 2.6 pixels, and the height is
             // rounded to 3.
             c.DrawRectangleCenterWthHt(0, 0, 3, 1.3, false, 90, kBorder, 2, 40, kFill);
         },
         "RectShape",
         {100, 200, 6, 3}},
        {"rectangle by its lower-right corner",
         [](cnIsotropic& c) {
             // Corner (10, 10) with width 6 and height 4 puts the centre half of each back, at
             // world (7, 12), pixel (114, 176).
             c.DrawRectangleCenterWthHt(10, 10, 6, 4, true, 90, kBorder, 2, 40, kFill);
         },
         "RectShape",
         {114, 176, 12, 8}},
        {"lower half circle keeps a fractional size",
         [](cnIsotropic& c) {
             // Centre (1, −1) maps to (102, 202), and the diameter 2 × 1.3 × 2 = 5.2 is kept
             // unrounded, unlike the rectangle's height.
             c.DrawDownHemiCircleCenterRadius(1, -1, 1.3, 90, kBorder, 2, 40, kFill);
         },
         "ArcShape",
         {102, 202, 5.2, 5.2}},
        {"circle sized in pixels",
         [](cnIsotropic& c) { c.DrawCirclePixelAtLocation(1, 1, 2.3, 90, kBorder, 2, 40, kFill); },
         "OvalShape",
         {102, 198, 6, 6}},
        {"circle of no pixel radius is one pixel",
         [](cnIsotropic& c) { c.DrawCirclePixelAtLocation(1, 1, 0, 90, kBorder, 2, 40, kFill); },
         "OvalShape",
         {102, 198, 1, 1}},
        {"dot",
         [](cnIsotropic& c) { c.DrawDot(1, 1, 3, 90, kBorder, 2, 40, kFill); },
         "OvalShape",
         {102, 198, 6, 6}},
        {"dot of no radius",
         [](cnIsotropic& c) { c.DrawDot(1, 1, 0, 90, kBorder, 2, 40, kFill); },
         "OvalShape",
         {102, 198, 0, 0}},
    };
    // Pixel-sized circles take their radius in pixels whatever the mapping; the expected sizes fit
    // 2 × radius + 1, rounded (2.3 gives 6, 0 gives 1), while a dot is twice its radius (3 gives
    // 6, 0 gives 0).
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        cnIsotropic& c = mapped();
        r.draw(c);
        // A count of exactly one on each pass requires every row to start from a fresh canvas
        // returned by mapped().
        ASSERT_EQ(c.g2D_Draw->Count(), 1);
        const Object2DPtr shape = c.g2D_Draw->Item(0);
        EXPECT_EQ(shape->typeName(), r.kind);
        expectPlaced(shape, r.placed);
        expectStyle(*shape, 90, kBorder, 2, 40, kFill);
    }
}

TEST_F(OvalsTest, TheLowerHalfCircleRunsHalfAroundFromTheRight) {
    cnIsotropic& c = mapped();
    c.DrawDownHemiCircleCenterRadius(0, 0, 10, 100, kBorder, 1, 100, kFill);
    auto arc = shapeAs<ArcShape>(c.g2D_Draw->Item(0));
    EXPECT_EQ(arc->StartAngle, 0);
    // The arc starts at angle 0 and spans half a turn; the angle is compared exactly against this
    // literal.
    EXPECT_EQ(arc->ArcAngle, 3.14159265358979);
}

TEST_F(OvalsTest, AMirroredCircleLiesAboutTheMirroredCentre) {
    struct Row {
        double xCenter;
        bool isCorner;
        double x1, x2;
    };
    // A corner-placed circle's centre is radius to the left of the corner, and so is its
    // mirror image's centre to the right of the mirrored corner: the pair stays symmetric.
    for (const Row& r : {Row{10, false, 120, 80}, Row{10, true, 110, 90}, Row{0, false, 100, 100},
                         Row{-7.3, true, 75, 125}}) {
        cnIsotropic& c = mapped();
        c.DrawCircleCenterRadiusYM(r.xCenter, 10, 5, r.isCorner, 90, kBorder, 2, 40, kFill);
        ASSERT_EQ(c.g2D_Draw->Count(), 2);
        // Corner circles sit one radius higher: the centre's world y of 15 maps to pixel 170
        // instead of 180.
        const double y = r.isCorner ? 170 : 180;
        expectPlaced(c.g2D_Draw->Item(0), {r.x1, y, 20, 20});
        expectPlaced(c.g2D_Draw->Item(1), {r.x2, y, 20, 20});
        // The pair is symmetric about the pixel column of world x = 0 (100 here); as a corner,
        // −7.3 puts the centre at −12.3, pixel 75.4, placed at 75, and its mirror at 125.
        EXPECT_EQ(r.x1 + r.x2, 2 * c.xZeroPix);
        // The mirrored copy carries the same fill as the first circle.
        EXPECT_EQ(c.g2D_Draw->Item(1)->FillColor, kFill);
    }
}

TEST_F(OvalsTest, CornerRectanglesKeepTheirSignedSize) {
    struct Row {
        double x1, y1, x2, y2;
        Placed placed;
    };
    for (const Row& r : {Row{10.7, 0, 20.2, 0, {15, 0, 9, 0}}, Row{20, 5, 10, 1, {15, 3, -10, -4}},
                         Row{0, 0, 41, 21, {21, 11, 41, 21}}}) {
        cnIsotropic& c = mapped();
        // Corners are given in pixels, not through the mapping, and the shape goes to
        // g2D_Rectangles instead of g2D_Draw.
        c.DrawRectangleCorners(r.x1, r.y1, r.x2, r.y2, 90, kBorder, 2, 40, kFill);
        ASSERT_EQ(c.g2D_Rectangles->Count(), 1);
        EXPECT_EQ(c.g2D_Draw->Count(), 0);
        // Sizes are x2 − x1 and y2 − y1 kept signed: the second row's reversed corners give −10
        // and −4, and the first row's equal y values give a flat rectangle.
        expectPlaced(c.g2D_Rectangles->Item(0), r.placed);
    }
}

TEST_F(OvalsTest, TheWaterBandRunsFromTheWaterlineToTheBottom) {
    struct Row {
        int64_t yZeroPix;
        Placed placed;
    };
    for (const Row& r : {Row{200, {310, 354, 620, 309}}, Row{0, {310, 254, 620, 509}},
                         Row{509, {310, 509, 620, 0}}, Row{600, {310, 554, 620, -91}}}) {
        cnIsotropic& c = mapped();
        // The band's top edge is this waterline row, set directly on the canvas.
        c.yZeroPix = r.yZeroPix;
        c.DrawWaterRect(Colors::Blue, 30);
        auto band = c.g2D_Draw->Item(0);
        // The band spans the full 620-pixel width centred at 310, with height 509 − yZeroPix and
        // centre row (yZeroPix + 509) / 2 with the half dropped: 200 gives 309 and 354, and a
        // waterline of 600, below the canvas, gives −91.
        expectPlaced(band, r.placed);
        EXPECT_EQ(band->FillColor, Colors::Blue);
        EXPECT_EQ(band->FillOpacity, 30);
        // The border keeps a new rectangle's defaults.
        EXPECT_EQ(band->BorderWidth, RectShape().BorderWidth);
    }
}

TEST_F(OvalsTest, WithoutAMappingWorldShapesShrinkOntoTheOrigin) {
    // With no mapping set, world-sized shapes collapse to size 0 at pixel (0, 0), pixel circles
    // and dots keep their pixel sizes, and the water band covers the canvas as for a waterline at
    // row 0.
    cnIsotropic& c = opened(620, 509);
    c.DrawCircleCenterRadius(10, 10, 5, true, 90, kBorder, 2, 40, kFill);
    c.DrawCirclePixelAtLocation(10, 10, 4, 90, kBorder, 2, 40, kFill);
    c.DrawDot(10, 10, 4, 90, kBorder, 2, 40, kFill);
    c.DrawWaterRect(kFill, 100);
    expectPlaced(c.g2D_Draw->Item(0), {0, 0, 0, 0});
    expectPlaced(c.g2D_Draw->Item(1), {0, 0, 9, 9});
    expectPlaced(c.g2D_Draw->Item(2), {0, 0, 8, 8});
    expectPlaced(c.g2D_Draw->Item(3), {310, 254, 620, 509});
}

TEST_F(OvalsTest, AMissingLayerIsReportedWithTheMethodsLabels) {
    struct Row {
        std::function<void(cnIsotropic&)> draw;
        std::string location;
    };
    // The label layout differs by method: the circle methods use CLASS and METHOD, while DrawDot
    // and DrawWaterRect use CUSTOM CONTROL and METHOD NAME.
    const Row rows[] = {
        {[](cnIsotropic& c) { c.DrawCircleCenterRadius(1, 1, 1, false, 1, kBorder, 1, 1, kFill); },
         "cnIsotropic.DrawCircleCenterRadius\n\nCLASS: cnIsotropic\nMETHOD: "
         "DrawCircleCenterRadius"},
        {[](cnIsotropic& c) {
             c.DrawCircleCenterRadiusYM(1, 1, 1, false, 1, kBorder, 1, 1, kFill);
         },
         "cnIsotropic.DrawCircleCenterRadiusYM\n\nCLASS: cnIsotropic\nMETHOD: "
         "DrawCircleCenterRadiusYM"},
        {[](cnIsotropic& c) { c.DrawDot(1, 1, 1, 1, kBorder, 1, 1, kFill); },
         "cnIsotropic.DrawDot\n\nCUSTOM CONTROL: cnIsotropic\nMETHOD NAME: DrawDot"},
        {[](cnIsotropic& c) { c.DrawWaterRect(kFill, 1); },
         "cnIsotropic.DrawWaterRect\n\nCUSTOM CONTROL: cnIsotropic\nMETHOD NAME: DrawWaterRect"},
    };
    for (const Row& r : rows) {
        svc().errorReports.clear();
        cnIsotropic& c = mapped();
        // With the drawing layer removed, each call fails, and the failure is expected as exactly
        // one error report carrying that method's labels.
        c.g2D_Draw = nullptr;
        r.draw(c);
        EXPECT_TRUE(reportedOnce(r.location)) << r.location;
    }
}

TEST_F(OvalsTest, ShapesCoverTheirPixelsAndNoOthers) {
    struct Pixel {
        int x, y;
    };
    struct Row {
        const char* what;
        std::function<void(cnIsotropic&)> draw;
        std::vector<Pixel> inside;
        std::vector<Pixel> outside;
    };
    // Mapping: 2 pixels per world unit, world origin at pixel (100, 50); fills opaque red, no
    // border.
    const Row rows[] = {
        {"circle of radius 10 at (10, 0): pixels 100 .. 140 across row 50",
         [](cnIsotropic& c) {
             // Centre (10, 0) maps to pixel (120, 50) with radius 20, so the edges lie at 100 and
             // 140; (104, 34) is inside the bounding square but outside the circle.
             c.DrawCircleCenterRadius(10, 0, 10, false, 0, kBorder, 0, 100, kFill);
         },
         {{120, 50}, {102, 50}, {138, 50}, {120, 32}, {120, 68}},
         {{97, 50}, {143, 50}, {120, 27}, {120, 73}, {104, 34}}},
        {"mirrored corner circle pair at x 12, radius 5: centres 14 pixels each side",
         [](cnIsotropic& c) {
             // Corner x 12 puts the centre at world 7, pixel 114, and its mirror at 86, each of
             // radius 10 pixels, so pixel 100 between them stays white; corner y 0 lifts both
             // centres to pixel row 40.
             c.DrawCircleCenterRadiusYM(12, 0, 5, true, 0, kBorder, 0, 100, kFill);
         },
         {{114, 40}, {86, 40}, {106, 40}, {94, 40}},
         {{100, 40}, {126, 40}, {74, 40}, {114, 52}}},
        {"square of side 10 by its corner (10, -10): pixels 100 .. 120, rows 50 .. 70",
         [](cnIsotropic& c) {
             // Corner (10, −10) puts the centre at world (5, −5), pixel (110, 60), with a 20-pixel
             // side.
             c.DrawSquareCenterSide(10, -10, 10, true, 0, kBorder, 0, 100, kFill);
         },
         {{101, 51}, {119, 69}, {110, 60}},
         {{98, 60}, {122, 60}, {110, 48}, {110, 72}}},
        {"lower half circle: below its centre only",
         [](cnIsotropic& c) {
             // Radius 20 is 40 pixels about pixel (100, 50); only rows below 50 are filled, so
             // (100, 45), inside the full circle, stays white.
             c.DrawDownHemiCircleCenterRadius(0, 0, 20, 0, kBorder, 0, 100, kFill);
         },
         {{100, 60}, {80, 52}, {120, 52}, {100, 88}},
         {{100, 45}, {80, 40}, {120, 40}, {100, 93}}},
        {"corner rectangle from pixel (20, 10) to (60, 30)",
         [](cnIsotropic& c) { c.DrawRectangleCorners(20, 10, 60, 30, 0, kBorder, 0, 100, kFill); },
         {{21, 11}, {59, 29}, {40, 20}},
         {{18, 20}, {62, 20}, {40, 8}, {40, 32}}},
        {"water band below world y = 0",
         [](cnIsotropic& c) { c.DrawWaterRect(kFill, 100); },
         {{5, 52}, {195, 98}, {100, 75}},
         {{100, 47}, {5, 30}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Every row uses a 200 × 100 canvas in which world y = 0 is pixel row 50, where the water
        // band starts; the corner rectangle's coordinates are read as pixels.
        cnIsotropic& c = mappedCanvas(200, 100, 100, 50, 2);
        r.draw(c);
        const QImage image = rendered(c);
        for (const Pixel& p : r.inside) {
            EXPECT_EQ(image.pixelColor(p.x, p.y), QColor(Qt::red)) << p.x << "," << p.y;
        }
        for (const Pixel& p : r.outside) {
            EXPECT_EQ(image.pixelColor(p.x, p.y), QColor(Qt::white)) << p.x << "," << p.y;
        }
    }
}

}  // namespace
