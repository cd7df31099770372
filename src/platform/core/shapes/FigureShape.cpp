/*
 * Records outline pieces as single-precision FigureSegments and paints them as one closed path in
 * the figure's local frame. Each Add method stores the order code that paint switches on: 0 for a
 * line, 1 for a quadratic curve using control slot 0, and 2 for a cubic curve using both slots.
 * Paint chains the pieces in the order they were added and bridges any gaps between them with
 * straight lines.
 */
#include "platform/core/shapes/FigureShape.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/core/Checked.h"

namespace {
float single(double v) {
    return static_cast<float>(v);
}
}  // namespace

void FigureShape::AddLine(double x1, double y1, double x2, double y2) {
    // A line leaves both control arrays at zero; paint does not read them for order 0.
    segments_.push_back({0, single(x1), single(y1), single(x2), single(y2), {}, {}});
}

void FigureShape::AddQuad(double x1, double y1, double x2, double y2, double cx, double cy) {
    // The second control slot stays zero, since a quadratic curve reads only slot 0.
    segments_.push_back(
        {1, single(x1), single(y1), single(x2), single(y2), {single(cx), 0}, {single(cy), 0}});
}

void FigureShape::AddCurve(double x1, double y1, double x2, double y2, double cx1, double cy1,
                           double cx2, double cy2) {
    segments_.push_back({2,
                         single(x1),
                         single(y1),
                         single(x2),
                         single(y2),
                         {single(cx1), single(cx2)},
                         {single(cy1), single(cy2)}});
}

const FigureSegment& FigureShape::Segment(int64_t i) const {
    return checked::at(segments_, i);
}

void FigureShape::paint(QPainter& painter) const {
    // A figure with no pieces draws nothing.
    if (!drawable() || segments_.empty()) {
        return;
    }
    QPainterPath outline;
    for (const FigureSegment& s : segments_) {
        const QPointF start(s.x1, s.y1);
        const QPointF end(s.x2, s.y2);
        // The first piece opens the subpath at its own start point.
        if (outline.elementCount() == 0) {
            outline.moveTo(start);
        } else if (outline.currentPosition() != start) {
            outline.lineTo(start);
        }
        const QPointF c0(s.controlX[0], s.controlY[0]);
        const QPointF c1(s.controlX[1], s.controlY[1]);
        if (s.order == 1) {
            outline.quadTo(c0, end);
        } else if (s.order == 2) {
            outline.cubicTo(c0, c1, end);
        } else {
            outline.lineTo(end);
        }
    }
    // Closing the path draws a line from the last end point back to the first start point.
    outline.closeSubpath();

    // The path holds coordinates relative to the figure, so the frame's move to (X, Y) puts it in
    // place. The pen and brush set below are undone when the frame restores the painter.
    LocalFrame frame(painter, *this);
    painter.setPen(borderPen(Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(fillBrush());
    painter.drawPath(outline);
}
