/*
 * Paints single area shapes into a ShapeImage, namely rectangles, ovals, arcs, rounded rectangles
 * and pixmaps, and checks pixels and the bounding box of inked pixels. Shapes are placed by their
 * centre, with Width and Height as full extents. Rotation is in radians and turns clockwise on
 * screen about the centre, and Scale grows the shape about the centre. Opacities are percentages
 * clamped to 0..100, and a border with no width or no opacity is not drawn. Contains answers point
 * tests with the same placement, rotation and scale as painting.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/ShapeImage.h"
#include "platform/core/Exceptions.h"
#include "platform/core/shapes/Shapes.h"

namespace {

// Expected pixel colours; the shapes are given Colors values, which the tests expect to paint as
// these.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// A 40 × 20 blue rectangle without border centred on (100, 100).
template <class Kind>
std::shared_ptr<Kind> filledBlue() {
    auto s = std::make_shared<Kind>();
    s->X = 100;
    s->Y = 100;
    s->Width = 40;
    s->Height = 20;
    s->FillColor = Colors::Blue;
    // With no border only the fill shows, so the inked box is exactly the shape's extent.
    s->BorderOpacity = 0;
    return s;
}

TEST(RectShape, IsPlacedByItsCentre) {
    ShapeImage img;
    img.paint(*filledBlue<RectShape>());
    EXPECT_EQ(img.at(100, 100), kBlue);
    // Centre (100, 100) minus half the size (20, 10) gives the top left (80, 90) of a 40 by 20
    // box.
    EXPECT_EQ(img.inked(), QRect(80, 90, 40, 20));
}

TEST(RectShape, NegativeSizesDrawTheSameRectangle) {
    auto rect = filledBlue<RectShape>();
    // Negative sizes are taken by their magnitude, so the same 80, 90, 40, 20 box is expected.
    rect->Width = -40;
    rect->Height = -20;
    ShapeImage img;
    img.paint(*rect);
    EXPECT_EQ(img.inked(), QRect(80, 90, 40, 20));
}

TEST(RectShape, BorderIsDrawnInItsColourAroundTheFill) {
    auto rect = filledBlue<RectShape>();
    rect->BorderOpacity = 100;
    rect->BorderColor = Colors::Red;
    // The border is laid over the fill's outline, and the fill stays underneath, so the centre is
    // still blue.
    rect->BorderWidth = 4;
    ShapeImage img;
    img.paint(*rect);
    EXPECT_EQ(img.at(80, 100), kRed);   // left edge
    EXPECT_EQ(img.at(100, 110), kRed);  // bottom edge
    EXPECT_EQ(img.at(100, 100), kBlue);
}

TEST(RectShape, NoWidthOrNoOpacityMeansNoBorder) {
    // The fill is hidden, so any ink would come from the border; width 0 and a negative width both
    // leave the image blank.
    for (double width : {0.0, -1.0}) {
        auto rect = filledBlue<RectShape>();
        rect->FillOpacity = 0;
        rect->BorderOpacity = 100;
        rect->BorderWidth = width;
        ShapeImage img;
        img.paint(*rect);
        EXPECT_TRUE(img.inked().isEmpty()) << width;
    }
}

TEST(RectShape, OpacityZeroLeavesTheBackground) {
    auto rect = filledBlue<RectShape>();
    rect->FillOpacity = 0;
    ShapeImage img;
    img.paint(*rect);
    EXPECT_TRUE(img.inked().isEmpty());
}

TEST(RectShape, OpacityBlendsWithTheBackgroundAndIsClamped) {
    struct Case {
        double opacity;
        int red;  // of blue over white
    };
    // 50 mixes blue over white to a red of about 127, and 100 gives pure blue. 250 is clamped to
    // 100, and -5 to 0, which leaves white. Blue stays 255 in every case because blue and white
    // both have it full.
    for (auto c : {Case{50, 127}, Case{100, 0}, Case{250, 0}, Case{-5, 255}}) {
        auto rect = filledBlue<RectShape>();
        rect->FillOpacity = c.opacity;
        ShapeImage img;
        img.paint(*rect);
        EXPECT_NEAR(img.at(100, 100).red(), c.red, 1) << c.opacity;
        EXPECT_EQ(img.at(100, 100).blue(), 255) << c.opacity;
    }
}

TEST(RectShape, TheColoursOwnTransparencyCounts) {
    auto rect = filledBlue<RectShape>();
    rect->FillColor = Color(0, 0, 255, 255);  // fully clear blue
    ShapeImage img;
    img.paint(*rect);
    // FillOpacity is still the value filledBlue left, yet the colour's own transparency is enough
    // to paint nothing.
    EXPECT_TRUE(img.inked().isEmpty());
}

TEST(RectShape, RotationTurnsClockwiseAboutTheCentre) {
    auto rect = filledBlue<RectShape>();
    // A quarter turn swaps the extents: (100, 115) lies 15 below the centre, inside the new
    // 40-high span, and (115, 100) lies outside the new 20-wide span.
    rect->Rotation = std::numbers::pi / 2;
    ShapeImage img;
    img.paint(*rect);
    // The 40 wide, 20 high rectangle now stands 20 wide and 40 high.
    EXPECT_EQ(img.at(100, 115), kBlue);
    EXPECT_TRUE(img.isWhite(115, 100));
    // The inked box keeps its centre at (100, 100) because the turn is about the centre.
    EXPECT_EQ(img.inked().center(), QRect(90, 80, 20, 40).center());
}

TEST(RectShape, ScaleGrowsAboutTheCentre) {
    auto rect = filledBlue<RectShape>();
    // Scale 2 doubles both extents to 80 by 40 about (100, 100), which gives the box (60, 80, 80,
    // 40); x = 135 lies inside it but outside the unscaled shape.
    rect->Scale = 2;
    ShapeImage img;
    img.paint(*rect);
    EXPECT_EQ(img.at(135, 100), kBlue);
    EXPECT_EQ(img.inked(), QRect(60, 80, 80, 40));
}

TEST(RectShape, UndrawablePositionsPaintNothing) {
    auto rect = filledBlue<RectShape>();
    // A NaN coordinate paints nothing, and the point test fails even at the nominal centre.
    rect->X = std::numeric_limits<double>::quiet_NaN();
    ShapeImage img;
    img.paint(*rect);
    EXPECT_TRUE(img.inked().isEmpty());
    EXPECT_FALSE(rect->Contains(100, 100));
}

TEST(Contains, RectanglesAndOvalsAnswerForPoints) {
    auto rect = filledBlue<RectShape>();
    auto oval = filledBlue<OvalShape>();
    struct Case {
        double x, y;
        bool inRect, inOval;
    };
    // The ellipse inside the 40 by 20 box has semi-axes 20 and 10. For (118, 108), (18/20)^2 +
    // (8/10)^2 = 0.81 + 0.64 = 1.45 > 1, so the point is outside the oval but inside the box.
    // (120, 100) lies on the edge and counts as inside both.
    const Case cases[] = {
        {100, 100, true, true},    // centre
        {120, 100, true, true},    // right end, on the edge
        {80, 90, true, false},     // corner of the box, outside the ellipse
        {121, 100, false, false},  // just outside
        {118, 108, true, false},   // inside the box, outside the ellipse
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rect->Contains(c.x, c.y), c.inRect) << c.x << "," << c.y;
        EXPECT_EQ(oval->Contains(c.x, c.y), c.inOval) << c.x << "," << c.y;
    }
}

TEST(Contains, FollowsRotationAndScale) {
    auto rect = filledBlue<RectShape>();
    rect->Rotation = std::numbers::pi / 2;
    // After a quarter turn the shape spans y 80..120 and x 90..110, so (100, 118) is in and (118,
    // 100) is out. Scale 0 collapses it, so even the centre is out.
    EXPECT_TRUE(rect->Contains(100, 118));
    EXPECT_FALSE(rect->Contains(118, 100));
    rect->Rotation = 0;
    rect->Scale = 0;
    EXPECT_FALSE(rect->Contains(100, 100));
}

TEST(OvalShape, FillsTheEllipseNotTheBoxCorners) {
    ShapeImage img;
    img.paint(*filledBlue<OvalShape>());
    EXPECT_EQ(img.at(100, 100), kBlue);
    // (82, 100) is 2 pixels in from the ellipse's left end, while (81, 91) and (118, 108) sit in
    // box corners outside it.
    EXPECT_EQ(img.at(82, 100), kBlue);
    EXPECT_TRUE(img.isWhite(81, 91));
    EXPECT_TRUE(img.isWhite(118, 108));
}

TEST(ArcShape, StartZeroAndHalfTurnIsTheLowerHalf) {
    auto arc = filledBlue<ArcShape>();
    arc->Width = 40;
    arc->Height = 40;
    arc->StartAngle = 0;
    // Pi to 14 decimals, a half turn.
    arc->ArcAngle = 3.14159265358979;
    ShapeImage img;
    img.paint(*arc);
    // Angle 0 is the right end and angles grow clockwise on screen, so half a turn from 0 covers
    // the lower half.
    EXPECT_EQ(img.at(100, 110), kBlue);
    EXPECT_TRUE(img.isWhite(100, 90));
}

TEST(ArcShape, AnglesRunClockwiseOnScreen) {
    auto arc = filledBlue<ArcShape>();
    arc->Width = 40;
    arc->Height = 40;
    arc->StartAngle = std::numbers::pi / 2;  // straight down
    arc->ArcAngle = std::numbers::pi / 2;    // on to the left end
    ShapeImage img;
    img.paint(*arc);
    // Only the quarter from straight down to the left end is filled, and the other three quarters'
    // sample points stay white.
    EXPECT_EQ(img.at(90, 110), kBlue);  // lower left quarter
    EXPECT_TRUE(img.isWhite(110, 110));
    EXPECT_TRUE(img.isWhite(90, 90));
    EXPECT_TRUE(img.isWhite(110, 90));
}

TEST(ArcShape, BorderFollowsOnlyTheArc) {
    auto arc = filledBlue<ArcShape>();
    arc->Width = 40;
    arc->Height = 40;
    arc->ArcAngle = std::numbers::pi;
    arc->FillOpacity = 0;
    // The fill is off, so every red pixel is border; the half turn from 0 runs through the lowest
    // point of the radius-20 circle, (100, 120).
    arc->BorderOpacity = 100;
    arc->BorderColor = Colors::Red;
    arc->BorderWidth = 3;
    ShapeImage img;
    img.paint(*arc);
    EXPECT_EQ(img.at(100, 120), kRed);   // bottom of the circle
    EXPECT_TRUE(img.isWhite(100, 80));   // top: not on the arc
    EXPECT_TRUE(img.isWhite(100, 100));  // centre: no radius is drawn
}

TEST(RoundRectShape, RoundsTheCornersOnly) {
    auto rect = filledBlue<RoundRectShape>();
    rect->CornerWidth = 16;
    rect->CornerHeight = 16;
    ShapeImage img;
    // Rounding removes only corner pixels, so the inked box matches the plain rectangle's.
    img.paint(*rect);
    EXPECT_EQ(img.at(100, 100), kBlue);
    EXPECT_EQ(img.at(80, 100), kBlue);  // middle of the left edge
    EXPECT_TRUE(img.isWhite(80, 90));   // the corner is cut
    EXPECT_EQ(img.inked(), QRect(80, 90, 40, 20));
}

TEST(PixmapShape, DrawsTheImageCentredAtItsSize) {
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::green);
    picture.setPixelColor(0, 1, Qt::blue);
    picture.setPixelColor(1, 1, Qt::black);
    // Built from an image, the shape takes the image's 2 by 2 size as its Width and source size.
    // Setting 40 by 40 stretches each source pixel to a 20 by 20 block around (100, 100).
    auto pixmap = std::make_shared<PixmapShape>(picture);
    EXPECT_EQ(pixmap->Width, 2);
    EXPECT_EQ(pixmap->SourceWidth, 2);
    pixmap->X = 100;
    pixmap->Y = 100;
    pixmap->Width = 40;
    pixmap->Height = 40;
    ShapeImage img;
    img.paint(*pixmap);
    EXPECT_EQ(img.at(90, 90), QColor(Qt::red));
    EXPECT_EQ(img.at(110, 90), QColor(Qt::green));
    EXPECT_EQ(img.at(90, 110), QColor(Qt::blue));
    EXPECT_EQ(img.at(110, 110), QColor(Qt::black));
    EXPECT_EQ(img.inked(), QRect(80, 80, 40, 40));

    // The source rectangle picks the part shown.
    pixmap->SourceLeft = 1;
    pixmap->SourceTop = 1;
    pixmap->SourceWidth = 1;
    pixmap->SourceHeight = 1;
    // With only source pixel (1, 1) selected, that one black pixel is stretched over the whole 40
    // by 40 area.
    ShapeImage part;
    part.paint(*pixmap);
    EXPECT_EQ(part.at(90, 90), QColor(Qt::black));
    EXPECT_EQ(part.at(110, 110), QColor(Qt::black));
}

TEST(PixmapShape, WithoutAnImageDrawsNothing) {
    // Default-constructed with no image, so setting a size alone still paints nothing.
    PixmapShape pixmap;
    pixmap.Width = 20;
    pixmap.Height = 20;
    ShapeImage img;
    img.paint(pixmap);
    EXPECT_TRUE(img.inked().isEmpty());
}

}  // namespace
