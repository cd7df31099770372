/*
 * Draws the countdown disk's arc wedge and oval with QPainter, each around its centre and in its
 * shape style. Both drawing functions save the painter, set the brush and pen from the style, draw
 * and restore, so the caller's painter state is left unchanged.
 */
#include "ui/help/DiskShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QColor withOpacity(QColor colour, double percent) {
    // The percentage is clamped to 0..100 and mapped to alpha, so 50 gives 0.5 and 150 gives 1.
    colour.setAlphaF(static_cast<float>(std::clamp(percent, 0.0, 100.0) / 100.0));
    return colour;
}

void setStyle(QPainter& painter, const CountdownDisk::ShapeStyle& style) {
    // Zero or negative opacity means no fill. The border needs both a positive opacity and a
    // positive width.
    if (style.fillOpacity > 0) {
        painter.setBrush(withOpacity(style.fillColor, style.fillOpacity));
    } else {
        painter.setBrush(Qt::NoBrush);
    }
    if (style.borderOpacity > 0 && style.borderWidth > 0) {
        painter.setPen(
            QPen(withOpacity(style.borderColor, style.borderOpacity), style.borderWidth));
    } else {
        painter.setPen(Qt::NoPen);
    }
}

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

}  // namespace

namespace CountdownDisk {

QPainterPath ArcWedgePath(const ArcShape& arc, QPointF centre) {
    QRectF box(centre.x() - arc.width / 2, centre.y() - arc.height / 2, arc.width, arc.height);
    QPainterPath path(centre);
    // Qt counts angles anticlockwise on screen; these angles turn clockwise.
    path.arcTo(box, -arc.startAngle * kDegreesPerRadian, -arc.arcAngle * kDegreesPerRadian);
    path.closeSubpath();
    return path;
}

void DrawArc(QPainter& painter, const ArcShape& arc, QPointF offset) {
    painter.save();
    setStyle(painter, arc);
    painter.drawPath(ArcWedgePath(arc, offset));
    painter.restore();
}

void DrawOval(QPainter& painter, const OvalShape& oval, QPointF offset) {
    painter.save();
    setStyle(painter, oval);
    QPolygonF outline;
    // Fewer than three segments are raised to three. The oval is drawn as a polygon of evenly
    // spaced points, not as a true ellipse.
    const int segments = std::max(oval.segments, 3);
    for (int i = 0; i < segments; ++i) {
        double angle = 2 * std::numbers::pi * i / segments;
        outline << QPointF(offset.x() + oval.width / 2 * std::cos(angle),
                           offset.y() + oval.height / 2 * std::sin(angle));
    }
    painter.drawPolygon(outline);
    painter.restore();
}

}  // namespace CountdownDisk
