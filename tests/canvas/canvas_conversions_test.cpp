/*
 * Tests the mapping between world coordinates and pixels. It covers PixelToXY, which writes its
 * result to pixelToX and pixelToY, the round trips through xPixelFromX and yPixelFromY, the point
 * and point-array forms, and the whole-number world forms. Mappings come from InitialDimension
 * fitting a world window to the control, or from setMapping with an origin pixel and a scale,
 * where world y grows upward.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CanvasTestSupport.h"

namespace {

class ConversionsTest : public CanvasTest {
  protected:
    // A canvas fitted to a world window by its own InitialDimension.
    cnIsotropic& fitted(int width, int height, int64_t xMin, int64_t xMax, int64_t yMin,
                        int64_t yMax) {
        cnIsotropic& c = canvas(width, height);
        c.xMin = xMin;
        c.xMax = xMax;
        c.yMin = yMin;
        c.yMax = yMax;
        c.InitialDimension("view");
        return c;
    }
};

TEST_F(ConversionsTest, PixelToWorldInvertsTheMappingOverAGrid) {
    struct Window {
        const char* what;
        int width, height;
        int64_t xMin, xMax, yMin, yMax;
    };
    const Window windows[] = {
        {"cross-section view", 620, 509, -300, 300, -150, 350},
        {"plan view of a long hull", 1080, 262, 0, 5000, -350, 350},
        {"odd control size", 621, 263, -7, 13, -5, 9},
        {"magnified world", 400, 400, -2, 2, -2, 2},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.what);
        cnIsotropic& c = fitted(w.width, w.height, w.xMin, w.xMax, w.yMin, w.yMax);
        // This is half a pixel in world units; the test bounds y with the x scale too.
        const double halfPixel = 0.5 / c.xToPixel;
        // World to pixel and back returns the point within half a pixel ...
        for (int i = 0; i <= 20; ++i) {
            for (int j = 0; j <= 20; ++j) {
                // Offsets of a fraction of a half pixel keep the grid points off the window's
                // round values.
                const double x = w.xMin + (w.xMax - w.xMin) * i / 20.0 + 0.37 * halfPixel;
                const double y = w.yMin + (w.yMax - w.yMin) * j / 20.0 - 0.81 * halfPixel;
                c.PixelToXY(c.xPixelFromX(x), c.yPixelFromY(y));
                // The 1e-12 relative slack absorbs floating-point error at the bound.
                EXPECT_LE(std::fabs(c.pixelToX - x), halfPixel * (1 + 1e-12)) << x;
                EXPECT_LE(std::fabs(c.pixelToY - y), halfPixel * (1 + 1e-12)) << y;
            }
        }
        // ... and a pixel's world point lands on that pixel again.
        for (int64_t px = 0; px < w.width; px += 7) {
            for (int64_t py = 0; py < w.height; py += 5) {
                c.PixelToXY(px, py);
                EXPECT_EQ(c.xPixelFromX(c.pixelToX), px);
                EXPECT_EQ(c.yPixelFromY(c.pixelToY), py);
            }
        }
    }
}

TEST_F(ConversionsTest, PixelToWorldKnownValues) {
    cnIsotropic& c = canvas();
    // The origin is (310, 254) at 2 px per unit, with y upward. Pixel (312, 251) gives x = 2 / 2 =
    // 1 and y = 3 / 2 = 1.5, and pixel (0, 0) gives (-155, 127).
    setMapping(c, 310, 254, 2);
    struct Row {
        int64_t px, py;
        double x, y;
    };
    for (const Row& r : {Row{310, 254, 0, 0}, Row{312, 251, 1, 1.5}, Row{290, 264, -10, -5},
                         Row{0, 0, -155, 127}}) {
        c.PixelToXY(r.px, r.py);
        EXPECT_DOUBLE_EQ(c.pixelToX, r.x);
        EXPECT_DOUBLE_EQ(c.pixelToY, r.y);
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(ConversionsTest, PixelToWorldWithoutAMappingIsNotFinite) {
    cnIsotropic& c = canvas();
    // A fresh canvas has a zero scale, and dividing by it gives infinity or NaN.
    c.PixelToXY(10, 10);
    EXPECT_FALSE(std::isfinite(c.pixelToX));
    EXPECT_FALSE(std::isfinite(c.pixelToY));
}

TEST_F(ConversionsTest, WorldPointsBecomeNewWholePixelPoints) {
    cnIsotropic& c = canvas();
    setMapping(c, 310, 254, 2);
    const Point world{1.2, 1.3};
    // x is 310 + 2.4 = 312.4 and y is 254 - 2.6 = 251.4, which round to (312, 251). Both forms
    // return a new point and leave the input unchanged.
    EXPECT_EQ(c.PixelPtFromWorldPt(world), (Point{312, 251}));
    EXPECT_EQ(c.PointPixelFromPointWorld(world), (Point{312, 251}));
    EXPECT_EQ(world, (Point{1.2, 1.3}));

    // Exact halves round away from zero in both forms.
    setMapping(c, 100, 200, 0.5);
    for (const Point& p : {Point{1, 1}, Point{-1, -1}, Point{3, -3}, Point{1e6, -1e6}}) {
        EXPECT_EQ(c.PixelPtFromWorldPt(p), c.PointPixelFromPointWorld(p)) << p.X;
    }
    // The value rounded is the offset from the origin: x = 100 + round(0.5) = 101, and y = 200 +
    // round(-0.5) = 199.
    EXPECT_EQ(c.PointPixelFromPointWorld({1, 1}), (Point{101, 199}));
    EXPECT_EQ(c.PointPixelFromPointWorld({-1, -1}), (Point{99, 201}));
}

TEST_F(ConversionsTest, PointArraysConvertElementByElement) {
    cnIsotropic& c = canvas();
    setMapping(c, 310, 254, 2);
    const std::vector<Point> world{{1.2, 1.3}, {-10, 5}, {0, 0}};
    for (bool fromLast : {false, true}) {
        // An empty array gives an empty one, and fromLast does not change the order of the result.
        EXPECT_TRUE(c.PointsPixFromPointsWorld({}, fromLast).empty());
        EXPECT_EQ(c.PointsPixFromPointsWorld(world, fromLast),
                  (std::vector<Point>{{312, 251}, {290, 244}, {310, 254}}));
    }
    EXPECT_EQ(world[0], (Point{1.2, 1.3}));
}

TEST_F(ConversionsTest, WholeNumberWorldFormsRound) {
    cnIsotropic& c = canvas();
    c.xZeroPix = 310;
    c.xToPixel = 3;
    c.yZeroPix = 254;
    c.yToPixel = -3;
    struct Row {
        int64_t pixel, x, y;
    };
    // 320 is 10/3 = 3.33 world units right; 264 is 10/3 down.
    for (const Row& r : {Row{320, 3, -22}, Row{300, -3, -15}, Row{264, -15, -3}, Row{244, -22, 3},
                         Row{310, 0, -19}, Row{254, -19, 0}}) {
        // Pixel 320 read as y gives (320 - 254) / -3 = -22. Pixel 310 read as y gives 56 / -3 =
        // -18.67, which rounds to -19.
        EXPECT_EQ(c.xrw_F_xpix(r.pixel), r.x) << r.pixel;
        EXPECT_EQ(c.yrw_F_ypix(r.pixel), r.y) << r.pixel;
    }
    // An exact half rounds away from zero: 1.5 world units.
    c.xToPixel = 2;
    // (313 - 310) / 2 = 1.5 rounds to 2, and (307 - 310) / 2 = -1.5 rounds to -2.
    EXPECT_EQ(c.xrw_F_xpix(313), 2);
    EXPECT_EQ(c.xrw_F_xpix(307), -2);
    // Without a mapping there is no world value to give.
    c.xToPixel = 0;
    c.yToPixel = 0;
    // Unlike PixelToXY, a zero scale gives 0 here rather than a non-finite value.
    EXPECT_EQ(c.xrw_F_xpix(320), 0);
    EXPECT_EQ(c.yrw_F_ypix(264), 0);
}

}  // namespace
