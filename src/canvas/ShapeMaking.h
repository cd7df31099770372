#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/core/shapes/CurveShape.h"
#include "platform/core/shapes/Object2D.h"

// The style arguments of the canvas's filled shapes, in the order the drawing operations take
// them; they reach the shape unchanged.
struct ShapeStyle {
    double borderOpacity = 100;
    Color borderColor;
    double borderWidth = 1;
    double fillOpacity = 100;
    Color fillColor;

    void applyTo(Object2D& shape) const {
        shape.BorderOpacity = borderOpacity;
        shape.BorderColor = borderColor;
        shape.BorderWidth = borderWidth;
        shape.FillOpacity = fillOpacity;
        shape.FillColor = fillColor;
    }
};

// A straight curve shape (order 0) between two pixel points with that border; the fill keeps a
// new curve's defaults.
inline std::shared_ptr<CurveShape> straightSegment(double x1, double y1, double x2, double y2,
                                                   double opacity, Color color, double width) {
    auto segment = std::make_shared<CurveShape>();
    segment->X = x1;
    segment->Y = y1;
    segment->X2 = x2;
    segment->Y2 = y2;
    segment->Order = 0;
    segment->BorderOpacity = opacity;
    segment->BorderColor = color;
    segment->BorderWidth = width;
    return segment;
}
