/*
 * Adds straight segments to line layers. Vertical and horizontal lines span the whole control at a
 * coordinate that is either a world value mapped to a pixel or a pixel given directly. A
 * polyline's nodes become segments on lineUnderConstruction, which is then handed over to
 * g2D_Polylines.
 */
#include "canvas/PixelArithmetic.h"
#include "canvas/ShapeMaking.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/shapes/CurveShape.h"
#include "polyline/PolylineG.h"

// Takes colour before opacity, while straightSegment takes opacity first; keep the order when
// editing either call.
void cnIsotropic::addSegment(Group2D& layer, double x1, double y1, double x2, double y2,
                             Color color, double opacity, double lineWidth) {
    layer.Add(straightSegment(x1, y1, x2, y2, opacity, color, lineWidth));
}

void cnIsotropic::DrawVerticalLine(double x, Color color, double opacity, double lineWidth) {
    guarded(where::controlClassMethod(where::kCustomControl, "cnIsotropic", "DrawVerticalLine"),
            [&] {
                // The double overload takes a world x and maps it to a pixel column; the int64_t
                // overload takes the column itself.
                const double p = static_cast<double>(pixelColumn(x));
                // From row 0 to height(), the full height of the control.
                addSegment(checked::deref(g2D_VerticalLines), p, 0, p, height(), color, opacity,
                           lineWidth);
            });
}

void cnIsotropic::DrawVerticalLine(int64_t x, Color color, double opacity, double lineWidth) {
    guarded(where::controlClassMethod(where::kCustomControl, "cnIsotropic", "DrawVerticalLine"),
            [&] {
                const double p = static_cast<double>(x);
                addSegment(checked::deref(g2D_VerticalLines), p, 0, p, height(), color, opacity,
                           lineWidth);
            });
}

void cnIsotropic::DrawHorizontalLine(double y, Color color, double opacity, double lineWidth) {
    guarded(where::classMethod("cnIsotropic", "DrawHorizontalLine"), [&] {
        const double q = static_cast<double>(pixelRow(y));
        // From column 0 to width(), the full width of the control.
        addSegment(checked::deref(g2D_HorizontalLines), 0, q, width(), q, color, opacity,
                   lineWidth);
    });
}

void cnIsotropic::DrawHorizontalLine(int64_t y, Color color, double opacity, double lineWidth) {
    guarded(where::controlClassMethod(where::kCustomControl, "cnIsotropic", "DrawHorizontalLine"),
            [&] {
                const double q = static_cast<double>(y);
                addSegment(checked::deref(g2D_HorizontalLines), 0, q, width(), q, color, opacity,
                           lineWidth);
            });
}

void cnIsotropic::PolylineAdd(const std::shared_ptr<PolylineG>& polyline, bool world,
                              double opacity, Color color, double lineWidth) {
    guarded(
        where::controlClassMethod(where::kCustomControlName, "cnIsotropic", "PolylineAdd"), [&] {
            const PolylineG::NodeArray& nodes = checked::deref(checked::deref(polyline).apNuck);
            // With world false, the nodes are used as pixels unchanged. With world true, -2.7 is
            // cut to -2 and then mapped to a pixel column.
            auto place = [&](const Point& p) {
                if (!world) {
                    return p;
                }
                // Whole world units, cut toward zero, then mapped.
                return Point{
                    static_cast<double>(pixelColumn(static_cast<double>(pixel::truncated(p.X)))),
                    static_cast<double>(pixelRow(static_cast<double>(pixel::truncated(p.Y))))};
            };
            // A polyline with fewer than two nodes adds no segment, but it is still handed over
            // below.
            if (nodes.size() >= 2) {
                Point start = place(nodes[0]);
                for (std::size_t i = 1; i < nodes.size(); ++i) {
                    const Point end = place(nodes[i]);
                    addSegment(checked::deref(lineUnderConstruction), start.X, start.Y, end.X,
                               end.Y, color, opacity, lineWidth);
                    // Each end becomes the next start, so consecutive segments share their node.
                    start = end;
                }
            }
            LineUnderContructionTo_Poly();
        });
}

void cnIsotropic::LineUnderContructionTo_Poly() {
    guarded(where::controlClassMethod(where::kCustomControlName, "cnIsotropic",
                                      "LineUnderContructionTo_Poly"),
            [&] { handOverLine(checked::deref(g2D_Polylines)); });
}
