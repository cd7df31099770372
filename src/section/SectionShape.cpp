#include "section/SectionShape.h"

#include <algorithm>
#include <cmath>

#include "design/ValueText.h"

namespace {

using SectionShape::Contact;
using SectionShape::ContactKind;

// Nodes a hair left of the centre line, or a hair off it at the deck and the keel, come from
// rounding, not from a shape.
constexpr double kCentreLineTolerance = 1e-6;

bool samePoint(const Point& a, const Point& b) {
    return a.X == b.X && a.Y == b.Y;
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
