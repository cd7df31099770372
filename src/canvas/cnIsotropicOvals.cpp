/*
 * Builds oval, rectangle, arc and band shapes and adds them to the control's layers, which the
 * paint pass draws. Most methods scale a world size by xToPixel and round it, find the centre with
 * boxCentre, convert it with pixelPoint, and let placed create the shape and apply its ShapeStyle.
 * The pixel-sized methods skip the scaling. DrawRectangleCorners takes pixel corners and writes to
 * g2D_Rectangles, while the rest write to g2D_Draw. Every method runs its body inside guarded,
 * under a location naming the class and method.
 */
#include "canvas/PixelArithmetic.h"
#include "canvas/ShapeMaking.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Rounding.h"
#include "platform/core/shapes/ArcShape.h"
#include "platform/core/shapes/OvalShape.h"
#include "platform/core/shapes/RectShape.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::controlClassMethod(where::kCustomControl, "cnIsotropic", method);
}

// A new shape of the kind centred on a pixel point, sized and styled.
template <class Shape>
std::shared_ptr<Shape> placed(const Point& centre, double width, double height,
                              const ShapeStyle& style) {
    auto shape = std::make_shared<Shape>();
    shape->X = centre.X;
    shape->Y = centre.Y;
    shape->Width = width;
    shape->Height = height;
    style.applyTo(*shape);
    return shape;
}

// With isCorner the given point is the lower-right corner of the box, whose centre lies half
// the box to the left and half the box up (world y grows upward).
Point boxCentre(double x, double y, double halfWidth, double halfHeight, bool isCorner) {
    // Example: corner point (10, 5) with half sizes 2 and 1 gives centre (8, 6); without isCorner
    // the point itself is the centre.
    return isCorner ? Point{x - halfWidth, y + halfHeight} : Point{x, y};
}

}  // namespace

void cnIsotropic::DrawCircleCenterRadius(double xCenter, double yCenter, double radius,
                                         bool isCorner, double borderOpacity, Color borderColor,
                                         double borderWidth, double fillOpacity, Color fillColor) {
    guarded(where::classMethod("cnIsotropic", "DrawCircleCenterRadius"), [&] {
        // Diameter in pixels from the x scale alone; with xToPixel 3 and radius 1.25, the product
        // 7.5 rounds to 8, and using the same size on both axes keeps the circle round.
        const double size = roundHalfAway(xToPixel * 2 * radius);
        // For a corner-placed circle both half sizes are the radius, so the centre lies one radius
        // left of and above the given point.
        const Point centre = boxCentre(xCenter, yCenter, radius, radius, isCorner);
        checked::deref(g2D_Draw).Add(
            placed<OvalShape>(pixelPoint(centre), size, size,
                              {borderOpacity, borderColor, borderWidth, fillOpacity, fillColor}));
    });
}

void cnIsotropic::DrawCircleCenterRadiusYM(double xCenter, double yCenter, double radius,
                                           bool isCorner, double borderOpacity, Color borderColor,
                                           double borderWidth, double fillOpacity,
                                           Color fillColor) {
    guarded(where::classMethod("cnIsotropic", "DrawCircleCenterRadiusYM"), [&] {
        Group2D& layer = checked::deref(g2D_Draw);
        const ShapeStyle style{borderOpacity, borderColor, borderWidth, fillOpacity, fillColor};
        const double size = roundHalfAway(xToPixel * 2 * radius);
        const Point centre = boxCentre(xCenter, yCenter, radius, radius, isCorner);
        // The mirror image is the circle about the mirrored centre, also for a corner-placed
        // circle, so that the pair is symmetric about world x = 0.
        const Point mirrored{-centre.X, centre.Y};
        // Both circles go into g2D_Draw as separate shapes with the same size and style, differing
        // only in centre.
        layer.Add(placed<OvalShape>(pixelPoint(centre), size, size, style));
        layer.Add(placed<OvalShape>(pixelPoint(mirrored), size, size, style));
    });
}

void cnIsotropic::DrawSquareCenterSide(double xCenter, double yCenter, double side, bool isCorner,
                                       double borderOpacity, Color borderColor, double borderWidth,
                                       double fillOpacity, Color fillColor) {
    guarded(at("DrawSquareCenterSide"), [&] {
        // The side converts with the x scale like the circle diameter; with isCorner the centre is
        // half a side left of and above the point, so side 4 at (10, 5) gives (8, 7).
        const double size = roundHalfAway(xToPixel * side);
        const Point centre = boxCentre(xCenter, yCenter, side / 2, side / 2, isCorner);
        checked::deref(g2D_Draw).Add(
            placed<RectShape>(pixelPoint(centre), size, size,
                              {borderOpacity, borderColor, borderWidth, fillOpacity, fillColor}));
    });
}

void cnIsotropic::DrawRectangleCenterWthHt(double xCenter, double yCenter, double width,
                                           double height, bool isCorner, double borderOpacity,
                                           Color borderColor, double borderWidth,
                                           double fillOpacity, Color fillColor) {
    guarded(at("DrawRectangleCenterWthHt"), [&] {
        // The positive x scale serves both axes.
        const double w = roundHalfAway(xToPixel * width);
        // With xToPixel 2, width 3 and height 1.25, w is 6 and h is 2.5 rounded to 3, since both
        // go through the same x scale.
        const double h = roundHalfAway(xToPixel * height);
        // Corner placement shifts by half of each world size separately, so width 4 and height 2
        // at (10, 5) give centre (8, 6).
        const Point centre = boxCentre(xCenter, yCenter, width / 2, height / 2, isCorner);
        checked::deref(g2D_Draw).Add(
            placed<RectShape>(pixelPoint(centre), w, h,
                              {borderOpacity, borderColor, borderWidth, fillOpacity, fillColor}));
    });
}

void cnIsotropic::DrawDownHemiCircleCenterRadius(double xCenter, double yCenter, double radius,
                                                 double borderOpacity, Color borderColor,
                                                 double borderWidth, double fillOpacity,
                                                 Color fillColor) {
    guarded(at("DrawDownHemiCircleCenterRadius"), [&] {
        const double size = xToPixel * 2 * radius;  // not rounded
        auto arc =
            placed<ArcShape>(pixelPoint({xCenter, yCenter}), size, size,
                             {borderOpacity, borderColor, borderWidth, fillOpacity, fillColor});
        // An arc from angle 0 spanning pi radians covers half a turn of the oval, giving the half
        // circle.
        arc->StartAngle = 0;
        arc->ArcAngle = 3.14159265358979;
        checked::deref(g2D_Draw).Add(arc);
    });
}

void cnIsotropic::DrawCirclePixelAtLocation(double xCenter, double yCenter, double radiusPix,
                                            double borderOpacity, Color borderColor,
                                            int64_t borderWidth, double fillOpacity,
                                            Color fillColor) {
    guarded(at("DrawCirclePixelAtLocation"), [&] {
        // radiusPix is already in pixels, so no scale applies: the doubled radius is rounded and
        // one pixel added, so radius 2.5 gives 5 + 1 = 6; only the centre goes through pixelPoint.
        const double size = roundHalfAway(2 * radiusPix) + 1;
        checked::deref(g2D_Draw).Add(
            placed<OvalShape>(pixelPoint({xCenter, yCenter}), size, size,
                              {borderOpacity, borderColor, static_cast<double>(borderWidth),
                               fillOpacity, fillColor}));
    });
}

void cnIsotropic::DrawDot(double xCenter, double yCenter, int64_t radiusPix, int64_t borderOpacity,
                          Color borderColor, int64_t borderWidth, int64_t fillOpacity,
                          Color fillColor) {
    guarded(at("DrawDot"), [&] {
        // Here the diameter is the integer radius doubled through pixel::wrappingSum, with no
        // scale and no added pixel: radius 3 gives 6, where DrawCirclePixelAtLocation would give
        // 7.
        const auto size = static_cast<double>(pixel::wrappingSum(radiusPix, radiusPix));
        checked::deref(g2D_Draw).Add(placed<OvalShape>(
            pixelPoint({xCenter, yCenter}), size, size,
            {static_cast<double>(borderOpacity), borderColor, static_cast<double>(borderWidth),
             static_cast<double>(fillOpacity), fillColor}));
    });
}

void cnIsotropic::DrawRectangleCorners(double xPix1, double yPix1, double xPix2, double yPix2,
                                       double borderOpacity, Color borderColor, double borderWidth,
                                       double fillOpacity, Color fillColor) {
    guarded(at("DrawRectangleCorners"), [&] {
        // Signed sizes: reversed corners keep their sign.
        const auto whole = [](double v) { return static_cast<double>(pixel::truncated(v)); };
        // Half the signed span is rounded half away from zero, added to the first corner, then
        // truncated: corners (10, 20) and (15, 30) give centre (13, 25), and the reversed order
        // gives (12, 25) because -2.5 rounds to -3.
        const Point centre{whole(xPix1 + roundHalfAway((xPix2 - xPix1) / 2)),
                           whole(yPix1 + roundHalfAway((yPix2 - yPix1) / 2))};
        // The corners are pixels and skip pixelPoint, and the rectangle goes to g2D_Rectangles
        // rather than g2D_Draw.
        checked::deref(g2D_Rectangles)
            .Add(placed<RectShape>(
                centre, whole(xPix2 - xPix1), whole(yPix2 - yPix1),
                {borderOpacity, borderColor, borderWidth, fillOpacity, fillColor}));
    });
}

void cnIsotropic::DrawWaterRect(Color fillColor, double fillOpacity) {
    guarded(at("DrawWaterRect"), [&] {
        const auto w = static_cast<double>(width());
        const auto h = static_cast<double>(height());
        const auto waterline = static_cast<double>(yZeroPix);
        // From the row of world y = 0 to the bottom edge; the border keeps its defaults.
        auto band = std::make_shared<RectShape>();
        band->X = static_cast<double>(pixel::truncated(w / 2));
        // Example: height 400 and waterline row 300 give a band 100 pixels tall centred on row
        // 350, and width 600 gives centre column 300.
        band->Y = static_cast<double>(pixel::truncated(h - (h - waterline) / 2));
        band->Width = w;
        band->Height = h - waterline;
        band->FillColor = fillColor;
        band->FillOpacity = fillOpacity;
        checked::deref(g2D_Draw).Add(band);
    });
}
