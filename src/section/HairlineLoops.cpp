#include "section/HairlineLoops.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "section/SectionShape.h"

namespace HairlineLoops {

namespace {

double distance(const Point& a, const Point& b) {
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

Point between(const Point& a, const Point& b, double t) {
    return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
}

// Puts count nodes, from nodes[at] on, evenly inside the segment from a to b.
void spread(std::vector<Point>& nodes, std::size_t at, std::size_t count, const Point& a,
            const Point& b) {
    for (std::size_t m = 1; m <= count; ++m) {
        nodes[at + m - 1] = between(a, b, static_cast<double>(m) / static_cast<double>(count + 1));
    }
}

// Moves the loop's nodes (first + 1 to second) onto the way from nodes[first] over the point to
// nodes[second + 1]: the point itself, where the outline turns, and the others shared over the
// two straight runs by their lengths.
void shortCut(std::vector<Point>& nodes, std::size_t first, std::size_t second,
              const Point& point) {
    const Point from = nodes[first];
    const Point to = nodes[second + 1];
    const std::size_t count = second - first;
    const double before = distance(from, point);
    const double after = distance(point, to);
    if (before == 0 || after == 0) {  // the loop closes on a node: one straight run past it
        spread(nodes, first + 1, count, from, to);
        return;
    }
    const auto onBefore = static_cast<std::size_t>(
        std::llround(static_cast<double>(count - 1) * before / (before + after)));
    spread(nodes, first + 1, onBefore, from, point);
    nodes[first + 1 + onBefore] = point;
    spread(nodes, first + 2 + onBefore, count - 1 - onBefore, point, to);
}

bool isHairline(const Bound& size) {
    return size.area < kHairlineLoop.area && size.width < kHairlineLoop.width;
}

}  // namespace

Bound LoopSize(const std::vector<Point>& nodes, std::size_t first, std::size_t second,
               const Point& point) {
    double twiceArea = 0;
    double perimeter = 0;
    Point previous = point;
    auto add = [&](const Point& next) {
        twiceArea += previous.X * next.Y - next.X * previous.Y;
        perimeter += distance(previous, next);
        previous = next;
    };
    for (std::size_t k = first + 1; k <= second; ++k) {
        add(nodes[k]);
    }
    add(point);
    const double area = std::abs(twiceArea) / 2;
    return {area, perimeter > 0 ? 2 * area / perimeter : 0.0};
}

void Remove(std::vector<Point>& nodes) {
    // Each pass cuts one loop; a cut that left another loop behind is taken up by the next pass,
    // and the passes end however the outline turns out.
    for (std::size_t pass = 0; pass < nodes.size(); ++pass) {
        const std::optional<SectionShape::Contact> contact = SectionShape::FirstContact(nodes);
        if (!contact ||
            !isHairline(LoopSize(nodes, contact->first, contact->second, contact->point))) {
            return;
        }
        shortCut(nodes, contact->first, contact->second, contact->point);
    }
}

}  // namespace HairlineLoops
