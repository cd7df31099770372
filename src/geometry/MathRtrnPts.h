#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// Stateless functions that return a new array of points.
namespace MathRtrnPts {

// n points on the circle, from the start angle turning by `sweep` in all; the angles are
// normalised into one full turn after every step. n is not clamped (0 or less: no points).
std::vector<Point> ArcCreatePointArray(const Point& center, double radius, double startAngle,
                                       double sweep, int64_t count);
// n points of the cubic Bezier segment (ends E1, E2, controls C1, C2) at equal steps of t.
std::vector<Point> BezierCreatePointArray(const Point& e1, const Point& e2, const Point& c1,
                                          const Point& c2, int64_t count);

}  // namespace MathRtrnPts
