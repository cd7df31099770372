#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Point.h"

// The arithmetic shared by every form of Catmull: knots from chord lengths raised to an
// exponent, the Barry-Goldman pyramid, and the running-sum sampling of one segment.
namespace CatmullKernel {

// The exponent setting in tenths, clamped to 0..10, as the exponent alpha.
inline double Alpha(int64_t setting) {
    if (setting < 0) {
        setting = 0;
    }
    if (setting > 10) {
        setting = 10;
    }
    return static_cast<double>(setting) / 10.0;
}

inline int64_t Clamp(int64_t value, int64_t low, int64_t high) {
    return value < low ? low : (value > high ? high : value);
}

// The knot interval between two consecutive control points: chord length ^ alpha.
inline double KnotInterval(const Point& a, const Point& b, double alpha) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    return std::pow(std::sqrt(dy * dy + dx * dx), alpha);
}

// Why two consecutive control points cannot carry a knot interval, or nothing when they can.
// Coincident points give a zero interval (a division by zero in the pyramid, or a sampling step
// of zero that never reaches the segment's end); with the uniform setting the interval is 1 but
// the curve still has no direction there, so coincidence is refused whatever the exponent.
inline std::optional<std::string> IntervalProblem(const Point& a, const Point& b, double alpha) {
    if (!std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(b.X) || !std::isfinite(b.Y)) {
        return "a control point that is not a finite number";
    }
    const double interval = KnotInterval(a, b, alpha);
    if (a == b || interval == 0.0) {
        return "two consecutive control points at the same place";
    }
    if (!std::isfinite(interval)) {
        return "two consecutive control points too far apart for a knot interval";
    }
    return std::nullopt;
}

struct Segment {
    Point p0, p1, p2, p3;
    double t0 = 0, t1 = 0, t2 = 0, t3 = 0;

    Segment(const Point& a, const Point& b, const Point& c, const Point& d, double alpha)
        : p0(a), p1(b), p2(c), p3(d) {
        t1 = t0 + KnotInterval(p0, p1, alpha);
        t2 = t1 + KnotInterval(p1, p2, alpha);
        t3 = t2 + KnotInterval(p2, p3, alpha);
    }

    // The Barry-Goldman pyramid at t, X and Y with the same weights.
    Point At(double t) const {
        return {Pyramid(p0.X, p1.X, p2.X, p3.X, t), Pyramid(p0.Y, p1.Y, p2.Y, p3.Y, t)};
    }

    double Pyramid(double v0, double v1, double v2, double v3, double t) const {
        const double a1 = v0 * (t1 - t) / (t1 - t0) + v1 * (t - t0) / (t1 - t0);
        const double a2 = v1 * (t2 - t) / (t2 - t1) + v2 * (t - t1) / (t2 - t1);
        const double a3 = v2 * (t3 - t) / (t3 - t2) + v3 * (t - t2) / (t3 - t2);
        const double b1 = a1 * (t2 - t) / (t2 - t0) + a2 * (t - t0) / (t2 - t0);
        const double b2 = a2 * (t3 - t) / (t3 - t1) + a3 * (t - t1) / (t3 - t1);
        return b1 * (t2 - t) / (t2 - t1) + b2 * (t - t1) / (t2 - t1);
    }

    // Calls emit(t, point) for t = t1, t1 + step, ... (a running sum) while t is at most
    // t2 + step / 100: `samples` calls on any input the checks let through. The count is
    // capped at `samples` as well, so no rounding can write past the space made for them.
    template <class Emit>
    void Sample(int64_t samples, Emit&& emit) const {
        const double step = (t2 - t1) / static_cast<double>(samples - 1);
        const double stop = t2 + step / 100.0;
        double t = t1;
        for (int64_t k = 0; k < samples && t <= stop; ++k) {
            emit(t, At(t));
            t += step;
        }
    }
};

// Samples the segments of a run of control points in turn, each `samplesPerSegment` times:
// segment j runs from control point j to j + 1, shaped by its neighbours.
template <class Emit>
void SampleSegments(const std::vector<Point>& controlPoints, double alpha,
                    int64_t samplesPerSegment, Emit&& emit) {
    for (std::size_t j = 1; j + 2 < controlPoints.size(); ++j) {
        Segment(controlPoints[j - 1], controlPoints[j], controlPoints[j + 1], controlPoints[j + 2],
                alpha)
            .Sample(samplesPerSegment, emit);
    }
}

}  // namespace CatmullKernel
