/*
 * Paints TextShape into a ShapeImage and checks where the ink falls around the anchor (100, 100).
 * HorizontalAlignment 0 puts the text's start at X, 4 puts its end there, and the other tested
 * values centre it. VerticalAlignment 1 puts the top at Y, 5 puts the bottom of the descent there,
 * and the other tested values put the baseline there. FontSize counts device pixels whatever the
 * resolution, and a line end starts a new line below. The text is drawn in FillColor, and
 * FillOpacity 0 or empty text paints nothing.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "platform/ShapeImage.h"
#include "platform/core/shapes/TextShape.h"

namespace {

// Builds "MW" at size 20, anchored at (100, 100), with the given alignments; capitals without
// descenders keep the ink's edges near the anchor.
std::shared_ptr<TextShape> text(int64_t hAlign, int64_t vAlign) {
    auto t = std::make_shared<TextShape>();
    t->Text = "MW";
    t->X = 100;
    t->Y = 100;
    t->FontSize = 20;
    t->HorizontalAlignment = hAlign;
    t->VerticalAlignment = vAlign;
    return t;
}

// Paints one shape on a fresh image and returns the box of its inked pixels.
QRect inkOf(const TextShape& shape) {
    ShapeImage img;
    img.paint(shape);
    return img.inked();
}

TEST(TextShape, ANewTextIsCentredOnItsBaselineInBlack) {
    TextShape t;
    EXPECT_EQ(t.HorizontalAlignment, 2);
    EXPECT_EQ(t.VerticalAlignment, 3);
    EXPECT_EQ(t.FontName, "System");
    EXPECT_EQ(t.FillColor, Colors::Black);
    EXPECT_EQ(t.FillOpacity, 100);
}

TEST(TextShape, HorizontalAlignmentPlacesTheTextAgainstX) {
    const QRect start = inkOf(*text(0, 3));
    const QRect centre = inkOf(*text(2, 3));
    const QRect end = inkOf(*text(4, 3));
    ASSERT_FALSE(start.isEmpty());
    // One pixel of slack is allowed: start-aligned ink begins at or right of 99, end-aligned ink
    // stops at or left of 101, and centred ink spans x = 100.
    EXPECT_GE(start.left(), 99);
    EXPECT_LE(end.right(), 101);
    EXPECT_LT(centre.left(), 100);
    EXPECT_GT(centre.right(), 100);
    // Any other value centres the text.
    for (int64_t other : {1, 3, -1, 5}) {
        EXPECT_EQ(inkOf(*text(other, 3)), centre) << other;
    }
}

TEST(TextShape, VerticalAlignmentPlacesTheTextAgainstY) {
    const QRect top = inkOf(*text(2, 1));
    const QRect baseline = inkOf(*text(2, 3));
    const QRect bottom = inkOf(*text(2, 5));
    EXPECT_GE(top.top(), 100);
    EXPECT_LE(baseline.bottom(), 100);  // capitals stand on the baseline
    EXPECT_GT(baseline.top(), 80);      // and are about 20 pixels high at most
    EXPECT_LE(bottom.bottom(), 100);
    EXPECT_LT(bottom.bottom(), baseline.bottom());  // the descent lies below the baseline
    // 0, 2, 4 and 6 put the baseline at Y and give exactly the baseline box.
    for (int64_t other : {0, 2, 4, 6}) {
        EXPECT_EQ(inkOf(*text(2, other)), baseline) << other;
    }
}

TEST(TextShape, FontSizeCountsDevicePixels) {
    // The same size gives the same height in pixels whatever the device's resolution.
    auto shape = text(0, 1);
    shape->FontSize = 40;
    ShapeImage screen;
    ShapeImage printer;
    // Only the second image's resolution changes, and the two heights must agree within 2 pixels,
    // so the font size is not scaled by resolution.
    printer.image.setDotsPerMeterX(11811);  // 300 dots per inch
    printer.image.setDotsPerMeterY(11811);
    screen.paint(*shape);
    printer.paint(*shape);
    EXPECT_NEAR(screen.inked().height(), printer.inked().height(), 2);
    EXPECT_NEAR(screen.inked().height(), 29, 6);  // cap height of a 40 pixel font
}

TEST(TextShape, LineEndsStartNewLinesBelowTheFirst) {
    auto one = text(0, 3);
    auto two = text(0, 3);
    two->Text = "MW\nMW";
    const QRect first = inkOf(*one);
    const QRect both = inkOf(*two);
    // The second line only extends the ink downward: the tops match, and at size 20 the bottom
    // grows by more than 15 pixels.
    EXPECT_EQ(both.top(), first.top());
    EXPECT_GT(both.bottom(), first.bottom() + 15);
}

TEST(TextShape, FillOpacityZeroOrEmptyTextDrawsNothing) {
    auto hidden = text(2, 3);
    hidden->FillOpacity = 0;
    EXPECT_TRUE(inkOf(*hidden).isEmpty());
    auto empty = text(2, 3);
    // An empty string inks nothing as well.
    empty->Text.clear();
    EXPECT_TRUE(inkOf(*empty).isEmpty());
}

TEST(TextShape, DrawsInTheFillColour) {
    auto red = text(2, 3);
    red->FillColor = Colors::Red;
    red->FontSize = 60;
    ShapeImage img;
    img.paint(*red);
    bool sawRed = false;
    // Scans the 200 by 200 area and stops at the first pixel that is exactly red; a single one is
    // enough.
    for (int y = 0; y < 200 && !sawRed; ++y) {
        for (int x = 0; x < 200 && !sawRed; ++x) {
            sawRed = img.at(x, y) == QColor(255, 0, 0);
        }
    }
    EXPECT_TRUE(sawRed);
}

}  // namespace
