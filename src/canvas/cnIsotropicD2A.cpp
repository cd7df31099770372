#include "canvas/PairedPoints.h"
#include "canvas/ShapeMaking.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

// Row r of D2A is the world point (column 1, column 2); the outlines run through the rows in
// order. The mirror image takes -x (about world x = 0), the reflection -y (about y = 0).

namespace {

constexpr Location at(std::string_view method) {
    return where::controlClassMethod(where::kCustomControl, "cnIsotropic", method);
}

std::vector<Point> mirrored(std::vector<Point> points) {
    for (Point& p : points) {
        p.X = -p.X;
    }
    return points;
}

// Black border, opaque white fill: the filled outlines hide what lies beneath them.
const ShapeStyle kOpaqueWhite{100, Colors::Black, 1, 100, Colors::White};

}  // namespace

std::vector<Point> cnIsotropic::d2aWorldPoints() const {
    return pairedRowsAsPoints(checked::deref(D2A));
}

void cnIsotropic::DrawD2A(double opacity, Color color, double width) {
    guarded(at("DrawD2A"), [&] {
        Group2D& layer = checked::deref(g2D_CurveLines1);
        layer.Add(worldPolylineGroup(d2aWorldPoints(), opacity, color, width));
    });
}

void cnIsotropic::DrawD2A_OnlyMirror() {
    guarded(where::classMethod("cnIsotropic", "DrawD2A_OnlyMirror"), [&] {
        Group2D& layer = checked::deref(g2D_Draw);
        const std::vector<Point> points = mirrored(d2aWorldPoints());
        // No style is set: the segments keep a new curve shape's border.
        const CurveShape defaults;
        layer.Add(worldPolylineGroup(points, defaults.BorderOpacity, defaults.BorderColor,
                                     defaults.BorderWidth));
    });
}

void cnIsotropic::DrawD2A_AndMirror(double opacity, Color color, double width) {
    guarded(at("DrawD2A_AndMirror"), [&] {
        const std::vector<Point> points = d2aWorldPoints();
        for (std::size_t i = 1; i < points.size(); ++i) {
            DrawRealLineYM__(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, opacity,
                             color, width);
        }
    });
}

void cnIsotropic::DrawD2A_AndReflection() {
    guarded(at("DrawD2A_AndReflection"), [&] {
        const std::vector<Point> points = d2aWorldPoints();
        for (std::size_t i = 1; i < points.size(); ++i) {
            DrawRealLineXM__(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, 100,
                             Colors::Black, 1);
        }
    });
}

namespace {

std::vector<Point> mapped(cnIsotropic& canvas, const std::vector<Point>& world) {
    return canvas.PointsPixFromPointsWorld(world, false);
}

}  // namespace

void cnIsotropic::DrawD2A_Opaque() {
    guarded(at("DrawD2A_Opaque"),
            [&] { addFigure(mapped(*this, d2aWorldPoints()), kOpaqueWhite, 0, 0); });
}

void cnIsotropic::DrawD2A_OnlyMirrorOpaque() {
    guarded(at("DrawD2A_OnlyMirrorOpaque"),
            [&] { addFigure(mapped(*this, mirrored(d2aWorldPoints())), kOpaqueWhite, 0, 0); });
}

void cnIsotropic::DrawD2A_AndMirrorOpaque() {
    guarded(at("DrawD2A_AndMirrorOpaque"), [&] {
        const std::vector<Point> outline = d2aWorldPoints();
        // Nothing to close: an empty array draws nothing.
        if (outline.empty()) {
            return;
        }
        // Out along the outline, across to the mirror of the last row, back along the mirror
        // image; the figure closes from the mirror of row 0 to row 0.
        std::vector<Point> corners = mapped(*this, outline);
        const std::vector<Point> image = mapped(*this, mirrored(outline));
        corners.insert(corners.end(), image.rbegin(), image.rend());
        addFigure(corners, kOpaqueWhite, 0, 0);
    });
}
