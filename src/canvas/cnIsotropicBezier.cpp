/*
 * Builds cubic Bezier curve shapes from world-coordinate points and keeps the pixel copies held by
 * the Bezier segment records in step with the current mapping. writeCubic maps the points for all
 * three builders: AddBezSeg_LUC adds a styled curve to the line under construction,
 * CurveShapeCubicBezier also applies a fixed outline style, and BezierCurveShapeCubic sets only
 * the geometry. UpdateBezSegPix rewrites every record in aBS from its world points, so it belongs
 * after any change of the world-to-pixel mapping. Each public method runs its body inside guarded
 * under its own location.
 */
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/shapes/CurveShape.h"

// A cubic curve shape holds its control points as offsets from its start point (X, Y), so
// every cubic the canvas writes takes the mapped control points less the mapped start.

void cnIsotropic::writeCubic(CurveShape& curve, const Point& node1, const Point& node2,
                             const Point& cp1, const Point& cp2) {
    const Point start = pixelPoint(node1);
    const Point end = pixelPoint(node2);
    const Point c1 = pixelPoint(cp1);
    const Point c2 = pixelPoint(cp2);
    curve.Order = 2;
    // Example: a start mapped to (100, 50) and a first control point mapped to (130, 20) store
    // control 0 as (30, -30).
    curve.ControlX(0) = c1.X - start.X;
    curve.ControlY(0) = c1.Y - start.Y;
    curve.ControlX(1) = c2.X - start.X;
    curve.ControlY(1) = c2.Y - start.Y;
    // The start and end points are stored as absolute pixel coordinates, unlike the control
    // points.
    curve.X = start.X;
    curve.Y = start.Y;
    curve.X2 = end.X;
    curve.Y2 = end.Y;
}

// The curve is built from the record's world points, not from its pixel copies, so it follows the
// current mapping even when UpdateBezSegPix has not yet run.
void cnIsotropic::AddBezSeg_LUC(const std::shared_ptr<BezSeg>& segment, double opacity, Color color,
                                double width) {
    guarded(where::classMethod("cnIsotropic", "AddBezSeg_LUC"), [&] {
        Group2D& line = checked::deref(lineUnderConstruction);
        const BezSeg& s = checked::deref(segment);
        auto curve = std::make_shared<CurveShape>();
        writeCubic(*curve, checked::deref(s.node1), checked::deref(s.node2), checked::deref(s.cp1),
                   checked::deref(s.cp2));
        curve->BorderColor = color;
        curve->BorderWidth = width;
        curve->BorderOpacity = opacity;
        line.Add(curve);
    });
}

void cnIsotropic::UpdateBezSegPix() {
    guarded(where::classMethod("cnIsotropic", "UpdateBezSegPix"), [&] {
        // Written into the pixel points the records hold, which their other holders see.
        const auto refresh = [&](const BezSeg::PointPtr& pixel, const BezSeg::PointPtr& world) {
            Point& p = checked::deref(pixel);
            const Point& w = checked::deref(world);
            p.X = static_cast<double>(xPixelFromX(w.X));
            p.Y = static_cast<double>(yPixelFromY(w.Y));
        };
        // An empty aBS leaves nothing to change.
        for (const std::shared_ptr<BezSeg>& record : aBS) {
            const BezSeg& s = checked::deref(record);
            refresh(s.node1Pix, s.node1);
            refresh(s.node2Pix, s.node2);
            refresh(s.cp1Pix, s.cp1);
            refresh(s.cp2Pix, s.cp2);
        }
    });
}

namespace {

constexpr Location at(std::string_view method) {
    return where::controlClassMethod(where::kCustomControlName, "cnIsotropic", method);
}

}  // namespace

void cnIsotropic::CurveShapeCubicBezier(const std::shared_ptr<CurveShape>& curve,
                                        const Point& node1, const Point& node2, const Point& cp1,
                                        const Point& cp2) {
    // Fill opacity 0 hides the black fill, so the curve shows only as its green one-pixel outline.
    guarded(at("CurveShapeCubicBezier"), [&] {
        CurveShape& c = checked::deref(curve);
        writeCubic(c, node1, node2, cp1, cp2);
        c.BorderColor = Colors::Green;
        c.BorderOpacity = 80;
        c.BorderWidth = 1;
        c.FillColor = Colors::Black;
        c.FillOpacity = 0;
    });
}

void cnIsotropic::BezierCurveShapeCubic(const std::shared_ptr<CurveShape>& curve,
                                        const Point& node1, const Point& node2, const Point& cp1,
                                        const Point& cp2) {
    // The curve's colors, width and opacities keep whatever values they already had.
    guarded(at("BezierCurveShapeCubic"),
            [&] { writeCubic(checked::deref(curve), node1, node2, cp1, cp2); });
}
