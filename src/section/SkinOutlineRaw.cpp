#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/RingArea.h"
#include "section/SkinOutlineParts.h"

namespace SkinOutline {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kOnCentreLine = 1e-9;  // a node this near the centre line lies on it
constexpr double kArcTolerance = 0.02;  // mm an outward corner may lie beyond its arc
constexpr double kParallel = 1e-12;     // sine of the turn below which two segments are in line

struct OffsetSegment {
    Point a;  // beside the segment's first node
    Point b;  // beside its second node
    Point u;  // unit direction
    Point n;  // unit inward normal
};

// The section extended by the mirror images of the nodes next to its ends on the centre line.
std::vector<Point> extended(const std::vector<Point>& half) {
    std::vector<Point> nodes;
    nodes.reserve(half.size() + 2);
    auto offCentre = [](const Point& p) { return p.X > kOnCentreLine; };
    if (half.front().X <= kOnCentreLine) {
        const auto first = std::find_if(half.begin() + 1, half.end(), offCentre);
        if (first != half.end()) {
            nodes.push_back(Mirror(*first));
        }
    }
    nodes.insert(nodes.end(), half.begin(), half.end());
    if (half.back().X <= kOnCentreLine) {
        const auto last = std::find_if(half.rbegin() + 1, half.rend(), offCentre);
        if (last != half.rend()) {
            nodes.push_back(Mirror(*last));
        }
    }
    return nodes;
}

// +1 when the inside lies to the right of the direction of travel (the section runs clockwise
// from the deck over the side to the keel), -1 otherwise.
double insideSide(const std::vector<Point>& half) {
    return TwiceSignedArea(half) > 0.0 ? -1.0 : 1.0;
}

std::vector<OffsetSegment> offsetSegments(const std::vector<Point>& nodes, double t, double side) {
    std::vector<OffsetSegment> segments;
    segments.reserve(nodes.size());
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const Point d = Sub(nodes[i + 1], nodes[i]);
        const double length = Length(d);
        if (length == 0.0) {
            continue;
        }
        const Point u = Scale(d, 1.0 / length);
        const Point n = Scale(Point{u.Y, -u.X}, side);
        segments.push_back({Add(nodes[i], Scale(n, t)), Add(nodes[i + 1], Scale(n, t)), u, n});
    }
    return segments;
}

Point rotated(Point v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.X * c - v.Y * s, v.X * s + v.Y * c};
}

// The largest turn of an outward corner that one meeting point of the parallels may stand for.
double largestArcStep(double t) {
    return 2.0 * std::acos(1.0 / (1.0 + kArcTolerance / t));
}

// An outward corner: the arc around the corner node from one parallel to the next, drawn as the
// polygon whose sides touch it (its first and last side continue the parallels), so that no
// point of it comes nearer to the node than the thickness.
void appendArc(std::vector<Point>& raw, Point corner, const OffsetSegment& before, double turn,
               double t) {
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / largestArcStep(t))));
    const double step = turn / steps;
    const double radius = t / std::cos(step / 2.0);
    for (int i = 1; i <= steps; ++i) {
        raw.push_back(Add(corner, Scale(rotated(before.n, step * (i - 0.5)), radius)));
    }
}

// An inward corner: the parallels meet where they overlap; otherwise the end of the one is
// joined straight to the start of the next, and the loop this makes is trimmed later.
void appendInwardCorner(std::vector<Point>& raw, const OffsetSegment& before,
                        const OffsetSegment& after) {
    const Point start = raw.back();
    const Point d0 = Sub(before.b, start);
    const Point d1 = Sub(after.b, after.a);
    const double den = Cross(d0, d1);
    if (den != 0.0) {
        const Point w = Sub(after.a, start);
        const double alongBefore = Cross(w, d1) / den;
        const double alongAfter = Cross(w, d0) / den;
        if (alongBefore >= 0.0 && alongBefore <= 1.0 && alongAfter >= 0.0 && alongAfter <= 1.0) {
            raw.push_back(Add(start, Scale(d0, alongBefore)));
            return;
        }
    }
    raw.push_back(before.b);
    raw.push_back(after.a);
}

}  // namespace

std::vector<Point> RawOffset(const std::vector<Point>& halfSection, double thickness) {
    const double side = insideSide(halfSection);
    const std::vector<Point> nodes = extended(halfSection);
    const std::vector<OffsetSegment> segments = offsetSegments(nodes, thickness, side);
    std::vector<Point> raw;
    if (segments.empty()) {
        return raw;
    }
    raw.reserve(2 * segments.size() + 2);
    raw.push_back(segments.front().a);
    for (std::size_t j = 1; j < segments.size(); ++j) {
        const OffsetSegment& before = segments[j - 1];
        const OffsetSegment& after = segments[j];
        const double sine = Cross(before.u, after.u);
        const double cosine = Dot(before.u, after.u);
        if (std::abs(sine) <= kParallel && cosine > 0.0) {
            raw.push_back(before.b);  // in line: the parallels join end to start
        } else if (std::abs(sine) <= kParallel) {
            appendArc(raw, Sub(before.b, Scale(before.n, thickness)), before, side * kPi,
                      thickness);  // the outline turns back on itself
        } else if (side * sine < 0.0) {
            appendInwardCorner(raw, before, after);
        } else {
            appendArc(raw, Sub(before.b, Scale(before.n, thickness)), before,
                      std::atan2(sine, cosine), thickness);
        }
    }
    raw.push_back(segments.back().b);
    return raw;
}

}  // namespace SkinOutline
