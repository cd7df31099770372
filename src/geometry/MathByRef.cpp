/*
 * Computes points, distances and cubic Bezier coefficients for segments, circles and triangles,
 * writing each result into caller-supplied references. Each public routine runs its body through
 * guarded, with a Location naming this module and the method. BezierPt calls Bezier once per
 * coordinate. BezierLineJoin places control points through local helpers; for slanted lines they
 * defer to MathRtrnPt::DistanceFromLineEnd. Several routines return early on degenerate input,
 * logging or showing a message and leaving some outputs unwritten.
 */
#include "geometry/MathByRef.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/MathRtrnPt.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/UlpEquality.h"

namespace MathByRef {

namespace {

// Gives guarded the module and method name under which each routine in this file reports.
Location at(std::string_view method) {
    return where::moduleMethod("MathByRef", method);
}

constexpr double kPi = 3.14159265358979;
// Upper end of the bisection in GetFromChordAndChordArea. Its entry check, kPi·chord²/8, is the
// half disc on the chord as diameter, the largest area the search can reach.
constexpr double kHalfCircleChordAngle = 1.570796326794895;

double distance(const Point& p, const Point& q) {
    return std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y));
}

// Angles are in radians from the +X axis, as std::cos and std::sin take them.
Point onCircle(const Point& center, double radius, double angle) {
    return Point{center.X + radius * std::cos(angle), center.Y + radius * std::sin(angle)};
}

}  // namespace

// --- Numbers and points -----------------------------------------------------------------------

void NearZeroMakeZeroPoint(Point& point, double tolerance) {
    guarded(at("NearZeroMakeZeroPoint"), [&] {
        // The comparison is strict, so a coordinate exactly at the tolerance stays, and a
        // tolerance of 0 never changes anything.
        if (std::abs(point.X) < tolerance) {
            point.X = 0;
        }
        if (std::abs(point.Y) < tolerance) {
            point.Y = 0;
        }
    });
}

// --- Points and lines -------------------------------------------------------------------------

double ClosestEndpoints(const Point& a1, const Point& a2, const Point& b1, const Point& b2,
                        Point& a, Point& b) {
    return guarded(at("ClosestEndpoints"), [&] {
        const Point* nearA = &a1;
        const Point* nearB = &b1;
        // Starts from A1B1 and replaces it only on a strictly smaller distance, so ties keep the
        // earlier pair. E.g. A1(0,0), A2(5,0), B1(9,0), B2(6,0) give 9, 6, 4 and 1, so A2 and B2
        // are written and 1 is returned.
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
        // Taken first, so two coincident points also end here and never reach the division by a
        // zero length below. For a positive offset o1/o2 lie below and o3/o4 above.
        if (equalWithinUlps(p1.Y, p2.Y, 100)) {
            // Both ends take P1's Y, so the shifted segments are exactly horizontal.
            o1 = Point{p1.X, p1.Y - offset};
            o2 = Point{p2.X, p1.Y - offset};
            o3 = Point{p1.X, p1.Y + offset};
            o4 = Point{p2.X, p1.Y + offset};
            return;
        }
        if (equalWithinUlps(p1.X, p2.X, 100)) {
            // Vertical segment: for a positive offset o1/o2 lie to the right and o3/o4 to the
            // left.
            o1 = Point{p1.X + offset, p1.Y};
            o2 = Point{p2.X + offset, p2.Y};
            o3 = Point{p1.X - offset, p1.Y};
            o4 = Point{p2.X - offset, p2.Y};
            return;
        }
        const double dx = p2.X - p1.X;
        const double dy = p2.Y - p1.Y;
        const double length = std::sqrt(dx * dx + dy * dy);
        // (nx, ny) is the unit normal, the direction turned a quarter turn counterclockwise. E.g.
        // P1(0,0), P2(3,4): length 5, n = (−0.8, 0.6), and offset 10 gives o1 (−8, 6) and o2 (−5,
        // 10).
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
        // u and v are the two legs measured from the junction.
        const double ux = p1.X - junction.X;
        const double uy = p1.Y - junction.Y;
        const double vx = p3.X - junction.X;
        const double vy = p3.Y - junction.Y;
        const double length1 = std::sqrt(ux * ux + uy * uy);
        const double length2 = std::sqrt(vx * vx + vy * vy);
        if (length1 == 0.0 || length2 == 0.0) {
            a = junction;
            b = junction;
            return;
        }
        const double unitUx = ux / length1;
        const double unitUy = uy / length1;
        // The sum of the two unit legs points along the bisector, inside the angle. E.g. J(0,0),
        // P1(1,0), P3(0,2): w = (1,1), length √2, and offset √2 gives a (1,1) and b (−1,−1).
        double wx = unitUx + vx / length2;
        double wy = unitUy + vy / length2;
        double lengthW = std::sqrt(wx * wx + wy * wy);
        // Only an exact cancellation of opposite unit legs takes this branch.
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

void ReverseInPlacePtArray(std::vector<Point>& points) {
    // An empty or one-element vector comes back unchanged.
    guarded(at("ReverseInPlacePtArray"), [&] { std::reverse(points.begin(), points.end()); });
}

// --- Circular segments and arcs ---------------------------------------------------------------

void GetFromChordAndChordArea(double chord, double chordArea, double& chordAngle, double& radius,
                              double& centerToChord, double& restOfCircle) {
    guarded(at("GetFromChordAndChordArea"), [&] {
        if (chordArea > kPi * chord * chord / 8) {
            // Returns without writing any output, so the caller's variables keep their prior
            // values.
            services().messageBox("Impossible to get an area that big with a chord this small");
            return;
        }
        // t is half the central angle: r = chord/(2·sin t) and the segment area is r²/2·(2t − sin
        // 2t). The area grows with t, so a target above it raises lo.
        double lo = 0;
        double hi = kHalfCircleChordAngle;
        double r = 0;
        // At most 20 halvings. The outputs hold the last midpoint, not the bracket.
        for (int iteration = 1; iteration <= 20; ++iteration) {
            const double t = (lo + hi) / 2;
            chordAngle = t;
            r = chord / (2 * std::sin(t));
            radius = r;
            const double area = r * r / 2 * (2 * t - std::sin(2 * t));
            if (chordArea > area) {
                lo = t;
            } else {
                hi = t;
            }
            // The stop test is relative to the target: a chordArea of 0 never meets it, so all 20
            // rounds run.
            if (std::abs(area - chordArea) < 0.001 * chordArea) {
                break;
            }
        }
        // Both results use r from the last round. centerToChord is found by Pythagoras on the
        // radius and the half chord.
        restOfCircle = kPi * r * r - chordArea;
        centerToChord = std::sqrt(r * r - chord * chord / 4);
    });
}

void IntersectTwoSameCircleLowY(const Point& center1, const Point& center2, double radius,
                                Point& point, int64_t& status) {
    guarded(at("IntersectTwoSameCircleLowY"), [&] {
        const double d = distance(center1, center2);
        // Circles too far apart, and concentric ones (d within 5 ULPs of 0), give status 0 with
        // point unwritten.
        if (d > 2 * radius || equalWithinUlps(d, 0.0, 5)) {
            status = 0;
            return;
        }
        const Point middle{(center1.X + center2.X) / 2, (center1.Y + center2.Y) / 2};
        // The circles touch within 5 ULPs, so the single common point is the midpoint of the
        // centres.
        if (equalWithinUlps(d, 2 * radius, 5)) {
            point = middle;
            status = 1;
            return;
        }
        // h is the distance from the midpoint to each intersection along the perpendicular. E.g.
        // C1(0,0), C2(2,0), radius 2: d 2, h √3, right (1, −√3) and left (1, √3), so right is
        // returned.
        const double h = std::sqrt(radius * radius - (d / 2) * (d / 2));
        const double dx = center2.X - center1.X;
        const double dy = center2.Y - center1.Y;
        const Point right{middle.X + dy * h / d, middle.Y - dx * h / d};
        const Point left{middle.X - dy * h / d, middle.Y + dx * h / d};
        // Equal Y values pick right.
        point = right.Y > left.Y ? left : right;
        status = 2;
    });
}

std::vector<Point> PointOnArc(int64_t count, double startAngle, double endAngle,
                              const Point& center, double radius, double tolerance) {
    return guarded(at("PointOnArc"), [&] {
        // Count 0 or 1 yields 2 points, and anything above 100 yields 100.
        const int64_t n = std::min<int64_t>(std::max<int64_t>(count, 2), 100);
        std::vector<Point> points;
        // Only the start point is returned here, whatever the count.
        if (tolerance > std::abs(endAngle - startAngle)) {
            points.push_back(onCircle(center, radius, startAngle));
            return points;
        }
        points.reserve(static_cast<std::size_t>(n));
        points.push_back(onCircle(center, radius, startAngle));
        // There are n − 1 equal steps, and a negative step runs the arc clockwise. The last point
        // uses endAngle directly rather than the accumulated sum, so it lands exactly on the end.
        // E.g. n 3 from 0 to π: angles 0, π/2, π.
        const double step = (endAngle - startAngle) / static_cast<double>(n - 1);
        double angle = startAngle;
        for (int64_t i = 1; i < n - 1; ++i) {
            angle += step;
            points.push_back(onCircle(center, radius, angle));
        }
        points.push_back(onCircle(center, radius, endAngle));
        return points;
    });
}

// --- Triangles --------------------------------------------------------------------------------

void EndCrossbarAtTriangleApex(Point& end1, Point& end2, const Point& apex, const Point& cornerB,
                               const Point& cornerC, double halfLength) {
    guarded(at("EndCrossbarAtTriangleApex"), [&] {
        // Each side is named by its opposite vertex: a = |BC|, c = |AB|, b = |AC|.
        const double a = distance(cornerB, cornerC);
        const double c = distance(apex, cornerB);
        const double b = distance(apex, cornerC);
        // The foot of the apex angle's bisector on BC (angle-bisector theorem). When B and C
        // coincide the foot is that point; the theorem's ratio would divide 0 by 0.
        Point foot = cornerB;
        if (a != 0.0) {
            // m is the foot's distance from B along BC, since the bisector splits BC in the ratio
            // c:b. E.g. A(0,0), B(3,0), C(0,4): a 5, c 3, b 4, m 15/7, foot (12/7, 12/7).
            const double m = a * c / (c + b);
            foot = Point{(cornerC.X - cornerB.X) * m / a + cornerB.X,
                         (cornerC.Y - cornerB.Y) * m / a + cornerB.Y};
        }
        // A vertical bisector gives a horizontal crossbar, with end1 on the left.
        if (equalWithinUlps(foot.X, apex.X, 10)) {
            end1 = Point{apex.X - halfLength, apex.Y};
            end2 = Point{apex.X + halfLength, apex.Y};
            return;
        }
        // A horizontal bisector gives a vertical crossbar, with end1 below.
        if (equalWithinUlps(foot.Y, apex.Y, 10)) {
            end1 = Point{apex.X, apex.Y - halfLength};
            end2 = Point{apex.X, apex.Y + halfLength};
            return;
        }
        // k is the slope perpendicular to the bisector; the two tests above keep both divisions
        // off zero. (1, k)/n is its unit vector, so end1 has the lower X. In the example above k =
        // −1, n = √2, and end1 is (−L/√2, L/√2).
        const double k = -1 / ((foot.Y - apex.Y) / (foot.X - apex.X));
        const double n = std::sqrt(k * k + 1);
        end1 = Point{apex.X - halfLength / n, apex.Y - halfLength * k / n};
        end2 = Point{apex.X + halfLength / n, apex.Y + halfLength * k / n};
    });
}

// --- Cubic Bezier -----------------------------------------------------------------------------

void Bezier(double& a3, double& a2, double& a1, double& a0, double e1, double e2, double c1,
            double c2) {
    guarded(at("Bezier"), [&] {
        // Expands (1−t)³E1 + 3t(1−t)²C1 + 3t²(1−t)C2 + t³E2. At t = 0 only a0 = e1 remains, and at
        // t = 1 the four coefficients sum to e2.
        a3 = e2 - e1 + 3 * c1 - 3 * c2;
        a2 = 3 * e1 - 6 * c1 + 3 * c2;
        a1 = 3 * c1 - 3 * e1;
        a0 = e1;
    });
}

void BezierPt(Point& a3, Point& a2, Point& a1, Point& a0, const Point& e1, const Point& e2,
              const Point& c1, const Point& c2) {
    guarded(at("BezierPt"), [&] {
        Bezier(a3.X, a2.X, a1.X, a0.X, e1.X, e2.X, c1.X, c2.X);
        Bezier(a3.Y, a2.Y, a1.Y, a0.Y, e1.Y, e2.Y, c1.Y, c2.Y);
    });
}

namespace {

// Direction of a line's end relative to its other point, each flag equal within 10 ULPs.
struct LineFlags {
    // vertical is set when the X values match, and horizontal when the Y values match.
    bool vertical = false;
    bool horizontal = false;
};

LineFlags flagsOf(const Point& end, const Point& other) {
    return LineFlags{equalWithinUlps(end.X, other.X, 10), equalWithinUlps(end.Y, other.Y, 10)};
}

// The control point at distance d on the line extended beyond `end`, away from `other`. An
// axis-parallel line copies the cross coordinate exactly; of several tests that hold (a line of
// two nearly equal points) the last wins.
void placeControlPoint(const Point& end, const Point& other, LineFlags flags, double d,
                       Point& control) {
    bool placed = false;
    // Each axis case pushes the end further from other along that axis.
    if (flags.horizontal && end.X < other.X) {
        control = Point{end.X - d, end.Y};
        placed = true;
    }
    if (flags.horizontal && end.X > other.X) {
        control = Point{end.X + d, end.Y};
        placed = true;
    }
    if (flags.vertical && end.Y > other.Y) {
        control = Point{end.X, end.Y + d};
        placed = true;
    }
    if (flags.vertical && end.Y < other.Y) {
        control = Point{end.X, end.Y - d};
        placed = true;
    }
    if (!placed) {
        // Reached for slanted lines, and for an end identical to its other point, where no strict
        // comparison above holds.
        control = MathRtrnPt::DistanceFromLineEnd(end, other, d);
    }
}

bool linesIdentical(const Point& p1, const Point& p2, const Point& p3, const Point& p4,
                    LineFlags line1, LineFlags line2) {
    if (line1.vertical && line2.vertical) {
        // Two vertical lines are one line exactly when their X values match; this also keeps the
        // slopes below from dividing by zero.
        return equalWithinUlps(p1.X, p3.X, 10);
    }
    const double slope1 = (p1.Y - p2.Y) / (p1.X - p2.X);
    const double slope2 = (p3.Y - p4.Y) / (p3.X - p4.X);
    if (!equalWithinUlps(slope1 - slope2, 0.0, 10)) {
        return false;
    }
    return equalWithinUlps(p3.Y - p1.Y, (p3.X - p1.X) * slope1, 10);
}

// In neither coordinate may C1 lie beyond C2, by more than the slack, in the direction P1 to P3.
bool controlPointsInOrder(double end1, double end3, double control1, double control2,
                          double slack) {
    // E.g. P1.X 0, P3.X 10, C1.X 6, C2.X 5, slack 0.5: 6 ≤ 5.5 fails, so another pass follows.
    return end3 >= end1 ? control1 <= control2 + slack : control2 <= control1 + slack;
}

// Finite lines come in order within 30 passes; the bound only stops input such as NaN.
constexpr int kMaxShrinkPasses = 100;

}  // namespace

void BezierLineJoin(const Point& p1, const Point& p2, const Point& p3, const Point& p4, Point& c1,
                    Point& c2, double fraction, bool shrink, bool refuseIdentical) {
    guarded(at("BezierLineJoin"), [&] {
        // fraction is clamped to 0.1..0.9 of the gap between P1 and P3.
        fraction = std::min(0.9, std::max(0.1, fraction));
        const double gap = distance(p1, p3);
        // Ends coincide within 10 ULPs, leaving no gap to bridge.
        if (equalWithinUlps(gap, 0.0, 10)) {
            services().systemLog("MathByRef.BezierLineJoin: Passed lines with same End Point");
            return;
        }
        double d = gap * fraction;
        const LineFlags line1 = flagsOf(p1, p2);
        const LineFlags line2 = flagsOf(p3, p4);
        if (refuseIdentical && linesIdentical(p1, p2, p3, p4, line1, line2)) {
            services().systemLog("MathByRef.BezierLineJoin: Passed identical lines");
            return;
        }
        if (!shrink) {
            // Without shrink the control points are placed once, at gap·fraction from their ends.
            placeControlPoint(p1, p2, line1, d, c1);
            placeControlPoint(p3, p4, line2, d, c2);
            return;
        }
        // Kept so that a search which never succeeds can restore the caller's values.
        const Point given1 = c1;
        const Point given2 = c2;
        // The slack stays at 10 % of the first distance while d loses 10 % each pass. E.g. gap 10
        // and fraction 0.5 give d of 5, 4.5, 4.05… and a slack of 0.5.
        const double slack = 0.1 * d;
        for (int pass = 1; pass <= kMaxShrinkPasses; ++pass) {
            placeControlPoint(p1, p2, line1, d, c1);
            placeControlPoint(p3, p4, line2, d, c2);
            // d shrinks only after placing, so a successful test accepts the points just placed.
            d *= 0.9;
            if (controlPointsInOrder(p1.X, p3.X, c1.X, c2.X, slack) &&
                controlPointsInOrder(p1.Y, p3.Y, c1.Y, c2.Y, slack)) {
                return;
            }
        }
        // The last placements are discarded in favour of the values passed in.
        c1 = given1;
        c2 = given2;
        services().systemLog(
            "MathByRef.BezierLineJoin: Control points not in order after 100 passes");
    });
}

}  // namespace MathByRef
