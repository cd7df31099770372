#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/Point.h"

// Whether two segments of an outline cross, touch or overlap other than where neighbours share a
// node, tested pair by pair by the signs of their areas: a slow way to judge what the section
// code's own search finds.
namespace OutlineMeeting {

inline int side(const Point& a, const Point& b, const Point& c) {
    const double t = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
    return (t > 0) - (t < 0);
}

inline bool within(const Point& p, const Point& a, const Point& b) {
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
           p.Y <= std::max(a.Y, b.Y);
}

inline bool same(const Point& a, const Point& b) {
    return a.X == b.X && a.Y == b.Y;
}

// Segments i < j of the outline meet. Neighbours meet only where the second doubles back along
// the first; segments joined through nodes that all lie on one point meet only there, which is no
// meeting either.
inline bool segmentsMeet(const std::vector<Point>& nodes, std::size_t i, std::size_t j) {
    const Point &a = nodes[i], &b = nodes[i + 1], &c = nodes[j], &d = nodes[j + 1];
    const int s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
    if (j == i + 1) {
        const double along = (b.X - a.X) * (d.X - b.X) + (b.Y - a.Y) * (d.Y - b.Y);
        return s2 == 0 && along < 0;
    }
    if (s1 * s2 < 0 && s3 * s4 < 0) {
        return true;
    }
    const bool touching = (s1 == 0 && within(c, a, b)) || (s2 == 0 && within(d, a, b)) ||
                          (s3 == 0 && within(a, c, d)) || (s4 == 0 && within(b, c, d));
    if (!touching) {
        return false;
    }
    const bool repeatedBetween = std::all_of(nodes.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                             nodes.begin() + static_cast<std::ptrdiff_t>(j) + 1,
                                             [&](const Point& p) { return same(p, b); });
    // Joined through one repeated point, the two meet beyond it only where the second runs back
    // along the first.
    if (repeatedBetween) {
        return s2 == 0 && !same(a, b) && !same(c, d) &&
               (b.X - a.X) * (d.X - c.X) + (b.Y - a.Y) * (d.Y - c.Y) < 0;
    }
    return true;
}

// Whether any two segments of the outline meet.
inline bool MeetsItself(const std::vector<Point>& nodes) {
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        for (std::size_t j = i + 1; j + 1 < nodes.size(); ++j) {
            if (segmentsMeet(nodes, i, j)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace OutlineMeeting
