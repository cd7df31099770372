#include <cmath>

#include "polyline/AnchorStretches.h"
#include "polyline/RamerDouglasPeucker.h"
#include "polyline/SimplifyRefusal.h"

// The anchored simplification: the chain cut at its anchors, the node budget shared by arc
// length, each stretch simplified on its own and the stretches joined, each anchor once.

namespace RamerDouglasPeucker {

namespace {

double arcLength(std::span<const Point> points, int64_t i0, int64_t i1) {
    double sum = 0.0;
    for (int64_t i = i0; i < i1; ++i) {
        const Point& a = points[static_cast<std::size_t>(i)];
        const Point& b = points[static_cast<std::size_t>(i + 1)];
        const double dx = b.X - a.X;
        const double dy = b.Y - a.Y;
        sum = std::sqrt(dx * dx + dy * dy) + sum;
    }
    return sum;
}

}  // namespace

std::optional<std::vector<Point>> toCountExactAnchored(std::span<const Point> points, int64_t n,
                                                       std::span<const int64_t> anchors) {
    SimplifyRefusal::requirePositiveCount(n);
    const auto count = static_cast<int64_t>(points.size());
    if (count == 0 || n == count || (n > count && anchors.empty())) {
        return std::nullopt;
    }
    const std::vector<int64_t> a = AnchorStretches::normalize(anchors, count);
    const auto k = static_cast<int64_t>(a.size());
    SimplifyRefusal::requireAnchorsFit(n, k, count);

    std::vector<Point> result;
    result.reserve(static_cast<std::size_t>(n));
    if (n == k) {
        for (int64_t i : a) {
            result.push_back(points[static_cast<std::size_t>(i)]);
        }
        return result;
    }

    std::vector<double> lengths(a.size() - 1);
    for (std::size_t t = 0; t < lengths.size(); ++t) {
        lengths[t] = arcLength(points, a[t], a[t + 1]);
    }
    const std::vector<int64_t> allocation = AnchorStretches::apportion(lengths, n - k);

    result.push_back(points[static_cast<std::size_t>(a[0])]);
    for (std::size_t t = 0; t < lengths.size(); ++t) {
        const auto first = static_cast<std::size_t>(a[t]);
        const auto size = static_cast<std::size_t>(a[t + 1] - a[t] + 1);
        const std::span<const Point> stretch = points.subspan(first, size);
        const std::optional<std::vector<Point>> part =
            toCountExact(stretch, allocation[t] + 2, kAnchoredSearchLimit);
        const std::span<const Point> kept = part ? std::span<const Point>(*part) : stretch;
        // The stretch's first node is the anchor already in the result.
        result.insert(result.end(), kept.begin() + 1, kept.end());
    }

    // A stretch with no more nodes than its allocation comes back whole and short: fill up.
    // A stretch that no tolerance reduces comes back long: drop nodes before the last.
    padToExactCount(result, n);
    while (static_cast<int64_t>(result.size()) > n) {
        result.erase(result.end() - 2);
    }
    return result;
}

}  // namespace RamerDouglasPeucker
