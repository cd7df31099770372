/*
 * Paints the arc in the shape's local frame: first it fills the wedge between the arc and the
 * centre, then it strokes the arc on its own.
 */
#include "platform/core/shapes/ArcShape.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

void ArcShape::paint(QPainter& painter) const {
    if (!drawable() || !std::isfinite(StartAngle) || !std::isfinite(ArcAngle)) {
        return;
    }
    LocalFrame frame(painter, *this);
    // Qt counts degrees counter-clockwise on screen; the arc's angles run clockwise.
    const double start = -StartAngle * 180.0 / std::numbers::pi;
    const double sweep = -ArcAngle * 180.0 / std::numbers::pi;
    const QRectF bounds = localBounds();

    // The path starts at the centre, so closing the subpath adds the two radii and the fill
    // becomes a wedge.
    QPainterPath wedge(bounds.center());
    wedge.arcTo(bounds, start, sweep);
    wedge.closeSubpath();
    painter.fillPath(wedge, fillBrush());

    QPainterPath arc;
    // arcMoveTo jumps to the start of the arc without drawing a line, so the stroke shows no
    // radii.
    arc.arcMoveTo(bounds, start);
    arc.arcTo(bounds, start, sweep);
    painter.strokePath(arc, borderPen(Qt::FlatCap, Qt::RoundJoin));
}
