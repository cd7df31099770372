#include "section/SectionShape.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "design/ValueText.h"

namespace {

using SectionShape::Contact;
using SectionShape::ContactKind;

// Nodes a hair left of the centre line, or a hair off it at the deck and the keel, come from
// rounding, not from a shape.
constexpr double kCentreLineTolerance = 1e-6;

double turn(const Point& a, const Point& b, const Point& c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

bool opposite(double u, double v) {
    return (u > 0 && v < 0) || (u < 0 && v > 0);
}

bool samePoint(const Point& a, const Point& b) {
    return a.X == b.X && a.Y == b.Y;
}

double squaredDistance(const Point& a, const Point& b) {
    return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
}

// p lies on the segment ab, its ends included.
bool onSegment(const Point& p, const Point& a, const Point& b) {
    return turn(a, b, p) == 0 && std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) &&
           std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y);
}

// Neighbours ab and bc meet wrongly only when c runs back along ab: a spike of no width, ending at
// whichever of a and c lies nearer to b.
std::optional<Contact> doubledBack(const Point& a, const Point& b, const Point& c, std::size_t i) {
    const double along = (b.X - a.X) * (c.X - b.X) + (b.Y - a.Y) * (c.Y - b.Y);
    if (turn(a, b, c) != 0 || !(along < 0)) {
        return std::nullopt;
    }
    const Point& end = squaredDistance(b, c) <= squaredDistance(b, a) ? c : a;
    return Contact{i, i + 1, end, ContactKind::Overlap};
}

// How segments ab (number i) and cd (number j, not its neighbour) meet, if they do.
std::optional<Contact> meeting(const Point& a, const Point& b, const Point& c, const Point& d,
                               std::size_t i, std::size_t j) {
    const double c1 = turn(a, b, c);
    const double d1 = turn(a, b, d);
    const double a2 = turn(c, d, a);
    const double b2 = turn(c, d, b);
    if (opposite(c1, d1) && opposite(a2, b2)) {
        const double t = a2 / (a2 - b2);
        return Contact{i, j, {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)}, ContactKind::Crossing};
    }
    std::vector<Point> shared;
    for (const Point* p : {&c, &d}) {
        if (onSegment(*p, a, b)) {
            shared.push_back(*p);
        }
    }
    for (const Point* p : {&a, &b}) {
        if (onSegment(*p, c, d)) {
            shared.push_back(*p);
        }
    }
    if (shared.empty()) {
        return std::nullopt;
    }
    const bool onePoint = std::all_of(shared.begin(), shared.end(),
                                      [&](const Point& p) { return samePoint(p, shared.front()); });
    return Contact{i, j, shared.front(), onePoint ? ContactKind::Touch : ContactKind::Overlap};
}

// Nodes i + 1 to j are all one point: segments i and j meet there through repeated nodes, as
// neighbours do, which is no pinch.
bool repeatedNodeBetween(const std::vector<Point>& nodes, std::size_t i, std::size_t j) {
    return std::all_of(nodes.begin() + static_cast<std::ptrdiff_t>(i) + 2,
                       nodes.begin() + static_cast<std::ptrdiff_t>(j) + 1,
                       [&](const Point& p) { return samePoint(p, nodes[i + 1]); });
}

std::optional<Contact> contactOf(const std::vector<Point>& nodes, std::size_t i, std::size_t j) {
    if (i > j) {
        std::swap(i, j);
    }
    if (j == i + 1) {
        return doubledBack(nodes[i], nodes[i + 1], nodes[i + 2], i);
    }
    std::optional<Contact> contact = meeting(nodes[i], nodes[i + 1], nodes[j], nodes[j + 1], i, j);
    if (contact && contact->kind == ContactKind::Touch && repeatedNodeBetween(nodes, i, j)) {
        return std::nullopt;
    }
    return contact;
}

double low(const std::vector<Point>& nodes, std::size_t segment) {
    return std::min(nodes[segment].Y, nodes[segment + 1].Y);
}
double high(const std::vector<Point>& nodes, std::size_t segment) {
    return std::max(nodes[segment].Y, nodes[segment + 1].Y);
}

// A hull end: every node on the one point of the stem or the stern.
bool isTip(const std::vector<Point>& nodes) {
    return std::all_of(nodes.begin(), nodes.end(),
                       [&](const Point& p) { return samePoint(p, nodes.front()); });
}

std::string mm(double value) {
    return ValueText::Amount(value, "mm");
}

std::string contactText(const Contact& contact, const std::vector<Point>& nodes) {
    const std::string near = " near " + mm(nodes[contact.first + 1].Y);
    switch (contact.kind) {
        case ContactKind::Touch:
            return "the outline touches itself" + near;
        case ContactKind::Overlap:
            return "the outline doubles back along itself" + near;
        case ContactKind::Crossing:
        default:
            return "the outline crosses itself" + near;
    }
}

}  // namespace

namespace SectionShape {

std::optional<Contact> FirstContact(const std::vector<Point>& nodes) {
    if (nodes.size() < 3) {
        return std::nullopt;
    }
    std::vector<std::size_t> order(nodes.size() - 1);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return low(nodes, a) < low(nodes, b); });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        for (std::size_t m = k + 1; m < order.size() && low(nodes, order[m]) <= high(nodes, i);
             ++m) {
            if (std::optional<Contact> contact = contactOf(nodes, i, order[m])) {
                return contact;
            }
        }
    }
    return std::nullopt;
}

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
    if (nodes.front().X > kCentreLineTolerance) {
        return "the outline starts " + mm(nodes.front().X) + " off the centre line at the deck";
    }
    if (nodes.back().X > kCentreLineTolerance) {
        return "the outline ends " + mm(nodes.back().X) + " off the centre line at the keel";
    }
    if (!(nodes.back().Y < nodes.front().Y)) {
        return "the keel (" + mm(nodes.back().Y) + ") is not below the deck (" +
               mm(nodes.front().Y) + ")";
    }
    if (const std::optional<Contact> contact = FirstContact(nodes)) {
        return contactText(*contact, nodes);
    }
    return std::nullopt;
}

}  // namespace SectionShape
