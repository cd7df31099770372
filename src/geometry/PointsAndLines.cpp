/*
 * Works on points and line segments: distance, midpoint, extension, mirror image and line meetings
 * returned as points, plus routines that write through references to pick the nearest pair of
 * segment ends, offset a segment to both sides, place points on an angle bisector and reverse a
 * point array. IntersectionTwoLinesTwoPointEachLine relies on ClosestEndpoints and
 * MidpointTwoPoints for nearly parallel lines, and IntersectionPerpendicularsOffTwoLines passes
 * its axis-aligned cases to the horizontal and vertical intersection functions. Each function runs
 * through guarded under its namespace's location from ModuleSupport.h.
 */
#include "geometry/PointsAndLines.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/ModuleSupport.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/UlpEquality.h"

namespace MathRtrnDou {

using namespace detail;

double Distance2Points(double x1, double y1, double x2, double y2) {
    return guarded(at("Distance2Points"),
                   [&] { return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)); });
}

}  // namespace MathRtrnDou

namespace MathRtrnPt {

using namespace detail;

namespace {

// Equality within 100 ulps, used to call a line vertical or horizontal or two slopes equal.
bool same100(double a, double b) {
    return equalWithinUlps(a, b, 100);
}

}  // namespace

Point MidpointTwoPoints(const Point& p1, const Point& p2) {
    return guarded(at("MidpointTwoPoints"), [&] {
        return Point{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2};
    });
}

Point DistanceFromLineEnd(const Point& endPoint, const Point& otherPt, double distance) {
    return guarded(at("DistanceFromLineEnd"), [&] {
        // Coincident points define no direction, so endPoint is returned after a log entry.
        if (equalWithinUlps(endPoint.X, otherPt.X, 10) &&
            equalWithinUlps(endPoint.Y, otherPt.Y, 10)) {
            services().systemLog(
                "MathRtrnPoint:DistanceFromLineEnd - no line defined, endPoint and otherPt the "
                "same");
            return endPoint;
        }
        const double dx = otherPt.X - endPoint.X;
        const double dy = otherPt.Y - endPoint.Y;
        const double length = std::sqrt(dx * dx + dy * dy);
        // The unit vector from otherPt to endPoint, scaled by distance: endPoint (0, 0), otherPt
        // (3, 4) and distance 10 give (-6, -8).
        return Point{endPoint.X + distance * (endPoint.X - otherPt.X) / length,
                     endPoint.Y + distance * (endPoint.Y - otherPt.Y) / length};
    });
}

Point MirrorVerticalX(const Point& point, double x0) {
    return guarded(at("MirrorVerticalX"), [&] {
        if (equalWithinUlps(x0, 0.0, 10)) {
            return Point{-point.X, point.Y};
        }
        // Reflection across X = x0: with x0 = 2 the point (5, 1) goes to (-1, 1).
        return Point{2 * x0 - point.X, point.Y};
    });
}

Point IntersectionTwoLinesTwoPointEachLine(const Point& p1, const Point& p2, const Point& p3,
                                           const Point& p4) {
    return guarded(at("IntersectionTwoLinesTwoPointEachLine"), [&] {
        const double a1 = p2.Y - p1.Y;
        const double b1 = p1.X - p2.X;
        const double c1 = a1 * p1.X + b1 * p1.Y;
        const double a2 = p4.Y - p3.Y;
        const double b2 = p3.X - p4.X;
        const double c2 = a2 * p3.X + b2 * p3.Y;
        // Cramer's rule on a·x + b·y = c for both lines; the absolute bound of 1e-5 on det lets
        // shorter lines count as parallel at wider angles.
        const double det = a1 * b2 - a2 * b1;
        if (std::abs(det) < 1e-5) {
            Point nearA;
            Point nearB;
            MathByRef::ClosestEndpoints(p1, p2, p3, p4, nearA, nearB);
            return MidpointTwoPoints(nearA, nearB);
        }
        return Point{(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
    });
}

Point IntersectionPerpendicularsOffTwoLines(const Point& p1, const Point& p2, const Point& p3,
                                            const Point& p4) {
    return guarded(at("IntersectionPerpendicularsOffTwoLines"), [&] {
        const bool vertical1 = same100(p1.X, p2.X);
        const bool horizontal1 = same100(p1.Y, p2.Y);
        const bool vertical2 = same100(p3.X, p4.X);
        const bool horizontal2 = same100(p3.Y, p4.Y);
        // (0, 0) comes back with a message for a line of coincident points or for parallel sloped
        // lines, and with no message for two parallel axis-aligned lines.
        if ((vertical1 && horizontal1) || (vertical2 && horizontal2)) {
            services().messageBox(
                "Error: IntersectionPerpendicularsOffTwoLines has at least one of its lines "
                "undefined. Points are the same.");
            return Point{};
        }
        if ((vertical1 && vertical2) || (horizontal1 && horizontal2)) {
            return Point{};
        }
        if (horizontal1 && vertical2) {
            return Point{p1.X, p3.Y};
        }
        if (horizontal2 && vertical1) {
            return Point{p3.X, p1.Y};
        }
        // A slope here may be infinite or zero, but each branch below reads only the slope of a
        // line that is neither vertical nor horizontal.
        const double m1 = (p2.Y - p1.Y) / (p2.X - p1.X);
        const double m2 = (p4.Y - p3.Y) / (p4.X - p3.X);
        if (horizontal1) {
            return IntersectionVerticalX_m2_x2y2(p1.X, -1 / m2, p3.X, p3.Y);
        }
        if (horizontal2) {
            return IntersectionVerticalX_m2_x2y2(p3.X, -1 / m1, p1.X, p1.Y);
        }
        if (vertical1) {
            return IntersectionHorizontalY_m2_x2y2(p1.Y, -1 / m2, p3.X, p3.Y);
        }
        if (vertical2) {
            return IntersectionHorizontalY_m2_x2y2(p3.Y, -1 / m1, p1.X, p1.Y);
        }
        if (same100(m1, m2)) {
            services().messageBox(
                "Error: IntersectionPerpendicularsOffTwoLines method has parallel lines as "
                "parameters.");
            return Point{};
        }
        const double a = -1 / m1;
        const double b = -1 / m2;
        // Solves y = p1.Y + a·(x - p1.X) = p3.Y + b·(x - p3.X); P1 (0, 0), P2 (1, 1), P3 (4, 0),
        // P4 (5, -1) give (2, -2).
        return Point{(p1.Y - a * p1.X + b * p3.X - p3.Y) / (b - a),
                     (b * p1.Y - a * p3.Y + a * b * (p3.X - p1.X)) / (b - a)};
    });
}

Point IntersectionHorizontalY_m2_x2y2(double y, double m2, double x2, double y2) {
    return guarded(at("IntersectionHorizontalY_m2_x2y2"), [&] {
        // Only an exactly zero slope is rejected here.
        if (m2 == 0.0) {
            services().messageBox(
                "IntersectionHorizontalY_m2_x2y2: two horizontal lines do not have a point of "
                "intersection");
            return Point{};
        }
        return Point{(y - y2) / m2 + x2, y};
    });
}

Point IntersectionVerticalX_m2_x2y2(double x, double m2, double x2, double y2) {
    return guarded(at("IntersectionVerticalX_m2_x2y2"), [&] {
        return Point{x, (x - x2) * m2 + y2};
    });
}

}  // namespace MathRtrnPt

namespace MathByRef {

using namespace detail;

double ClosestEndpoints(const Point& a1, const Point& a2, const Point& b1, const Point& b2,
                        Point& a, Point& b) {
    return guarded(at("ClosestEndpoints"), [&] {
        // Starts with the pair a1, b1 and replaces it only on a strictly smaller distance, so
        // earlier pairs win ties. a1 (0, 0), a2 (5, 0), b1 (10, 0), b2 (6, 0) give a2, b2 and the
        // returned distance 1.
        const Point* nearA = &a1;
        const Point* nearB = &b1;
        double best = distance(a1, b1);
        const std::pair<const Point*, const Point*> others[] = {{&a1, &b2}, {&a2, &b1}, {&a2, &b2}};
        for (const auto& [candidateA, candidateB] : others) {
            const double d = distance(*candidateA, *candidateB);
            if (d < best) {
                best = d;
                nearA = candidateA;
                nearB = candidateB;
            }
        }
        a = *nearA;
        b = *nearB;
        return best;
    });
}

void ParallelSegmentEndpoints(const Point& p1, const Point& p2, double offset, Point& o1, Point& o2,
                              Point& o3, Point& o4) {
    guarded(at("ParallelSegmentEndpoints"), [&] {
        // Nearly horizontal: o1 and o2 go below and o3 and o4 above, whichever way the segment
        // runs, while the general case places o1 and o2 by the segment's direction.
        if (equalWithinUlps(p1.Y, p2.Y, 100)) {
            // Both ends take P1's Y, so the shifted segments are exactly horizontal.
            o1 = Point{p1.X, p1.Y - offset};
            o2 = Point{p2.X, p1.Y - offset};
            o3 = Point{p1.X, p1.Y + offset};
            o4 = Point{p2.X, p1.Y + offset};
            return;
        }
        // Nearly vertical: o1 and o2 shift right and o3 and o4 shift left.
        if (equalWithinUlps(p1.X, p2.X, 100)) {
            o1 = Point{p1.X + offset, p1.Y};
            o2 = Point{p2.X + offset, p2.Y};
            o3 = Point{p1.X - offset, p1.Y};
            o4 = Point{p2.X - offset, p2.Y};
            return;
        }
        const double dx = p2.X - p1.X;
        const double dy = p2.Y - p1.Y;
        const double length = std::sqrt(dx * dx + dy * dy);
        // (nx, ny) is the unit normal to the left of P1→P2; P1 (0, 0), P2 (3, 4) and offset 5 give
        // o1 (-4, 3), o2 (-1, 7), o3 (4, -3), o4 (7, 1).
        const double nx = -dy / length;
        const double ny = dx / length;
        o1 = Point{p1.X + offset * nx, p1.Y + offset * ny};
        o2 = Point{p2.X + offset * nx, p2.Y + offset * ny};
        o3 = Point{p1.X - offset * nx, p1.Y - offset * ny};
        o4 = Point{p2.X - offset * nx, p2.Y - offset * ny};
    });
}

void BisectorPointsLineSegmentJunctionVector(const Point& p1, const Point& junction,
                                             const Point& p3, double offset, Point& a, Point& b) {
    guarded(at("BisectorPointsLineSegmentJunctionVector"), [&] {
        const double ux = p1.X - junction.X;
        const double uy = p1.Y - junction.Y;
        const double vx = p3.X - junction.X;
        const double vy = p3.Y - junction.Y;
        const double length1 = std::sqrt(ux * ux + uy * uy);
        const double length2 = std::sqrt(vx * vx + vy * vy);
        // A leg of zero length has no direction, so both points become the junction.
        if (length1 == 0.0 || length2 == 0.0) {
            a = junction;
            b = junction;
            return;
        }
        const double unitUx = ux / length1;
        const double unitUy = uy / length1;
        // The sum of the two unit legs points along the bisector, and the points lie offset away
        // on either side of the junction. Junction (0, 0), P1 (1, 0), P3 (0, 1) and offset √2 give
        // a (1, 1) and b (-1, -1).
        double wx = unitUx + vx / length2;
        double wy = unitUy + vy / length2;
        double lengthW = std::sqrt(wx * wx + wy * wy);
        // The sum is exactly zero only when the unit legs are exactly opposite.
        if (lengthW == 0.0) {
            // A straight continuation: the first leg's direction turned a quarter turn.
            wx = -unitUy;
            wy = unitUx;
            lengthW = std::sqrt(wx * wx + wy * wy);
        }
        a = Point{junction.X + offset * wx / lengthW, junction.Y + offset * wy / lengthW};
        b = Point{junction.X - offset * wx / lengthW, junction.Y - offset * wy / lengthW};
    });
}

// Reverses the order in place; an empty or one-element array is left as it is.
void ReverseInPlacePtArray(std::vector<Point>& points) {
    guarded(at("ReverseInPlacePtArray"), [&] { std::reverse(points.begin(), points.end()); });
}

}  // namespace MathByRef
