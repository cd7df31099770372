/*
 * Draws the ellipse inscribed in the inherited local bounds and hit-tests a point by mapping it
 * into the shape's frame and checking that u² + v² ≤ 1.
 */
#include "platform/core/shapes/OvalShape.h"

#include <QPainter>
#include <cmath>

void OvalShape::paint(QPainter& painter) const {
    if (!drawable()) {
        return;
    }
    LocalFrame frame(painter, *this);
    painter.setPen(borderPen(Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(fillBrush());
    painter.drawEllipse(localBounds());
}

bool OvalShape::Contains(double x, double y) const {
    QPointF p;
    double a = std::fabs(Width) / 2;
    double b = std::fabs(Height) / 2;
    // A zero semi-axis would make the divisions below divide by zero.
    if (a == 0 || b == 0 || !toLocal(x, y, p)) {
        return false;
    }
    double u = p.x() / a;
    double v = p.y() / b;
    return u * u + v * v <= 1.0;
}
