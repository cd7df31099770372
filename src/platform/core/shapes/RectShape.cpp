/*
 * Draws the rectangle in the shape's local frame and hit-tests points by mapping them back into
 * that frame, where the rectangle is axis-aligned and centred on the origin.
 */
#include "platform/core/shapes/RectShape.h"

#include <QPainter>
#include <cmath>

void RectShape::paint(QPainter& painter) const {
    if (!drawable()) {
        return;
    }
    LocalFrame frame(painter, *this);
    painter.setPen(borderPen(Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fillBrush());
    painter.drawRect(localBounds());
}

bool RectShape::Contains(double x, double y) const {
    QPointF p;
    if (!toLocal(x, y, p)) {
        return false;
    }
    return std::fabs(p.x()) <= std::fabs(Width) / 2 && std::fabs(p.y()) <= std::fabs(Height) / 2;
}

QRectF RectShape::localBounds() const {
    // normalized() swaps the corners, so a negative Width or Height still gives a rectangle of
    // positive size.
    return QRectF(-Width / 2, -Height / 2, Width, Height).normalized();
}

bool RectShape::toLocal(double x, double y, QPointF& local) const {
    if (!drawable() || Scale == 0) {
        return false;
    }
    double dx = x - X;
    double dy = y - Y;
    // Undo the clockwise rotation, then the scale.
    double c = std::cos(Rotation);
    double s = std::sin(Rotation);
    // For example, with Rotation π/2 and Scale 1, the offset (0, 1) maps to the local point (1,
    // 0).
    local = QPointF((c * dx + s * dy) / Scale, (-s * dx + c * dy) / Scale);
    return true;
}
