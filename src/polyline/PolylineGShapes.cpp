#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/shapes/FigureShape.h"
#include "platform/core/shapes/Group2D.h"
#include "polyline/ChainShapes.h"
#include "polyline/PolylineG.h"

// The polyline as drawing shapes: a group of line shapes, or lines appended to a figure.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylineG", method);
}

}  // namespace

void PolylineG::G2D_Empty() {
    // A new group: whoever took the earlier one keeps it with its shapes.
    guarded(at("G2D_Empty"), [&] { g2D_Nuck = std::make_shared<Group2D>(); });
}

void PolylineG::G2D_Fill(const Color& color, int64_t width) {
    guarded(at("G2D_Fill"), [&] {
        G2D_Empty();
        ChainShapes::appendSegmentLines(checked::deref(g2D_Nuck), nodes(), color, width);
    });
}

void PolylineG::FigureShapeAddLines(FigureShape* figure) const {
    guarded(at("FigureShapeAddLines"), [&] {
        const NodeArray& v = nodes();
        const Point& first = checked::at(v, 0);
        float x = static_cast<float>(first.X);
        float y = static_cast<float>(first.Y);
        for (std::size_t i = 1; i < v.size(); ++i) {
            const float nextX = static_cast<float>(v[i].X);
            const float nextY = static_cast<float>(v[i].Y);
            checked::deref(figure).AddLine(x, y, nextX, nextY);
            x = nextX;
            y = nextY;
        }
    });
}
