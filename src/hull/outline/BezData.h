#pragma once

#include "platform/core/Point.h"

// One cubic Bezier segment of a station's side, in section coordinates (millimetres):
// B(t) = (1 - t)³ endPt1 + 3(1 - t)² t controlPt1 + 3(1 - t) t² controlPt2 + t³ endPt2.
// A side segment runs downward: endPt1 is its upper end, endPt2 its lower end.
class BezData {
  public:
    // Four points at (0, 0); the side calculators assign all four whenever they compute a segment.
    BezData() = default;

    Point endPt1;
    Point endPt2;
    Point controlPt1;
    Point controlPt2;

    // Stores a whole segment at once (the calculators replace all four points together).
    void Set(const Point& end1, const Point& end2, const Point& control1, const Point& control2) {
        endPt1 = end1;
        endPt2 = end2;
        controlPt1 = control1;
        controlPt2 = control2;
    }
};
