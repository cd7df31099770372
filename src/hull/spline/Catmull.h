#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Point.h"

class Dou2Array;

// A non-uniform Catmull-Rom spline through an ordered run of control points. The knot spacing
// is the chord length raised to the exponent setting / 10 (5: centripetal, 10: chordal, 0:
// uniform); each sample is the Barry-Goldman pyramid. The first and last control points only
// shape the curve, which runs from the second to the next-to-last.
//
// The multi-segment forms refuse, with a message box and the output untouched: control points
// out of X order, fewer than three control points, and two consecutive control points at the
// same place (which would leave a knot interval of zero). The single-segment forms refuse the
// same faults among their four points.
class Catmull {
  public:
    Catmull() = default;

    // The spline through all control points, b samples per segment (clamped to 4..500), the
    // repeated sample at each joint removed. The output is sized once before sampling.
    void CatmullMultiSegment(const std::vector<Point>& controlPoints, int64_t exponentSetting,
                             std::vector<Point>& curve, int64_t samplesPerSegment);
    // Column form: the samples' X and Y in the output's two columns; b clamped to 5..100.
    void CatmullMultiSegment(const std::vector<Point>& controlPoints, int64_t exponentSetting,
                             Dou2Array& curve, int64_t samplesPerSegment);

    // One segment from P1 = (x1, y1) to P2 = (x2, y2), shaped by P0 and P3; samples clamped to
    // 5..2000. These write a trace of (t, X, Y) to a Desktop debug file and show it in a list
    // window; the column form also writes its output to a debug file.
    void CatmullSegment(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                        double y3, int64_t exponentSetting, std::vector<Point>& curve,
                        int64_t samples);
    void CatmullSegment(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                        double y3, int64_t exponentSetting, Dou2Array& curve, int64_t samples);

    std::vector<Point> catPoints;
    std::shared_ptr<Dou2Array> catCurve;
};
