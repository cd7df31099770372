#include <algorithm>
#include <cmath>
#include <queue>

#include "platform/core/Exceptions.h"
#include "polyline/RamerDouglasPeucker.h"

// Filling a chain up with midpoints of its longest segments. Rescanning every segment for each
// midpoint would cost the node count times the number added; a queue of the pieces, ordered as
// the scan would choose them (longest first, then the first along the chain), picks the same
// segments in the same order.

namespace RamerDouglasPeucker {

namespace {

struct Piece {
    Point from;
    Point to;
    double length2;       // squared length; a length that is not a number ranks below all others
    std::size_t segment;  // the input segment the piece lies on
    double start;         // where the piece begins on its input segment, 0 to 1 (halves are exact)
    double width;         // its share of the input segment

    bool before(const Piece& other) const {
        return segment != other.segment ? segment < other.segment : start < other.start;
    }
};

double squaredLength(const Point& a, const Point& b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double l2 = dx * dx + dy * dy;
    return std::isnan(l2) ? -1.0 : l2;
}

// The queue's order: the piece the scan picks next on top.
struct PicksLater {
    bool operator()(const Piece& a, const Piece& b) const {
        if (a.length2 != b.length2) {
            return a.length2 < b.length2;
        }
        return b.before(a);
    }
};

}  // namespace

void padToExactCount(std::vector<Point>& points, int64_t n) {
    const auto count = static_cast<int64_t>(points.size());
    if (count >= n) {
        return;
    }
    if (count < 2) {
        throw OutOfBoundsException("A chain of " + std::to_string(count) +
                                   " nodes has no segment to put a midpoint in.");
    }
    std::vector<Piece> pieces;
    pieces.reserve(static_cast<std::size_t>(n - 1));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        pieces.push_back(
            {points[i], points[i + 1], squaredLength(points[i], points[i + 1]), i, 0.0, 1.0});
    }
    std::priority_queue<Piece, std::vector<Piece>, PicksLater> queue(PicksLater{},
                                                                     std::move(pieces));
    for (int64_t added = 0; added < n - count; ++added) {
        const Piece p = queue.top();
        queue.pop();
        const Point mid{(p.from.X + p.to.X) * 0.5, (p.from.Y + p.to.Y) * 0.5};
        const double half = p.width * 0.5;
        queue.push({p.from, mid, squaredLength(p.from, mid), p.segment, p.start, half});
        queue.push({mid, p.to, squaredLength(mid, p.to), p.segment, p.start + half, half});
    }

    std::vector<Piece> ordered;
    ordered.reserve(queue.size());
    while (!queue.empty()) {
        ordered.push_back(queue.top());
        queue.pop();
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const Piece& a, const Piece& b) { return a.before(b); });
    const Point last = points.back();
    points.clear();
    for (const Piece& p : ordered) {
        points.push_back(p.from);
    }
    points.push_back(last);
}

}  // namespace RamerDouglasPeucker
