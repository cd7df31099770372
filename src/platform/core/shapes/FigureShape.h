#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/shapes/Object2D.h"

// One piece of a figure's outline, in pixels relative to the figure's position. Coordinates are
// kept in single precision, as the figure shape of the design program's toolkit keeps them.
struct FigureSegment {
    int order = 0;  // 0 straight, 1 quadratic (control point 0), 2 cubic (control points 0, 1)
    float x1 = 0, y1 = 0;
    float x2 = 0, y2 = 0;
    std::array<float, 2> controlX{};
    std::array<float, 2> controlY{};
};

// A closed outline built from pieces added one at a time, placed with its origin at (X, Y).
// The outline runs through the pieces in the order added, joins a piece to the next with a
// straight line where they do not meet, and closes from the end of the last piece back to the
// start of the first; border and fill are drawn along it.
class FigureShape : public Object2D {
  public:
    static constexpr std::string_view kTypeName = "FigureShape";
    std::string_view typeName() const override { return kTypeName; }
    void paint(QPainter& painter) const override;

    void AddLine(double x1, double y1, double x2, double y2);
    void AddQuad(double x1, double y1, double x2, double y2, double cx, double cy);
    void AddCurve(double x1, double y1, double x2, double y2, double cx1, double cy1, double cx2,
                  double cy2);

    int64_t Count() const { return static_cast<int64_t>(segments_.size()); }
    // Piece i; an index outside 0 .. Count() - 1 raises OutOfBoundsException.
    const FigureSegment& Segment(int64_t i) const;

  private:
    std::vector<FigureSegment> segments_;
};
