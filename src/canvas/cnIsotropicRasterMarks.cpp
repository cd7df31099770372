/*
 * Places ready-made raster marks from RasterMarks at world points. Each public method builds its
 * image in the requested colour and passes it to addRasterMark. addRasterMark wraps the image in a
 * PixmapShape positioned at the pixelPoint of the world point and adds it to g2D_Draw.
 */
#include "canvas/RasterMarks.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/shapes/PixmapShape.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::controlClassMethod(where::kCustomControl, "cnIsotropic", method);
}

}  // namespace

void cnIsotropic::addRasterMark(double x, double y, const QImage& mark) {
    Group2D& layer = checked::deref(g2D_Draw);
    auto shape = std::make_shared<PixmapShape>(mark);
    // Only X and Y are set; the mark's size comes from its image.
    const Point centre = pixelPoint({x, y});
    shape->X = centre.X;
    shape->Y = centre.Y;
    layer.Add(shape);
}

void cnIsotropic::DrawDot3Pixel(double x, double y, Color markColor) {
    guarded(at("DrawDot3Pixel"), [&] { addRasterMark(x, y, RasterMarks::dot3Pixel(markColor)); });
}

void cnIsotropic::DrawSquareNine(double x, double y, Color markColor) {
    guarded(at("DrawSquareNine"), [&] { addRasterMark(x, y, RasterMarks::squareNine(markColor)); });
}

void cnIsotropic::DrawStar(double x, double y, Color markColor) {
    guarded(at("DrawStar"), [&] { addRasterMark(x, y, RasterMarks::star(markColor)); });
}

void cnIsotropic::DrawDotSmallSize(double x, double y, int64_t diameter, Color markColor) {
    guarded(at("DrawDotSmallSize"), [&] {
        // Only diameters accepted by RasterMarks::isDotDiameter are drawn; any other shows a
        // message box and adds nothing.
        if (!RasterMarks::isDotDiameter(diameter)) {
            services().messageBox(
                "drawDotSmallSize method does not accept the passed diameter parameter. It is "
                "not in accepted range");
            return;
        }
        addRasterMark(x, y, RasterMarks::dotSmallSize(diameter, markColor));
    });
}
