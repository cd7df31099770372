/*
 * Draws straight segments between world points into shape layers. addWorldSegment converts both
 * ends with pixelPoint and adds one segment through addSegment, and worldPolylineGroup chains it
 * over consecutive points into a new group. drawWorldSegment and drawWorldSegmentPair wrap these
 * in guarded under the caller's method name. Most public methods differ only in the destination
 * layer or, for the XM and YM forms, in a second segment built from an image of the ends.
 * VerticalMarker instead stores a pixel segment under a name.
 */
#include "canvas/PixelArithmetic.h"
#include "canvas/ShapeMaking.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "polyline/PolylinePix.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::controlClassMethod(where::kCustomControl, "cnIsotropic", method);
}

}  // namespace

void cnIsotropic::addWorldSegment(Group2D& layer, const Point& start, const Point& end,
                                  double opacity, Color color, double width) {
    const Point a = pixelPoint(start);
    const Point b = pixelPoint(end);
    // addSegment takes colour before opacity, the reverse of this method's parameter order.
    addSegment(layer, a.X, a.Y, b.X, b.Y, color, opacity, width);
}

Group2DPtr cnIsotropic::worldPolylineGroup(const std::vector<Point>& points, double opacity,
                                           Color color, double width) {
    auto group = std::make_shared<Group2D>();
    // Points i-1 and i make segment i, so n points give n-1 segments, and fewer than two give an
    // empty group.
    for (std::size_t i = 1; i < points.size(); ++i) {
        addWorldSegment(*group, points[i - 1], points[i], opacity, color, width);
    }
    return group;
}

void cnIsotropic::drawWorldSegment(std::string_view method, const Group2DPtr& destination,
                                   const Point& start, const Point& end, double opacity,
                                   Color color, double width) {
    guarded(at(method), [&] {
        addWorldSegment(checked::deref(destination), start, end, opacity, color, width);
    });
}

void cnIsotropic::drawWorldSegmentPair(std::string_view method, const Point& start,
                                       const Point& end, Point (*image)(const Point&),
                                       double opacity, Color color, double width) {
    guarded(at(method), [&] {
        Group2D& layer = checked::deref(g2D_Draw);
        // Both segments share one new group, so the original and its image are added to g2D_Draw
        // as a single shape.
        auto pair = std::make_shared<Group2D>();
        addWorldSegment(*pair, start, end, opacity, color, width);
        addWorldSegment(*pair, image(start), image(end), opacity, color, width);
        layer.Add(pair);
    });
}

void cnIsotropic::DrawStraightLine(double xStart, double yStart, double xEnd, double yEnd,
                                   double opacity, Color color, double width) {
    drawWorldSegment("DrawStraightLine", g2D_StraightLines, {xStart, yStart}, {xEnd, yEnd}, opacity,
                     color, width);
}

void cnIsotropic::DrawStraightLine(const Point& pStart, const Point& pEnd, double opacity,
                                   Color color, double width) {
    drawWorldSegment("DrawStraightLine", g2D_StraightLines, pStart, pEnd, opacity, color, width);
}

void cnIsotropic::VerticalMarker(const std::string& name, int64_t xPix, int64_t yPix,
                                 int64_t lengthPix, bool isDownward, double opacity, Color color,
                                 double width) {
    guarded(at("VerticalMarker"), [&] {
        ShapeDictionary& named = checked::deref(dObject2D);
        // Downward adds the length to the pixel row and upward subtracts it, both through pixel
        // wrapping arithmetic; yPix 100 and length 20 give 120 or 80.
        const int64_t yEnd = isDownward ? pixel::wrappingSum(yPix, lengthPix)
                                        : pixel::wrappingDifference(yPix, lengthPix);
        const auto x = static_cast<double>(xPix);
        // The coordinates are pixels used as given, and Set under an existing name replaces that
        // marker.
        named.Set(Value(name), straightSegment(x, static_cast<double>(yPix), x,
                                               static_cast<double>(yEnd), opacity, color, width));
    });
}

void cnIsotropic::DrawRealLine__(double xStart, double yStart, double xEnd, double yEnd,
                                 double opacity, Color color, double width) {
    drawWorldSegment("DrawRealLine__", g2D_Draw, {xStart, yStart}, {xEnd, yEnd}, opacity, color,
                     width);
}

void cnIsotropic::DrawRealLine(double xStart, double yStart, double xEnd, double yEnd,
                               double opacity, Color color, double width) {
    // Same conversion as DrawRealLine__, but the segment goes into lineUnderConstruction instead
    // of g2D_Draw.
    drawWorldSegment("DrawRealLine", lineUnderConstruction, {xStart, yStart}, {xEnd, yEnd}, opacity,
                     color, width);
}

namespace {

// reflection negates y, mirroring across world y = 0; mirrorImage negates x, mirroring across x =
// 0.
Point reflection(const Point& p) {
    return {p.X, -p.Y};
}

Point mirrorImage(const Point& p) {
    return {-p.X, p.Y};
}

}  // namespace

void cnIsotropic::DrawRealLineXM__(double xStart, double yStart, double xEnd, double yEnd,
                                   double opacity, Color color, double width) {
    drawWorldSegmentPair("DrawRealLineXM__", {xStart, yStart}, {xEnd, yEnd}, reflection, opacity,
                         color, width);
}

void cnIsotropic::DrawRealLineYM__(double xStart, double yStart, double xEnd, double yEnd,
                                   double opacity, Color color, double width) {
    drawWorldSegmentPair("DrawRealLineYM__", {xStart, yStart}, {xEnd, yEnd}, mirrorImage, opacity,
                         color, width);
}

void cnIsotropic::DrawPolyline(const std::shared_ptr<PolylinePix>& pyPix, double opacity,
                               Color color, double width) {
    guarded(at("DrawPolyline"), [&] {
        // The polyline's nodes are treated as world points and chained like any other point list.
        const PolylinePix::NodeArray& nodes = checked::deref(checked::deref(pyPix).apNuck);
        checked::deref(g2D_Draw).Add(worldPolylineGroup(nodes, opacity, color, width));
    });
}
