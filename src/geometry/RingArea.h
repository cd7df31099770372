#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Point.h"

// Twice the signed area of a closed ring of points (counter-clockwise positive; the last point
// joins the first), by the shoelace sum.
inline double TwiceSignedArea(const std::vector<Point>& ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % ring.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return twice;
}
