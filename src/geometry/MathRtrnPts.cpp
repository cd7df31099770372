/*
 * Samples curves into arrays of points: a circle arc at equal angle steps and a cubic Bezier
 * segment at equal parameter steps. A count of zero or less gives an empty array.
 */
#include "geometry/MathRtrnPts.h"

#include <cmath>

#include "geometry/MathByRef.h"
#include "geometry/MathRtrnDou.h"
#include "platform/core/ErrorHandling.h"

namespace MathRtrnPts {

namespace {

// Tags each guarded call with this module and the method name.
Location at(std::string_view method) {
    return where::moduleMethod("MathRtrnPts", method);
}

}  // namespace

std::vector<Point> ArcCreatePointArray(const Point& center, double radius, double startAngle,
                                       double sweep, int64_t count) {
    return guarded(at("ArcCreatePointArray"), [&] {
        std::vector<Point> points;
        if (count <= 0) {
            return points;
        }
        points.reserve(static_cast<std::size_t>(count));
        double angle = MathRtrnDou::AngleNormalize(startAngle);
        // count - 1 steps span the sweep, so the first point sits at the start angle and the last
        // at start plus sweep; count 5 and sweep pi give steps of pi/4.
        const double step = sweep / static_cast<double>(count - 1);
        for (int64_t i = 0; i < count; ++i) {
            points.push_back(
                Point{center.X + radius * std::cos(angle), center.Y + radius * std::sin(angle)});
            angle = MathRtrnDou::AngleNormalize(angle + step);
        }
        return points;
    });
}

std::vector<Point> BezierCreatePointArray(const Point& e1, const Point& e2, const Point& c1,
                                          const Point& c2, int64_t count) {
    return guarded(at("BezierCreatePointArray"), [&] {
        std::vector<Point> points;
        if (count <= 0) {
            return points;
        }
        Point a3, a2, a1, a0;
        // The coefficients filled by MathByRef::BezierPt are evaluated as one cubic in t per
        // coordinate; count 3 gives t = 0, 0.5 and 1.
        MathByRef::BezierPt(a3, a2, a1, a0, e1, e2, c1, c2);
        points.reserve(static_cast<std::size_t>(count));
        // The parameter is a running sum of equal steps, so the last t may miss 1 by rounding.
        const double step = 1.0 / static_cast<double>(count - 1);
        double t = 0;
        for (int64_t i = 0; i < count; ++i) {
            points.push_back(Point{a3.X * t * t * t + a2.X * t * t + a1.X * t + a0.X,
                                   a3.Y * t * t * t + a2.Y * t * t + a1.Y * t + a0.Y});
            t += step;
        }
        return points;
    });
}

}  // namespace MathRtrnPts
