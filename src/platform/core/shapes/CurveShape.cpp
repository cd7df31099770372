/*
 * Checks control-point indexes for the accessors and paints the curve in the shape's local frame.
 * In that frame the curve starts at the origin, which is the shape's (X, Y), and the end point
 * (X2, Y2) is moved into the frame. Order picks a straight line, a quadratic curve or a cubic
 * curve.
 */
#include "platform/core/shapes/CurveShape.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/core/Checked.h"

namespace {
std::size_t controlIndex(int64_t i) {
    // Only 0 and 1 are accepted; for example, ControlX(2) or ControlX(-1) throws through
    // checked::throwOutOfBounds.
    if (i < 0 || i >= CurveShape::kControlCount) {
        checked::throwOutOfBounds(i, CurveShape::kControlCount);
    }
    return static_cast<std::size_t>(i);
}
}  // namespace

double& CurveShape::ControlX(int64_t i) {
    return controlX_[controlIndex(i)];
}
double CurveShape::ControlX(int64_t i) const {
    return controlX_[controlIndex(i)];
}
double& CurveShape::ControlY(int64_t i) {
    return controlY_[controlIndex(i)];
}
double CurveShape::ControlY(int64_t i) const {
    return controlY_[controlIndex(i)];
}

void CurveShape::paint(QPainter& painter) const {
    if (!drawable() || !std::isfinite(X2) || !std::isfinite(Y2)) {
        return;
    }
    LocalFrame frame(painter, *this);
    // In the local frame the start is the origin; the end point is given in the parent's pixels.
    const QPointF end(X2 - X, Y2 - Y);
    // Control points are already offsets from the start, so they are used as they are.
    const QPointF c0(controlX_[0], controlY_[0]);
    const QPointF c1(controlX_[1], controlY_[1]);

    QPainterPath path(QPointF(0, 0));
    if (Order == 1) {
        path.quadTo(c0, end);
    } else if (Order == 2) {
        path.cubicTo(c0, c1, end);
    } else {
        // Any Order other than 1 or 2, negative values included, draws a straight line.
        path.lineTo(end);
    }
    if (Order == 1 || Order == 2) {
        // fillPath treats the open curve as closed, so the filled area is the one between the
        // curve and its chord. A straight line has no area to fill.
        painter.fillPath(path, fillBrush());
    }
    painter.strokePath(path, borderPen(Qt::RoundCap, Qt::RoundJoin));
}
