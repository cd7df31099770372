/*
 * Resamples a chain at equal arc-length steps, appending to the caller's vector instead of
 * replacing it. Segment lengths are computed once. A single forward walk then keeps startLength
 * and endLength as the cumulative lengths at the two ends of segment k, and interpolates each
 * target within that segment.
 */
#include "polyline/EqualSpacing.h"

namespace EqualSpacing {

void appendEquallySpaced(const Point* chain, std::size_t count, int64_t n,
                         std::vector<Point>& out) {
    const std::size_t segments = count - 1;
    std::vector<double> lengths(segments);
    double total = 0.0;
    for (std::size_t i = 0; i < segments; ++i) {
        lengths[i] = distance(chain[i], chain[i + 1]);
        total = lengths[i] + total;
    }

    const std::size_t firstOut = out.size();
    out.reserve(firstOut + static_cast<std::size_t>(n));
    if (total <= 0.0) {
        out.insert(out.end(), static_cast<std::size_t>(n), chain[0]);
        return;
    }

    // n >= 2 keeps the divisor nonzero. E.g. total 10 and n = 5 give spacing 2.5 and targets 0,
    // 2.5, 5, 7.5, 10.
    const double spacing = total / static_cast<double>(n - 1);
    const std::size_t lastSegment = segments - 1;
    std::size_t k = 0;
    double startLength = 0.0;
    double endLength = lengths[0];
    for (int64_t j = 0; j < n; ++j) {
        // The last target is the total itself, not (n - 1) × spacing, which rounding could push
        // past the end.
        const double target = (j == n - 1) ? total : static_cast<double>(j) * spacing;
        while (k <= lastSegment && target > endLength) {
            startLength = endLength;
            ++k;
            if (k <= lastSegment) {
                endLength = lengths[k] + endLength;
            }
        }
        if (k > lastSegment) {
            out.push_back(chain[segments]);
        } else if (lengths[k] <= 0.0) {
            // A zero-length segment has no fraction to compute, so its end node is used.
            out.push_back(chain[k + 1]);
        } else {
            const double t = (target - startLength) / lengths[k];
            const Point& a = chain[k];
            const Point& b = chain[k + 1];
            out.push_back(Point{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t});
        }
    }
    // Overwriting the first and last appended points drops any rounding from the interpolation at
    // the two ends.
    out[firstOut] = chain[0];
    out.back() = chain[segments];
}

}  // namespace EqualSpacing
