/*
 * Draws a rounded rectangle over the inherited local bounds with the shape's pen and brush.
 */
#include "platform/core/shapes/RoundRectShape.h"

#include <QPainter>
#include <cmath>

void RoundRectShape::paint(QPainter& painter) const {
    if (!drawable()) {
        return;
    }
    LocalFrame frame(painter, *this);
    painter.setPen(borderPen(Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(fillBrush());
    // Qt takes corner radii, so the corner ellipse sizes are halved.
    painter.drawRoundedRect(localBounds(), std::fabs(CornerWidth) / 2, std::fabs(CornerHeight) / 2,
                            Qt::AbsoluteSize);
}
