#include "section/LoopParting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace LoopParting {

namespace {

double distance(const Point& a, const Point& b) {
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

// Coordinates in the loop's frame: along the line from the closing point to the tip, and across
// it, positive on the side the way out keeps.
struct Frame {
    Point origin;
    Point along;
    Point across;

    double alongOf(const Point& p) const {
        return (p.X - origin.X) * along.X + (p.Y - origin.Y) * along.Y;
    }
    double acrossOf(const Point& p) const {
        return (p.X - origin.X) * across.X + (p.Y - origin.Y) * across.Y;
    }
};

// The angle at which p lies seen from the origin, counter-clockwise from the line to the tip, in
// [0, 2π).
double angleOf(const Point& p, const Point& origin, const Point& along) {
    const double dx = p.X - origin.X;
    const double dy = p.Y - origin.Y;
    const double angle = std::atan2(along.X * dy - along.Y * dx, along.X * dx + along.Y * dy);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// +1 when the way out keeps left of the line to the tip, -1 when right. Going round the closing
// point counter-clockwise from the line to the tip, the outline's way in (from node `in`, its
// nearest node before the loop that is not on the closing point) must come before its way on (to
// node `on`, the nearest such node after the loop) exactly when the way out runs on the left;
// otherwise the way in would cross the way back. With no way in or on to tell by (a loop at an
// end of the outline), the way out keeps left: a section runs clockwise, its inside on its right,
// so the parted loop holds material, as a rim does.
double sideOfWayOut(const std::vector<Point>& nodes, std::size_t in, std::size_t on,
                    const Point& origin, const Point& along) {
    if (in >= nodes.size() || on >= nodes.size()) {
        return 1;
    }
    const double inAngle = angleOf(nodes[in], origin, along);
    const double onAngle = angleOf(nodes[on], origin, along);
    if (inAngle == onAngle) {
        return 1;
    }
    return inAngle < onAngle ? 1 : -1;
}

std::size_t farthestFrom(const std::vector<Point>& nodes, std::size_t from, std::size_t to,
                         const Point& point) {
    std::size_t farthest = from;
    for (std::size_t k = from + 1; k <= to; ++k) {
        if (distance(nodes[k], point) > distance(nodes[farthest], point)) {
            farthest = k;
        }
    }
    return farthest;
}

// Stands for the closing point among the nodes of a way.
constexpr std::size_t kClosingPoint = static_cast<std::size_t>(-1);

// One way of the loop in the frame: its points from the closing point to the tip, the closing point
// itself (along 0) first where the way's first node lies further along, and for each point the
// node it is (none for the closing point). Where it is asked for an along coordinate outside its
// span, the way runs on level from its end.
struct Way {
    std::vector<double> along;
    std::vector<double> across;
    std::vector<std::size_t> node;

    void add(double u, double w, std::size_t k) {
        along.push_back(u);
        across.push_back(w);
        node.push_back(k);
    }
    // Every point further along than the one before, or the same point again.
    bool steady() const {
        for (std::size_t k = 0; k + 1 < along.size(); ++k) {
            const bool same = along[k + 1] == along[k] && across[k + 1] == across[k];
            if (!(along[k + 1] > along[k]) && !same) {
                return false;
            }
        }
        return true;
    }
    // The across coordinate of the way at the along coordinate `at`, within its span.
    double acrossAt(double at) const {
        for (std::size_t k = 0; k + 1 < along.size(); ++k) {
            if (along[k] <= at && at <= along[k + 1] && along[k + 1] > along[k]) {
                const double t = (at - along[k]) / (along[k + 1] - along[k]);
                return across[k] + t * (across[k + 1] - across[k]);
            }
        }
        return at <= along.front() ? across.front() : across.back();
    }
};

bool withinLimits(const std::vector<Point>& nodes, std::size_t k, const Point& moved,
                  const Limits& limits) {
    const bool end = k == 0 || k + 1 == nodes.size();
    return distance(moved, limits.built[k]) <= limits.reach && (!end || moved.X == nodes[k].X);
}

// The way of the loop from node `from` to the tip, stepping by `step`, in the frame.
Way wayOf(const std::vector<Point>& nodes, const Frame& frame, std::size_t from, std::size_t tip,
          std::ptrdiff_t step) {
    Way way;
    if (frame.alongOf(nodes[from]) > 0) {
        way.add(0, 0, kClosingPoint);
    }
    for (std::size_t k = from;; k += static_cast<std::size_t>(step)) {
        way.add(frame.alongOf(nodes[k]), frame.acrossOf(nodes[k]), k);
        if (k == tip) {
            return way;
        }
    }
}

// Moves every node of `way` short of the tip to the `keep` side of `other` by at least `gap`:
// keep +1 raises it clear, -1 lowers it clear.
void clear(Way& way, const Way& other, double gap, double keep) {
    for (std::size_t k = 0; k + 1 < way.along.size(); ++k) {
        if (way.node[k] != kClosingPoint) {
            const double limit = other.acrossAt(way.along[k]) + keep * gap;
            way.across[k] =
                keep > 0 ? std::max(way.across[k], limit) : std::min(way.across[k], limit);
        }
    }
}

}  // namespace

bool Part(std::vector<Point>& nodes, std::size_t first, std::size_t second, const Point& point,
          const Limits& limits) {
    // The loop's nodes, with those beside it that lie on the closing point (a spike that doubles
    // back onto a node, a pinch through a node): where it closes, the outline must part too.
    std::size_t lo = first + 1;
    while (lo > 0 && nodes[lo - 1] == point) {
        --lo;
    }
    std::size_t hi = second;
    while (hi + 1 < nodes.size() && nodes[hi + 1] == point) {
        ++hi;
    }
    const std::size_t tip = farthestFrom(nodes, lo, hi, point);
    const double length = distance(nodes[tip], point);
    if (!(length > 0)) {
        return false;
    }
    const Point along = {(nodes[tip].X - point.X) / length, (nodes[tip].Y - point.Y) / length};
    const double side = sideOfWayOut(nodes, lo - 1, hi + 1, point, along);
    const Frame frame{point, along, {-along.Y * side, along.X * side}};
    Way out = wayOf(nodes, frame, lo, tip, 1);
    Way back = wayOf(nodes, frame, hi, tip, -1);
    if (!out.steady() || !back.steady()) {
        return false;
    }
    // The way out is raised clear of the way back as built, then the way back lowered clear of
    // the way out as raised; lowering the way back only widens the gaps at the nodes of the way
    // out. Between two neighbouring points of either way the gap runs straight.
    clear(out, back, limits.gap, 1);
    clear(back, out, limits.gap, -1);

    std::vector<Point> parted(nodes.begin() + static_cast<std::ptrdiff_t>(lo),
                              nodes.begin() + static_cast<std::ptrdiff_t>(hi) + 1);
    bool moved = false;
    for (const Way* way : {&out, &back}) {
        for (std::size_t k = 0; k < way->node.size(); ++k) {
            const std::size_t n = way->node[k];
            const double shift = n == kClosingPoint ? 0 : way->across[k] - frame.acrossOf(nodes[n]);
            if (shift == 0) {
                continue;
            }
            const Point to = {nodes[n].X + shift * frame.across.X,
                              nodes[n].Y + shift * frame.across.Y};
            if (!withinLimits(nodes, n, to, limits)) {
                return false;
            }
            parted[n - lo] = to;
            moved = true;
        }
    }
    std::copy(parted.begin(), parted.end(), nodes.begin() + static_cast<std::ptrdiff_t>(lo));
    return moved;
}

}  // namespace LoopParting
