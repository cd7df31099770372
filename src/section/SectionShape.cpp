#include "section/SectionShape.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "platform/core/NumberFormat.h"

namespace {

// Nodes a hair left of the centre line come from rounding, not from a shape.
constexpr double kCentreLineTolerance = 1e-6;

double turn(const Point& a, const Point& b, const Point& c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

bool opposite(double u, double v) {
    return (u > 0 && v < 0) || (u < 0 && v > 0);
}

// Segments ab and cd cross at a point inside both; touching, meeting at an end or running along
// one another is no crossing.
bool cross(const Point& a, const Point& b, const Point& c, const Point& d) {
    return opposite(turn(a, b, c), turn(a, b, d)) && opposite(turn(c, d, a), turn(c, d, b));
}

double low(const std::vector<Point>& nodes, std::size_t segment) {
    return std::min(nodes[segment].Y, nodes[segment + 1].Y);
}
double high(const std::vector<Point>& nodes, std::size_t segment) {
    return std::max(nodes[segment].Y, nodes[segment + 1].Y);
}

// A segment that crosses a later, non-adjacent one. Only segments whose heights overlap can
// cross: taken from the lowest up, each is tested against those that start below its top, which
// keeps the finest sections of the exports (hundreds of nodes) fast.
std::optional<std::size_t> firstCrossing(const std::vector<Point>& nodes) {
    std::vector<std::size_t> order(nodes.size() - 1);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return low(nodes, a) < low(nodes, b); });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        for (std::size_t m = k + 1; m < order.size() && low(nodes, order[m]) <= high(nodes, i);
             ++m) {
            const std::size_t j = order[m];
            const bool adjacent = i + 1 == j || j + 1 == i;
            if (!adjacent && cross(nodes[i], nodes[i + 1], nodes[j], nodes[j + 1])) {
                return std::min(i, j);
            }
        }
    }
    return std::nullopt;
}

// A hull end: every node on the one point of the stem or the stern.
bool isTip(const std::vector<Point>& nodes) {
    return std::all_of(nodes.begin(), nodes.end(), [&](const Point& p) {
        return p.X == nodes.front().X && p.Y == nodes.front().Y;
    });
}

std::string mm(double value) {
    return formatNumber(value, "0.##") + " mm";
}

}  // namespace

namespace SectionShape {

std::optional<std::string> Problem(const std::vector<Point>& nodes) {
    for (const Point& p : nodes) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
            return std::string("a point of the outline is not a number");
        }
        if (p.X < -kCentreLineTolerance) {
            return "the outline passes the centre line at " + mm(p.Y);
        }
    }
    if (nodes.size() < 3 || isTip(nodes)) {
        return std::nullopt;
    }
    if (!(nodes.back().Y < nodes.front().Y)) {
        return "the keel (" + mm(nodes.back().Y) + ") is not below the deck (" +
               mm(nodes.front().Y) + ")";
    }
    if (const std::optional<std::size_t> at = firstCrossing(nodes)) {
        return "the outline crosses itself near " + mm(nodes[*at + 1].Y);
    }
    return std::nullopt;
}

}  // namespace SectionShape
