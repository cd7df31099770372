/*
 * Builds single points from plane geometry: midpoints, extensions along a line, mirror images and
 * line meetings, then the free corner P of a quadrangle O, A (a, 0), P, B (0, -b) with a right
 * angle at O. constructCorner meets the ray from A at interior angle c with the ray from B at
 * interior angle d, and quadrangleArea takes the shoelace area of the result. The two search
 * functions move both angles toward a right angle by one fraction k through blend, and bisect k
 * until the area reaches the goal, computing the corner once per halving. Each public function
 * runs its body through guarded under its own module location.
 */
#include "geometry/MathRtrnPt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "geometry/MathByRef.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/UlpEquality.h"

namespace MathRtrnPt {

namespace {

// Tags each function's guarded call with this module and the method name.
Location at(std::string_view method) {
    return where::moduleMethod("MathRtrnPt", method);
}

// Equality within 100 units in the last place, the looser test used to call a line vertical or
// horizontal or two slopes the same.
bool same100(double a, double b) {
    return equalWithinUlps(a, b, 100);
}

}  // namespace

// --- Points and lines -------------------------------------------------------------------------

Point MidpointTwoPoints(const Point& p1, const Point& p2) {
    return guarded(at("MidpointTwoPoints"), [&] {
        return Point{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2};
    });
}

Point DistanceFromLineEnd(const Point& endPoint, const Point& otherPt, double distance) {
    return guarded(at("DistanceFromLineEnd"), [&] {
        // Coincident points give no direction, so endPoint comes back unchanged after a log entry
        // instead of a division by a zero length.
        if (equalWithinUlps(endPoint.X, otherPt.X, 10) &&
            equalWithinUlps(endPoint.Y, otherPt.Y, 10)) {
            services().systemLog(
                "MathRtrnPoint:DistanceFromLineEnd - no line defined, endPoint and otherPt the "
                "same");
            return endPoint;
        }
        // The result steps away from otherPt by the unit vector from otherPt to endPoint scaled by
        // distance. With endPoint (0, 0), otherPt (3, 4) and distance 10 the length is 5 and the
        // point is (-6, -8); a negative distance steps back toward otherPt.
        const double dx = otherPt.X - endPoint.X;
        const double dy = otherPt.Y - endPoint.Y;
        const double length = std::sqrt(dx * dx + dy * dy);
        return Point{endPoint.X + distance * (endPoint.X - otherPt.X) / length,
                     endPoint.Y + distance * (endPoint.Y - otherPt.Y) / length};
    });
}

Point MirrorVerticalX(const Point& point, double x0) {
    return guarded(at("MirrorVerticalX"), [&] {
        // An x0 near zero mirrors in the Y axis directly; otherwise the new X is 2·x0 - X, so with
        // x0 = 2 the point (5, 1) goes to (-1, 1).
        if (equalWithinUlps(x0, 0.0, 10)) {
            return Point{-point.X, point.Y};
        }
        return Point{2 * x0 - point.X, point.Y};
    });
}

Point IntersectionTwoLinesTwoPointEachLine(const Point& p1, const Point& p2, const Point& p3,
                                           const Point& p4) {
    return guarded(at("IntersectionTwoLinesTwoPointEachLine"), [&] {
        // Each line is written as a·x + b·y = c from its two points, and Cramer's rule solves the
        // pair. P1 (0, 0), P2 (2, 2), P3 (0, 2), P4 (2, 0) give det -8 and the meeting point (1,
        // 1).
        const double a1 = p2.Y - p1.Y;
        const double b1 = p1.X - p2.X;
        const double c1 = a1 * p1.X + b1 * p1.Y;
        const double a2 = p4.Y - p3.Y;
        const double b2 = p3.X - p4.X;
        const double c2 = a2 * p3.X + b2 * p3.Y;
        const double det = a1 * b2 - a2 * b1;
        // det is the cross product of the two direction vectors, so this absolute bound lets short
        // lines count as parallel at a wider angle than long ones.
        if (std::abs(det) < 1e-5) {
            Point nearA;
            Point nearB;
            // Parallel or nearly so: the midpoint of the closest pair among the four segment ends
            // is returned instead of a meeting point.
            MathByRef::ClosestEndpoints(p1, p2, p3, p4, nearA, nearB);
            return MidpointTwoPoints(nearA, nearB);
        }
        return Point{(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
    });
}

Point IntersectionPerpendicularsOffTwoLines(const Point& p1, const Point& p2, const Point& p3,
                                            const Point& p4) {
    return guarded(at("IntersectionPerpendicularsOffTwoLines"), [&] {
        // The perpendicular to P1P2 at P1 is met with the perpendicular to P3P4 at P3. A line of
        // coincident points and two parallel sloped lines give (0, 0) with a message box; two
        // parallel axis-aligned lines give (0, 0) without one.
        const bool vertical1 = same100(p1.X, p2.X);
        const bool horizontal1 = same100(p1.Y, p2.Y);
        const bool vertical2 = same100(p3.X, p4.X);
        const bool horizontal2 = same100(p3.Y, p4.Y);
        if ((vertical1 && horizontal1) || (vertical2 && horizontal2)) {
            services().messageBox(
                "Error: IntersectionPerpendicularsOffTwoLines has at least one of its lines "
                "undefined. Points are the same.");
            return Point{};
        }
        if ((vertical1 && vertical2) || (horizontal1 && horizontal2)) {
            return Point{};
        }
        // A horizontal line has a vertical perpendicular and the reverse, so mixed axis-aligned
        // lines meet without any slope.
        if (horizontal1 && vertical2) {
            return Point{p1.X, p3.Y};
        }
        if (horizontal2 && vertical1) {
            return Point{p3.X, p1.Y};
        }
        // One of these slopes can be infinite or zero in the branches below, but each branch reads
        // only the slope of the line that is neither vertical nor horizontal.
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
        // Equal slopes give parallel perpendiculars that never meet.
        if (same100(m1, m2)) {
            services().messageBox(
                "Error: IntersectionPerpendicularsOffTwoLines method has parallel lines as "
                "parameters.");
            return Point{};
        }
        // The perpendiculars y = p1.Y + a·(x - p1.X) and y = p3.Y + b·(x - p3.X) are solved
        // together. P1 (0, 0), P2 (1, 1), P3 (4, 0), P4 (5, -1) give a = -1, b = 1 and the point
        // (2, -2).
        const double a = -1 / m1;
        const double b = -1 / m2;
        return Point{(p1.Y - a * p1.X + b * p3.X - p3.Y) / (b - a),
                     (b * p1.Y - a * p3.Y + a * b * (p3.X - p1.X)) / (b - a)};
    });
}

Point IntersectionHorizontalY_m2_x2y2(double y, double m2, double x2, double y2) {
    return guarded(at("IntersectionHorizontalY_m2_x2y2"), [&] {
        // Only an exactly zero slope is rejected; otherwise y - y2 = m2·(x - x2) is solved for x
        // at the given y.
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

// --- Quadrangle corner ------------------------------------------------------------------------

namespace {

// Angles are clamped to at least 1e-4 radians, and a ray cross product below 1e-4 in magnitude
// counts as parallel.
constexpr double kSmallestAngle = 1e-4;
constexpr double kParallelLimit = 1e-4;
// Only ComputeQuadrangleLowerRightCorner uses these stored values; the other corner functions use
// full-precision pi and pi/2, so their results can differ in the last digits.
constexpr double kStoredPi = 3.14159265358979;
constexpr double kStoredRightAngle = 1.570796326794897;
constexpr double kRightAngle = std::numbers::pi / 2;

// When the rays are parallel, t, s and the corner keep their zero defaults; otherwise P = A + t·u
// = B + s·w.
struct CornerRays {
    bool parallel = false;
    double t = 0;  // length AP along the ray from A
    double s = 0;  // length BP along the ray from B
    Point corner;
};

// P as the meeting point of the ray from A (interior angle c) and the ray from B (interior angle
// d), with the caller's values of pi and of the right angle.
CornerRays constructCorner(double a, double b, double c, double d, double pi, double rightAngle) {
    // u leaves A at direction c - pi and w leaves B at pi/2 - d; at right angles u is (0, -1) and
    // w is (1, 0), so P lands on (a, -b).
    const double towardsA = c - pi;
    const double ux = std::cos(towardsA);
    const double uy = std::sin(towardsA);
    const double e = rightAngle - d;
    const double wx = std::cos(e);
    const double wy = std::sin(e);
    // f is the determinant of t·u - s·w = B - A, which Cramer's rule solves for t and s. With a =
    // 3, b = 2, c = pi/4 and d = pi/2, f is about -0.707, t about 2.83, s = 1 and P = (1, -2).
    const double f = ux * (-wy) - (-wx) * uy;
    CornerRays rays;
    if (std::abs(f) < kParallelLimit) {
        rays.parallel = true;
        return rays;
    }
    rays.t = (a * wy - b * wx) / f;
    rays.s = (ux * (-b) - uy * (-a)) / f;
    rays.corner = Point{a + rays.t * ux, rays.t * uy};
    return rays;
}

// Shoelace area of O, A, P, B, positive when P lies below and to the right; P (1, -2) with a = 3
// and b = 2 gives 4.
double quadrangleArea(double a, double b, const Point& corner) {
    return 0.5 * (b * corner.X - a * corner.Y);
}

double clampAngle(double angle, double largest) {
    return std::max(kSmallestAngle, std::min(angle, largest));
}

// The angle moved toward a right angle by the fraction k.
double blend(double angle, double k) {
    // k = 0 keeps the angle and k = 1 gives pi/2; both search functions move c and d by the same
    // k.
    return angle + k * (kRightAngle - angle);
}

}  // namespace

Point ComputeQuadrangleLowerRightCorner(double a, double b, double c, double d, double& area) {
    return guarded(at("ComputeQuadrangleLowerRightCorner"), [&] {
        if (a <= 0 || b <= 0) {
            area = 0;
            return Point{};
        }
        c = clampAngle(c, kStoredRightAngle);
        d = clampAngle(d, kStoredRightAngle);
        const CornerRays rays = constructCorner(a, b, c, d, kStoredPi, kStoredRightAngle);
        // Parallel rays, a corner behind either ray's start, or a corner outside the lower right
        // quarter all give the rectangle corner (a, -b) with area a·b.
        if (rays.parallel || rays.t <= 0 || rays.s <= 0 || rays.corner.X <= 0 ||
            rays.corner.Y >= 0) {
            area = a * b;
            return Point{a, -b};
        }
        area = quadrangleArea(a, b, rays.corner);
        return rays.corner;
    });
}

Point CalculateQuadrangleCorner(double a, double b, double c, double d, double& area) {
    return guarded(at("CalculateQuadrangleCorner"),
                   [&] { return pCalculateGeometryCore(a, b, c, d, area); });
}

// a and b are not checked here, and the area is taken as a magnitude, so a corner on the other
// side still gives a positive value.
Point pCalculateGeometryCore(double a, double b, double c, double d, double& area) {
    return guarded(at("pCalculateGeometryCore"), [&] {
        c = clampAngle(c, kRightAngle);
        d = clampAngle(d, kRightAngle);
        const CornerRays rays = constructCorner(a, b, c, d, std::numbers::pi, kRightAngle);
        if (rays.parallel) {
            area = 0;
            return Point{0, -1};
        }
        area = std::abs(quadrangleArea(a, b, rays.corner));
        return rays.corner;
    });
}

Point FindQuadrangleCornerForArea(double a, double b, double c, double d, double targetArea,
                                  double& fraction) {
    return guarded(at("FindQuadrangleCornerForArea"), [&] {
        if (a <= 0 || b <= 0) {
            fraction = 0;
            return Point{};
        }
        double largest = a * b;
        // The tolerance is relative to a·b: 6e-9 for a = 3, b = 2.
        const double tolerance = a * b * 1e-9;
        c = clampAngle(c, kRightAngle);
        d = clampAngle(d, kRightAngle);
        double area0 = 0;
        const Point corner0 = CalculateQuadrangleCorner(a, b, c, d, area0);
        if (area0 <= 0) {
            fraction = 0;
            return corner0;
        }
        largest = std::max(largest, area0);
        // A target below the start area is raised to it and one above the largest is lowered to
        // it; at either end the corner returns without a search, with fraction 0 or 1.
        const double goal = targetArea < area0 ? area0 : std::min(targetArea, largest);
        if (std::abs(goal - area0) <= tolerance) {
            fraction = 0;
            return corner0;
        }
        if (std::abs(goal - largest) <= tolerance) {
            fraction = 1;
            return Point{a, -b};
        }
        double area1 = 0;
        // area1 is the area at k = 1 and only decides which end of k has the smaller area; the
        // returned corner is discarded.
        CalculateQuadrangleCorner(a, b, blend(c, 1), blend(d, 1), area1);
        // The ends of the search, ordered so that the low end has the smaller area.
        double kLow = 0;
        double kHigh = 1;
        if (area0 > area1) {
            std::swap(kLow, kHigh);
        }
        double k = 0;
        Point corner;
        // At most 40 halvings, leaving k within 2^-40 unless an area within tolerance comes first;
        // fraction is the last midpoint tried, and corner is the corner at that midpoint.
        for (int halving = 1; halving <= 40; ++halving) {
            k = (kLow + kHigh) * 0.5;
            double area = 0;
            corner = CalculateQuadrangleCorner(a, b, blend(c, k), blend(d, k), area);
            if (std::abs(area - goal) <= tolerance) {
                break;
            }
            if (goal > area) {
                kLow = k;
            } else {
                kHigh = k;
            }
        }
        fraction = k;
        return corner;
    });
}

Point FindCornerForArea(double a, double b, double c, double d, double targetArea,
                        double& fraction) {
    return guarded(at("FindCornerForArea"), [&] {
        // The goal is clamped as in FindQuadrangleCornerForArea, but here the tolerance is an
        // absolute 1e-4 and a and b are not checked.
        double area0 = 0;
        const Point corner0 = pCalculateGeometryCore(a, b, c, d, area0);
        const double largest = std::max(a * b, area0);
        const double goal = std::max(area0, std::min(targetArea, largest));
        if (std::abs(goal - area0) < 1e-4) {
            fraction = 0;
            return corner0;
        }
        double unused = 0;
        if (std::abs(goal - largest) < 1e-4) {
            fraction = 1;
            return pCalculateGeometryCore(a, b, kRightAngle, kRightAngle, unused);
        }
        // The area is taken to rise with k, so k = 0 is always the low end.
        double low = 0;
        double high = 1;
        double k = 0;
        for (int halving = 1; halving <= 50; ++halving) {
            k = (low + high) / 2;
            double area = 0;
            pCalculateGeometryCore(a, b, blend(c, k), blend(d, k), area);
            if (goal > area) {
                low = k;
            } else {
                high = k;
            }
            // The width 2^-n after halving n first falls below 1e-4 at n = 14, so this test ends
            // the loop there; k is the last midpoint and its corner is computed again.
            if (std::abs(high - low) < 1e-4) {
                break;
            }
        }
        fraction = k;
        return pCalculateGeometryCore(a, b, blend(c, k), blend(d, k), unused);
    });
}

}  // namespace MathRtrnPt
