/*
 * Tests text and background drawing on the canvas. DrawText maps its world position to pixels and
 * adds one text shape to g2D_Draw, carrying the font, alignment and style it was given.
 * DrawTextLeftUpperCorner puts its text at a fixed pixel spot with fixed alignment. The background
 * methods add a canvas-sized rectangle to g2D_Draw, which hides what that layer already held but
 * not later shapes or other layers. A second ColorBackground call recolours its earlier rectangle
 * instead of adding one.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"

namespace {

class TextTest : public CanvasTest {};

TEST_F(TextTest, TextIsPlacedByTheMappingWithItsStyle) {
    cnIsotropic& c = mappedCanvas(620, 509, 310, 254, 2);
    c.DrawText("Station 100", 1.2, 1.3, "DejaVu Sans", 14, 4, 5, 60, Colors::Blue, true, false,
               true);
    ASSERT_EQ(c.g2D_Draw->Count(), 1);
    auto text = shapeAs<TextShape>(c.g2D_Draw->Item(0));
    EXPECT_EQ(text->Text, "Station 100");
    // This uses the same mapping as the segment tests, where (1.2, 1.3) lands on (312, 251).
    EXPECT_EQ(text->X, 312);
    EXPECT_EQ(text->Y, 251);
    EXPECT_EQ(text->HorizontalAlignment, 4);
    EXPECT_EQ(text->VerticalAlignment, 5);
    EXPECT_EQ(text->FontName, "DejaVu Sans");
    EXPECT_EQ(text->FontSize, 14);
    EXPECT_EQ(text->FillOpacity, 60);
    EXPECT_EQ(text->FillColor, Colors::Blue);
    EXPECT_TRUE(text->Bold);
    EXPECT_FALSE(text->Italic);
    EXPECT_TRUE(text->Underline);
    // DrawText does not set the border width, so it keeps the TextShape default.
    EXPECT_EQ(text->BorderWidth, TextShape().BorderWidth);
}

TEST_F(TextTest, UnknownAlignmentsFallBackToCentreAndBaseline) {
    struct Row {
        int64_t alignH, alignV, expectedH, expectedV;
    };
    // Horizontal 0, 2 and 4 and vertical 1, 3 and 5 are kept. Each row that has other values gets
    // horizontal 2 and vertical 3, even the row with 1 across and 0 down.
    const Row rows[] = {{0, 1, 0, 1}, {2, 3, 2, 3}, {4, 5, 4, 5},  {1, 0, 2, 3},
                        {3, 2, 2, 3}, {5, 4, 2, 3}, {-1, 6, 2, 3}, {99, -3, 2, 3}};
    for (const Row& r : rows) {
        cnIsotropic& c = opened();
        c.DrawText("x", 0, 0, "System", 12, r.alignH, r.alignV, 100, Colors::Black, false, false,
                   false);
        auto text = shapeAs<TextShape>(c.g2D_Draw->Item(0));
        EXPECT_EQ(text->HorizontalAlignment, r.expectedH) << r.alignH;
        EXPECT_EQ(text->VerticalAlignment, r.expectedV) << r.alignV;
    }
}

TEST_F(TextTest, TheCornerTextStaysAtFiveFiveWhateverTheMapping) {
    // Scales 0 and 3 both leave the corner text at pixel (5, 5) with alignments 0 and 1, so its
    // position ignores the mapping.
    for (double scale : {0.0, 3.0}) {
        cnIsotropic& c = mappedCanvas(200, 100, 40, 60, scale);
        c.DrawTextLeftUpperCorner("Top", "System", 12, 100, Colors::Red, false, true, false);
        c.DrawTextLeftUpperCorner("Top", "System", 12, 100, Colors::Red, false, true, false);
        ASSERT_EQ(c.g2D_Draw->Count(), 2);
        auto text = shapeAs<TextShape>(c.g2D_Draw->Item(1));
        EXPECT_EQ(text->X, 5);
        EXPECT_EQ(text->Y, 5);
        EXPECT_EQ(text->HorizontalAlignment, 0);
        EXPECT_EQ(text->VerticalAlignment, 1);
        EXPECT_TRUE(text->Italic);
    }
}

TEST_F(TextTest, CornerTextIsDrawnBelowAndRightOfItsPosition) {
    cnIsotropic& c = opened(200, 100);
    c.DrawTextLeftUpperCorner("MMMM", "DejaVu Sans", 20, 100, Colors::Black, true, false, false);
    const QImage image = rendered(c);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Every dark pixel must lie at column 5 or beyond and between rows 5 and 29, so the
            // text hangs below and to the right of (5, 5). At least 21 dark pixels show that
            // something was drawn.
            if (image.pixelColor(x, y).lightness() < 128) {
                EXPECT_GE(x, 5);
                EXPECT_GE(y, 5);
                EXPECT_LT(y, 30);
                ++inked;
            }
        }
    }
    EXPECT_GT(inked, 20);
}

TEST_F(TextTest, AMissingLayerIsReported) {
    cnIsotropic& c = opened();
    c.g2D_Draw = nullptr;
    c.DrawText("x", 0, 0, "System", 12, 0, 1, 100, Colors::Black, false, false, false);
    EXPECT_TRUE(
        reportedOnce("cnIsotropic.DrawText\n\nCUSTOM CONTROL: cnIsotropic\nMETHOD NAME: "
                     "DrawText"));
}

class BackgroundsTest : public CanvasTest {};

TEST_F(BackgroundsTest, EachCallStacksOneRectangleOverTheLayer) {
    struct Row {
        const char* what;
        void (cnIsotropic::*cover)(double);
        QColor colour;
    };
    // LightGrayBackground's grey is 250 in each channel.
    const Row rows[] = {{"white", &cnIsotropic::WhiteBackground, QColor(255, 255, 255)},
                        {"light grey", &cnIsotropic::LightGrayBackground, QColor(250, 250, 250)}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        cnIsotropic& c = opened(200, 100);
        c.backgroundColor = Colors::Blue;
        // One block before the cover, one disc in the separate g2D_Ovals layer and one block after
        // the cover, so the render shows exactly what the cover hides.
        c.g2D_Draw->Add(block(50, 50, 20, Colors::Red));
        c.g2D_Ovals->Add(disc(150, 50, 20, Colors::Green));
        (c.*r.cover)(100);
        c.g2D_Draw->Add(block(100, 50, 10, Colors::Red));
        ASSERT_EQ(c.g2D_Draw->Count(), 3);
        // The cover sits at index 1, between the two blocks. It is 200 by 100, the canvas size,
        // with X and Y at its centre (100, 50).
        auto rect = shapeAs<RectShape>(c.g2D_Draw->Item(1));
        EXPECT_EQ(rect->Width, 200);
        EXPECT_EQ(rect->Height, 100);
        EXPECT_EQ(rect->X, 100);
        EXPECT_EQ(rect->Y, 50);
        // The cover is only a shape, so the canvas's backgroundColor stays blue.
        EXPECT_EQ(c.backgroundColor, Colors::Blue);
        const QImage image = rendered(c);
        EXPECT_EQ(image.pixelColor(50, 50), r.colour);    // hidden: drawn before
        EXPECT_EQ(image.pixelColor(100, 50), Qt::red);    // drawn after, on top
        EXPECT_EQ(image.pixelColor(150, 50), Qt::green);  // a later layer, on top
        EXPECT_EQ(image.pixelColor(5, 95), r.colour);
    }
}

TEST_F(BackgroundsTest, RepeatedCoversAndAnInvisibleOneAllCount) {
    cnIsotropic& c = opened(200, 100);
    // Four calls give four rectangles, including the one with opacity 0.
    c.ColorBackground(Colors::Green, 100);
    c.WhiteBackground(100);
    c.WhiteBackground(0);
    c.LightGrayBackground(50);
    ASSERT_EQ(c.g2D_Draw->Count(), 4);
    EXPECT_EQ(c.g2D_Draw->Item(2)->FillOpacity, 0);
    EXPECT_EQ(c.g2D_Draw->Item(3)->FillColor, Color(250, 250, 250));
    // The window's own background still takes over its earlier rectangle.
    c.ColorBackground(Colors::Red, 100);
    // The second ColorBackground adds nothing and instead recolours Item(0), the rectangle its
    // first call added.
    EXPECT_EQ(c.g2D_Draw->Count(), 4);
    EXPECT_EQ(c.g2D_Draw->Item(0)->FillColor, Colors::Red);
}

}  // namespace
