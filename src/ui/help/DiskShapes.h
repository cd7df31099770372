#pragma once

#include <QColor>
#include <QPointF>

class QPainter;
class QPainterPath;

// The two shapes of the countdown disk, positioned by their centre. Angles are radians from
// the positive x axis, growing towards the positive (downward) y axis, so a growing sweep turns
// clockwise. Opacities are percentages. They live in their own namespace: the retained shapes of
// the platform layer carry the same class names.
namespace CountdownDisk {

// The fill and border both shapes are drawn with.
struct ShapeStyle {
    QColor fillColor = Qt::black;
    double fillOpacity = 100;
    QColor borderColor = Qt::black;
    double borderWidth = 1;
    double borderOpacity = 100;
};

struct ArcShape : ShapeStyle {
    double startAngle = 0;
    double arcAngle = 0;  // the sweep
    double width = 0;
    double height = 0;
};

struct OvalShape : ShapeStyle {
    double width = 0;
    double height = 0;
    int segments = 32;
};

// The wedge (pie slice) of the arc's oval, from its start angle over its sweep.
QPainterPath ArcWedgePath(const ArcShape& arc, QPointF centre);

// Draw the shapes with their centre at the offset.
void DrawArc(QPainter& painter, const ArcShape& arc, QPointF offset);
void DrawOval(QPainter& painter, const OvalShape& oval, QPointF offset);

}  // namespace CountdownDisk
