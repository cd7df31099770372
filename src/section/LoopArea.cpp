#include "section/LoopArea.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/RingArea.h"

namespace LoopArea {

namespace {

double turn(const Point& a, const Point& b, const Point& c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

bool opposite(double u, double v) {
    return (u > 0 && v < 0) || (u < 0 && v > 0);
}

// p lies on the segment ab, its ends included.
bool onSegment(const Point& p, const Point& a, const Point& b) {
    return turn(a, b, p) == 0 && std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) &&
           std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y);
}

// Where the segments ab and cd cross, or where an end of one lies on the other.
std::optional<Point> meeting(const Point& a, const Point& b, const Point& c, const Point& d) {
    const double a2 = turn(c, d, a);
    const double b2 = turn(c, d, b);
    if (opposite(turn(a, b, c), turn(a, b, d)) && opposite(a2, b2)) {
        const double t = a2 / (a2 - b2);
        return Point{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
    }
    for (const Point* p : {&c, &d}) {
        if (onSegment(*p, a, b)) {
            return *p;
        }
    }
    for (const Point* p : {&a, &b}) {
        if (onSegment(*p, c, d)) {
            return *p;
        }
    }
    return std::nullopt;
}

struct Split {
    std::size_t first;   // the ring's segment from point first to point first + 1 ...
    std::size_t second;  // ... meets the later segment second, not its neighbour, ...
    Point point;         // ... here
};

// Two segments of the ring that meet other than where neighbours share their point.
std::optional<Split> findSplit(const std::vector<Point>& ring) {
    const std::size_t m = ring.size();
    for (std::size_t i = 0; i + 2 < m; ++i) {
        const std::size_t last = i == 0 ? m - 1 : m;  // segment m - 1 closes the ring onto point 0
        for (std::size_t j = i + 2; j < last; ++j) {
            if (auto point = meeting(ring[i], ring[i + 1], ring[j], ring[(j + 1) % m])) {
                return Split{i, j, *point};
            }
        }
    }
    return std::nullopt;
}

// The ring without points that repeat their predecessor, the last compared with the first too.
std::vector<Point> withoutRepeats(std::vector<Point> ring) {
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    while (ring.size() > 1 && ring.back() == ring.front()) {
        ring.pop_back();
    }
    return ring;
}

}  // namespace

double Net(const std::vector<Point>& ring) {
    return std::abs(TwiceSignedArea(ring)) / 2;
}

double Covered(const std::vector<Point>& ring) {
    // Each split leaves two pieces of fewer points than the ring they came from (the two segments
    // that meet are not neighbours), so the splitting ends.
    double covered = 0;
    std::vector<std::vector<Point>> pieces = {withoutRepeats(ring)};
    while (!pieces.empty()) {
        std::vector<Point> piece = std::move(pieces.back());
        pieces.pop_back();
        if (piece.size() < 3) {
            continue;
        }
        const std::optional<Split> split = findSplit(piece);
        if (!split) {
            covered += Net(piece);
            continue;
        }
        const auto from = piece.begin() + static_cast<std::ptrdiff_t>(split->first) + 1;
        const auto to = piece.begin() + static_cast<std::ptrdiff_t>(split->second) + 1;
        std::vector<Point> inner = {split->point};
        inner.insert(inner.end(), from, to);
        std::vector<Point> outer = {split->point};
        outer.insert(outer.end(), to, piece.end());
        outer.insert(outer.end(), piece.begin(), from);
        pieces.push_back(withoutRepeats(std::move(inner)));
        pieces.push_back(withoutRepeats(std::move(outer)));
    }
    return covered;
}

}  // namespace LoopArea
