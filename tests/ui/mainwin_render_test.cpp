// One rendering of each view, compared at its key pixels.

#include <QImage>
#include <cmath>

#include "MainWindowFixture.h"
#include "platform/core/shapes/CurveShape.h"
#include "platform/core/shapes/ShapeCast.h"

namespace {

class RenderTest : public MainWindowTest {
  protected:
    // The canvas painted over magenta, so that unpainted pixels show.
    static QImage rendered(cnIsotropic& canvas) {
        QImage image(canvas.size(), QImage::Format_ARGB32);
        image.fill(QColor(255, 0, 255));
        canvas.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // A grey or black pixel of a drawn line (antialiased edges included).
    static bool ink(QRgb p) {
        return qGray(p) < 200 && std::abs(qRed(p) - qBlue(p)) < 30 && qRed(p) != 255;
    }
    static bool reddish(QRgb p) { return qRed(p) > qGreen(p) + 50 && qRed(p) > qBlue(p) + 50; }
};

TEST_F(RenderTest, PlanViewShowsTheMarkerTheStationLinesAndTheBand) {
    w().iStart = 1000;
    w().iEnd = 3000;
    w().iInterval = 1000;
    w().iPositionX = 2500;
    w().PositionDisplay();
    cnIsotropic& view = *w().cnvPosition();
    const QImage image = rendered(view);
    const int h = view.height();
    const int marker = static_cast<int>(view.xPixelFromX(2500.0));

    // The two red dots at the top and bottom edge of the marker's column.
    EXPECT_TRUE(reddish(image.pixel(marker, 5))) << std::hex << image.pixel(marker, 5);
    EXPECT_TRUE(reddish(image.pixel(marker, h - 5)));
    EXPECT_FALSE(reddish(image.pixel(marker + 12, 5)));

    // Brown station lines over the whole height; none between the stations.
    const int row = 20;  // above the hull outline
    // (The band is painted over the lines again, so inside the span they show paler.)
    for (int64_t station : {1000, 2000, 3000}) {
        const QRgb p =
            image.pixel(static_cast<int>(view.xPixelFromX(static_cast<double>(station))), row);
        EXPECT_GT(qRed(p), qBlue(p) + 12) << station;
        EXPECT_GT(qGreen(p), qBlue(p)) << station;
        EXPECT_GT(qRed(p), qGreen(p)) << station;
    }
    const QRgb between = image.pixel(static_cast<int>(view.xPixelFromX(1500.0)), row);
    const QRgb outside = image.pixel(static_cast<int>(view.xPixelFromX(4000.0)), row);
    // Inside the span the pale band lightens the background.
    EXPECT_GT(qGray(between), qGray(outside));
    EXPECT_EQ(qRed(between), qBlue(between));
    // Nothing is left unpainted.
    EXPECT_NE(image.pixel(3, 3), qRgb(255, 0, 255));
}

TEST_F(RenderTest, CrossSectionIsSymmetricAboutTheCentreLine) {
    w().iPositionX = 2500;
    w().udSkin()->udValue = 10;
    w().PositionDisplay();
    cnIsotropic& cx = *w().cnvCX();
    const QImage image = rendered(cx);
    const int centre = static_cast<int>(cx.xZeroPix);

    int darkPixels = 0;
    int unmatched = 0;
    int redPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (reddish(p)) {
                ++redPixels;
            }
            if (!ink(p) || x == centre || x == centre - 1) {
                continue;
            }
            ++darkPixels;
            // A line at pixel coordinate X covers the columns X - 1 and X, so the mirror image
            // of column x is column 2 centre - 1 - x.
            const int mirror = 2 * centre - 1 - x;
            bool matched = false;
            for (int d = -2; d <= 2 && !matched; ++d) {
                const int m = mirror + d;
                matched = m >= 0 && m < image.width() && ink(image.pixel(m, y));
            }
            unmatched += matched ? 0 : 1;
        }
    }
    EXPECT_GT(darkPixels, 200) << "the outline is drawn";
    EXPECT_EQ(unmatched, 0);
    EXPECT_GT(redPixels, 100) << "the skin outline at 10 mm";

    // The faint blue waterline across the whole width at the waterline's row.
    const QRgb water = image.pixel(3, static_cast<int>(cx.yZeroPix));
    EXPECT_GT(qBlue(water), qRed(water) + 20);
    // The grey centre line over the background.
    const QRgb centreLine = image.pixel(centre, 2);
    EXPECT_LT(qGray(centreLine), 255);
    EXPECT_EQ(qRed(centreLine), qGreen(centreLine));
}

TEST_F(RenderTest, NoSkinOutlineAtZeroThickness) {
    w().iPositionX = 2500;
    w().udSkin()->udValue = 0;
    w().PositionDisplay();
    EXPECT_EQ(w().cnvCX()->g2D_Polylines->Count(), 2);
    const QImage image = rendered(*w().cnvCX());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_FALSE(reddish(image.pixel(x, y))) << x << "," << y;
        }
    }
}

TEST_F(RenderTest, SeamLineLiesAtTheStationsSeamHeight) {
    w().iPositionX = 2500;
    w().PositionDisplay();
    cnIsotropic& cx = *w().cnvCX();
    ASSERT_EQ(cx.g2D_HorizontalLines->Count(), 2);
    auto seam = shapeAs<CurveShape>(cx.g2D_HorizontalLines->Item(0));
    EXPECT_EQ(seam->Y, static_cast<double>(cx.yPixelFromY(Hy::smS[2500] / 100.0)));
    EXPECT_EQ(seam->BorderColor, Colors::Green);
    EXPECT_EQ(seam->BorderOpacity, 20);
    auto water = shapeAs<CurveShape>(cx.g2D_HorizontalLines->Item(1));
    EXPECT_EQ(water->Y, static_cast<double>(cx.yZeroPix));
    EXPECT_EQ(water->BorderColor, Colors::Blue);
}

TEST_F(RenderTest, CrossSectionWorldWindowFromTheDesign) {
    cnIsotropic& cx = *w().cnvCX();
    EXPECT_EQ(cx.xMin, -290);  // "MaxSeamWth" 580
    EXPECT_EQ(cx.xMax, 290);
    EXPECT_EQ(cx.yMin, -roundToInt64(App::Kavra.rdValue("Draft")));
    EXPECT_EQ(cx.yMax, App::Kavra.approxMaxDeckHt);
    // After several redraws the centre line is still there, once.
    w().iPositionX = 1200;
    w().PositionDisplay();
    w().iPositionX = 1300;
    w().PositionDisplay();
    ASSERT_EQ(cx.g2D_VerticalLines->Count(), 1);
    auto centre = shapeAs<CurveShape>(cx.g2D_VerticalLines->Item(0));
    EXPECT_EQ(centre->X, static_cast<double>(cx.xZeroPix));
    EXPECT_EQ(centre->BorderColor, Color::fromHex(0xC8C8C8));
    EXPECT_EQ(centre->BorderOpacity, 40);
}

}  // namespace
