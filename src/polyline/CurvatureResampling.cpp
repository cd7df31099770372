/*
 * Resamples a chain to an exact node count by curvature-weighted arc length. segmentWeights
 * multiplies each segment's length by a term built from the turn at the node it leaves. resample
 * normalises the anchors through AnchorStretches and sums the weights of each stretch between
 * consecutive anchors. AnchorStretches::apportion then shares the n - k free nodes among the
 * stretches, and appendSamples places each stretch's share at equal steps of cumulative weight.
 * The count and anchor checks run through SimplifyRefusal before any weight is computed.
 */
#include "polyline/CurvatureResampling.h"

#include <cmath>
#include <string>

#include "platform/core/Exceptions.h"
#include "polyline/AnchorStretches.h"
#include "polyline/SimplifyRefusal.h"

namespace CurvatureResampling {

namespace {

// The wrap constants are the program's stored decimals, slightly below π and 2π.
constexpr double kHalfTurn = 3.14159265358979;
constexpr double kFullTurn = 6.28318530717958;
// Keeps the proxy finite between two zero-length segments, and a sample's fraction finite on a
// segment of zero weight.
constexpr double kGuard = 1e-12;

double turn(double fromAngle, double toAngle) {
    double d = toAngle - fromAngle;
    if (d > kHalfTurn) {
        d -= kFullTurn;
    }
    if (d < -kHalfTurn) {
        d += kFullTurn;
    }
    return std::abs(d);
}

// Example with the default a = b = gamma = 1: length 2 and proxy 0.5 weigh 2 × (0.5 + 1) = 3. A
// NaN result fails the test and becomes 0.
double weight(double length, double kappa, const Weighting& w) {
    const double value = length * (std::pow(kappa, w.gamma) * w.b + w.a);
    return value > 0.0 ? value : 0.0;
}

// Keeps a sample's interpolation fraction within 0..1, so it never lands outside its segment.
double clampFraction(double f) {
    if (!(f > 0.0)) {
        return 0.0;  // NaN too
    }
    return f > 1.0 ? 1.0 : f;
}

// Appends m samples of the stretch of segments [first, last) whose weights add up to `sum`. The
// targets rise, so the segment holding each one is found by walking on from the previous one.
void appendSamples(std::span<const Point> points, const std::vector<double>& weights, int64_t first,
                   int64_t last, int64_t m, double sum, std::vector<Point>& out) {
    int64_t s = first;
    double before = 0.0;
    double cumulative = weights[static_cast<std::size_t>(s)];
    for (int64_t i = 1; i <= m; ++i) {
        // The targets split the stretch's weight into m + 1 equal parts, so no sample falls on the
        // anchors at either end. E.g. m = 3 and sum 8 give targets 2, 4 and 6.
        const double target = static_cast<double>(i) * sum / static_cast<double>(m + 1);
        // Stopping at the stretch's last segment means a target that rounding leaves just above
        // the running total is still placed inside the stretch, clamped to its end.
        while (cumulative < target && s + 1 < last) {
            before = cumulative;
            ++s;
            cumulative += weights[static_cast<std::size_t>(s)];
        }
        const auto u = static_cast<std::size_t>(s);
        const double f = clampFraction((target - before) / (weights[u] + kGuard));
        const Point& a = points[u];
        const Point& b = points[u + 1];
        out.push_back(Point{(b.X - a.X) * f + a.X, (b.Y - a.Y) * f + a.Y});
    }
}

}  // namespace

std::vector<double> segmentWeights(std::span<const Point> points, const Weighting& weighting) {
    std::vector<double> weights;
    if (points.size() < 2) {
        return weights;
    }
    const std::size_t segments = points.size() - 1;
    weights.resize(segments);
    double previousLength = 0.0;
    double previousAngle = 0.0;
    for (std::size_t i = 0; i < segments; ++i) {
        const double dx = points[i + 1].X - points[i].X;
        const double dy = points[i + 1].Y - points[i].Y;
        const double length = std::sqrt(dx * dx + dy * dy);
        const double angle = std::atan2(dy, dx);
        const double kappa =
            i == 0 ? 0.0 : turn(previousAngle, angle) / ((length + previousLength) * 0.5 + kGuard);
        weights[i] = weight(length, kappa, weighting);
        previousLength = length;
        previousAngle = angle;
    }
    return weights;
}

std::optional<std::vector<Point>> resample(std::span<const Point> points, int64_t n,
                                           std::span<const int64_t> anchors,
                                           const Weighting& weighting) {
    SimplifyRefusal::requirePositiveCount(n);
    const auto count = static_cast<int64_t>(points.size());
    if (count == 0) {
        return std::nullopt;
    }
    // From here on, a is treated as ascending node indices: each consecutive pair bounds a stretch
    // of segments a[t] to a[t + 1] - 1.
    const std::vector<int64_t> a = AnchorStretches::normalize(anchors, count);
    const auto k = static_cast<int64_t>(a.size());
    SimplifyRefusal::requireAnchorsFit(n, k, count);
    // With no free nodes to place, the anchors alone are the answer. When every node is an anchor,
    // that is the chain itself, which is returned as no result.
    if (n == k) {
        if (k == count) {
            return std::nullopt;
        }
        std::vector<Point> kept;
        kept.reserve(a.size());
        for (int64_t i : a) {
            kept.push_back(points[static_cast<std::size_t>(i)]);
        }
        return kept;
    }

    const std::vector<double> weights = segmentWeights(points, weighting);
    std::vector<double> stretchWeight(a.size() - 1, 0.0);
    for (std::size_t t = 0; t + 1 < a.size(); ++t) {
        double sum = 0.0;
        for (int64_t s = a[t]; s < a[t + 1]; ++s) {
            sum = weights[static_cast<std::size_t>(s)] + sum;
        }
        stretchWeight[t] = sum;
    }
    // Only the n - k free nodes are shared out, because the anchors are pushed separately below.
    const std::vector<int64_t> allocation = AnchorStretches::apportion(stretchWeight, n - k);

    std::vector<Point> result;
    result.reserve(static_cast<std::size_t>(n));
    // Each stretch adds its samples and then its closing anchor, so every anchor appears once and
    // in order.
    result.push_back(points[static_cast<std::size_t>(a[0])]);
    for (std::size_t t = 0; t + 1 < a.size(); ++t) {
        if (allocation[t] > 0) {
            appendSamples(points, weights, a[t], a[t + 1], allocation[t], stretchWeight[t], result);
        }
        result.push_back(points[static_cast<std::size_t>(a[t + 1])]);
    }
    return result;
}

}  // namespace CurvatureResampling
