/*
 * Checks how InitialDimension fits the world window xMin..xMax by yMin..yMax into the control, and
 * how the four conversions use the result. The scale is the smaller of (width − 12) / (xMax −
 * xMin) and (height − 12) / (yMax − yMin); a zero extent drops its ratio, and two zero extents
 * give scale 0. It is stored as xToPixel and, negated, as yToPixel. The zero pixels put the
 * window's centre on the control's rounded centre. World-to-pixel rounds half away from zero and
 * clamps, while pixel-to-world divides without rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CanvasTestSupport.h"

namespace {

// One fitting case: control size, world window, expected scale and expected zero pixels.
struct Fit {
    const char* what;
    int width, height;
    int64_t xMin, xMax, yMin, yMax;
    double scale;
    int64_t xZeroPix, yZeroPix;
};

class MappingTest : public CanvasTest {
  protected:
    cnIsotropic& fitted(const Fit& f) {
        cnIsotropic& c = canvas(f.width, f.height);
        c.xMin = f.xMin;
        c.xMax = f.xMax;
        c.yMin = f.yMin;
        c.yMax = f.yMax;
        c.InitialDimension("NotSpecified");
        return c;
    }
};

TEST_F(MappingTest, FitsTheWorldWindowAtOneScale) {
    // Cross-section case: 620 × 509 leaves 608 × 497 pixels, and 608 / 600 ≈ 1.013 against 497 /
    // 500 = 0.994, so the scale is 0.994. The centre row 254.5 → 255, plus the window's centre y
    // of 100 scaled (99.4 → 99), gives yZeroPix 354. When xMax is below xMin, the horizontal ratio
    // turns negative and, being smaller, wins.
    const Fit fits[] = {
        {"cross-section view", 620, 509, -300, 300, -150, 350, 497.0 / 500.0, 310, 354},
        {"wide window on a tall control takes the horizontal ratio", 620, 509, -300, 300, -200, 250,
         608.0 / 600.0, 310, 280},
        {"equal ratios take the vertical one", 612, 512, -300, 300, -250, 250, 1.0, 306, 256},
        {"odd width rounds the centre up", 621, 509, -300, 300, -150, 350, 497.0 / 500.0, 311, 354},
        {"half-unit centre rounds away from zero", 17, 500, 0, 5, 0, 1, 1.0, 6, 251},
        {"zero-height window takes the horizontal ratio", 112, 50, 0, 100, 0, 0, 1.0, 6, 25},
        {"zero-width window takes the vertical ratio", 50, 112, 0, 0, 0, 100, 1.0, 25, 106},
        {"maximum below minimum mirrors", 620, 509, 300, -300, -150, 350, -608.0 / 600.0, 310,
         255 + std::lround(100 * (-608.0 / 600.0))},
        {"control of 12 pixels gives scale zero", 12, 509, -300, 300, -150, 350, 0.0, 6, 255},
        {"no width and no height: no usable scale, all on the centre", 620, 509, 7, 7, 3, 3, 0.0,
         310, 255},
    };
    for (const Fit& f : fits) {
        SCOPED_TRACE(f.what);
        cnIsotropic& c = fitted(f);
        EXPECT_DOUBLE_EQ(c.xToPixel, f.scale);
        EXPECT_DOUBLE_EQ(c.yToPixel, -f.scale);
        EXPECT_EQ(c.xZeroPix, f.xZeroPix);
        EXPECT_EQ(c.yZeroPix, f.yZeroPix);
        EXPECT_EQ(c.nameInstance, "NotSpecified");
    }
}

TEST_F(MappingTest, WorldPointsMapToWholePixelsAndOutsidePointsAreNotClipped) {
    struct Row {
        double x, y;
        int64_t column, row;
    };
    cnIsotropic& c = fitted({"", 620, 509, -300, 300, -150, 350, 0, 0, 0});
    // Each pixel is the zero pixel plus round(world × scale): x 300 → 310 + 298.2 → 608, and y 350
    // → 354 − 347.9 → 6. Points outside the window land outside the control, for example 1000 →
    // 1304.
    const Row rows[] = {
        {300, 350, 608, 6}, {-300, -150, 12, 503},     {0, 100, 310, 255},
        {0, 0, 310, 354},   {1000, -1000, 1304, 1348},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << ", " << r.y);
        EXPECT_EQ(c.xPixelFromX(r.x), r.column);
        EXPECT_EQ(c.yPixelFromY(r.y), r.row);
    }
}

TEST_F(MappingTest, PixelsMapBackToWorldWithoutRounding) {
    cnIsotropic& c = fitted({"", 620, 509, -300, 300, -150, 350, 0, 0, 0});
    // Going back divides the pixel offset by the scale: (315 − 310) / 0.994, and row 255 gives
    // (255 − 354) / (−0.994) = 99 / 0.994.
    EXPECT_DOUBLE_EQ(c.xWorldFromX(315), 5 / 0.994);
    EXPECT_DOUBLE_EQ(c.xWorldFromX(c.xZeroPix), 0.0);
    EXPECT_DOUBLE_EQ(c.yWorldFromY(c.yZeroPix), 0.0);
    EXPECT_DOUBLE_EQ(c.yWorldFromY(255), 99 / 0.994);
    // There and back differs by at most half a pixel's worth of world units.
    for (double x : {-299.7, -12.3, 0.4, 157.77}) {
        EXPECT_LE(std::abs(c.xWorldFromX(c.xPixelFromX(x)) - x), 0.5 / 0.994);
    }
}

TEST_F(MappingTest, ExactHalfPixelsRoundAwayFromZero) {
    cnIsotropic& c = fitted({"", 17, 500, 0, 5, 0, 1, 0, 0, 0});
    // With scale 1 and zero pixels (6, 251), 0.5 → 6 + 1 = 7 and −0.5 → 6 − 1 = 5. On y the
    // negative scale flips these to 250 and 252.
    EXPECT_EQ(c.xPixelFromX(0.5), 7);
    EXPECT_EQ(c.xPixelFromX(-0.5), 5);
    EXPECT_EQ(c.yPixelFromY(0.5), 250);
    EXPECT_EQ(c.yPixelFromY(-0.5), 252);
}

TEST_F(MappingTest, WideWindowLandsOnTheMarginColumns) {
    cnIsotropic& c = fitted({"", 620, 509, -300, 300, -200, 250, 0, 0, 0});
    // The scale 608 / 600 spends the full 608 pixels: −300 → 310 − 304 = 6 and 300 → 614, leaving
    // a 6-pixel margin on each side.
    EXPECT_EQ(c.xPixelFromX(-300), 6);
    EXPECT_EQ(c.xPixelFromX(300), 614);
}

TEST_F(MappingTest, ZeroScaleAndHugeValuesStayDefined) {
    cnIsotropic& c = fitted({"", 12, 509, -300, 300, -150, 350, 0, 0, 0});
    // With scale 0, every world value falls on the zero pixels (6, 255).
    EXPECT_EQ(c.xPixelFromX(250), 6);
    EXPECT_EQ(c.yPixelFromY(-99), 255);

    cnIsotropic& big = fitted({"", 620, 509, -300, 300, -150, 350, 0, 0, 0});
    // Results too large for int64_t clamp to its limits and NaN gives 0, all without an error
    // report.
    EXPECT_EQ(big.xPixelFromX(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(big.xPixelFromX(-1e300), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(big.xPixelFromX(std::nan("")), 0);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(MappingTest, RefittingMovesNoStoredShape) {
    cnIsotropic& c = fitted({"", 620, 509, -300, 300, -150, 350, 0, 0, 0});
    c.DrawVerticalLine(100.0, Colors::Red, 100, 1);
    c.xMin = -100;
    c.xMax = 100;
    c.yMin = -50;
    c.yMax = 50;
    c.InitialDimension("again");
    EXPECT_EQ(c.nameInstance, "again");
    // The refit scale is min(608 / 200, 497 / 100) = 3.04, so 100 maps to 310 + 304 = 614. The
    // line drawn earlier at 310 + 99.4 → 409 keeps its pixel.
    EXPECT_EQ(c.xPixelFromX(100.0), 614);
    EXPECT_EQ(segment(*c.g2D_VerticalLines, 0).X, 409);
}

TEST_F(MappingTest, ConversionsBeforeTheFirstFitAreZeroBased) {
    cnIsotropic& c = canvas();
    // Before any fit the scale and zero pixels are 0, so pixels come out 0, and the reverse
    // conversion divides by zero and gives infinity.
    EXPECT_EQ(c.xPixelFromX(123.4), 0);
    EXPECT_EQ(c.yPixelFromY(-5), 0);
    EXPECT_EQ(c.xToPixel, 0);
    EXPECT_TRUE(std::isinf(c.xWorldFromX(5)));
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
