#pragma once

#include <array>
#include <cstdint>

#include "platform/core/shapes/Object2D.h"

// A line or Bezier curve from its position (X, Y) to its end point (X2, Y2), both in the same
// pixels. Order 0 is a straight line, 1 a quadratic curve with control point 0, 2 a cubic curve
// with control points 0 and 1. Control points are offsets from the start point (X, Y). A curve
// of order 1 or 2 fills the area between the curve and its chord; a new curve has no fill.
class CurveShape : public Object2D {
  public:
    static constexpr std::string_view kTypeName = "CurveShape";
    static constexpr int64_t kControlCount = 2;

    CurveShape() { FillOpacity = 0; }

    std::string_view typeName() const override { return kTypeName; }
    void paint(QPainter& painter) const override;

    // Control point i (0 or 1); any other index raises OutOfBoundsException.
    double& ControlX(int64_t i);
    double ControlX(int64_t i) const;
    double& ControlY(int64_t i);
    double ControlY(int64_t i) const;

    double X2 = 0;
    double Y2 = 0;
    int64_t Order = 0;
    // How many straight pieces approximate a curve; 0 lets the drawing surface choose. Kept for
    // the callers that copy and list it; the drawing is always smooth.
    int64_t Segments = 0;

  private:
    std::array<double, kControlCount> controlX_{};
    std::array<double, kControlCount> controlY_{};
};
