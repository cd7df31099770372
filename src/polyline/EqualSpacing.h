#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// The arc-length walk that every equal-spacing resampler of the polyline shares.
namespace EqualSpacing {

// Euclidean distance of two nodes: the square root of the summed squared differences.
inline double distance(const Point& a, const Point& b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    return std::sqrt(dx * dx + dy * dy);
}

// Appends n >= 2 new points spaced equally along the straight segments of chain[0 .. count - 1]
// (count >= 1). The first and the last appended point carry the chain's end coordinates exactly;
// a chain of zero length gives n copies of its first node. Each target length is j × spacing,
// computed afresh, and the segment index only moves forward, so the walk is linear.
void appendEquallySpaced(const Point* chain, std::size_t count, int64_t n, std::vector<Point>& out);

}  // namespace EqualSpacing
