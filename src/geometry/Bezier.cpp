/*
 * Works with cubic Bezier segments in power form. MathByRef::Bezier turns the two ends and two
 * controls of one coordinate into coefficients of t³, t², t and 1. The cubic helper,
 * BezierY_FromKnownX and BezierCreatePointArray then evaluate those coefficients at chosen t.
 * BezierY_FromKnownX bisects t on the X polynomial and returns Y at the t it reaches.
 * BezierLineJoin places two control points on the extensions of two lines, and can shrink their
 * distance until they lie in the order of the ends; rejected inputs are logged through services().
 */
#include "geometry/Bezier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/ModuleSupport.h"
#include "geometry/PointsAndLines.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/UlpEquality.h"

namespace MathRtrnDou {

using namespace detail;

namespace {

// Evaluates the power form directly. With coefficients from Bezier, t = 0 gives d (the first end)
// and t = 1 gives a + b + c + d, which sums to the second end.
double cubic(double a, double b, double c, double d, double t) {
    return a * t * t * t + b * t * t + c * t + d;
}

// The reason a segment cannot be searched for Y at x, or nullptr when it can.
const char* knownXRejection(const Point& e1, const Point& e2, const Point& c1, const Point& c2,
                            double x) {
    constexpr const char* kOutside =
        "MathRtrnDou: BezierY_FromKnownX -- passed an invalid X parameter. Has to be between "
        "ptE1.X and ptE2.X";
    // For rising X the wanted x must lie in [E1.X, E2.X], and neither control may sit outside its
    // end in X. Equal end X falls into the falling branch, but the caller rejects that case first.
    if (e2.X > e1.X) {
        if (x < e1.X || x > e2.X) {
            return kOutside;
        }
        if (c1.X < e1.X) {
            return "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC1.X "
                   "should be greater than ptE1.X if ptE2.X is.";
        }
        if (c2.X > e2.X) {
            return "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC2.X "
                   "should be less than ptE2.X if ptE1.X is.";
        }
        return nullptr;
    }
    // Falling X mirrors each test with the comparisons reversed.
    if (x > e1.X || x < e2.X) {
        return kOutside;
    }
    if (c1.X > e1.X) {
        return "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC1.X "
               "should be less than ptE1.X if ptE2.X is.";
    }
    if (c2.X < e2.X) {
        return "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC2.X "
               "should be greater than ptE2.X if ptE1.X is.";
    }
    return nullptr;
}

}  // namespace

double BezierX_1Ax2Bx3Cx4Dx5t(double a, double b, double c, double d, double t) {
    return guarded(at("BezierX_1Ax2Bx3Cx4Dx5t"), [&] { return cubic(a, b, c, d, t); });
}

double BezierY_1Ay2By3Cy4Dy5t(double a, double b, double c, double d, double t) {
    return guarded(at("BezierY_1Ay2By3Cy4Dy5t"), [&] { return cubic(a, b, c, d, t); });
}

double BezierY_FromKnownX(const Point& ptE1, const Point& ptE2, const Point& ptC1,
                          const Point& ptC2, double x) {
    return guarded(at("BezierY_FromKnownX"), [&] {
        constexpr double kEndTolerance = 1e-10;
        // This check comes before knownXRejection so that end X values equal within 1e-10 never
        // reach its falling branch.
        if (std::abs(ptE1.X - ptE2.X) < kEndTolerance) {
            services().systemLog("MathRtrnDou: BezierY_FromKnownX -- ptE1.X cannot equal ptE2.X");
            return 0.0;
        }
        if (const char* rejection = knownXRejection(ptE1, ptE2, ptC1, ptC2, x)) {
            services().systemLog(rejection);
            return 0.0;
        }
        // An x on an end returns that end's Y directly, without bisection.
        if (std::abs(x - ptE1.X) < kEndTolerance) {
            return ptE1.Y;
        }
        if (std::abs(x - ptE2.X) < kEndTolerance) {
            return ptE2.Y;
        }
        const bool rising = ptE2.X > ptE1.X;
        double ax3 = 0, ax2 = 0, ax1 = 0, ax0 = 0;
        double ay3 = 0, ay2 = 0, ay1 = 0, ay0 = 0;
        MathByRef::Bezier(ax3, ax2, ax1, ax0, ptE1.X, ptE2.X, ptC1.X, ptC2.X);
        MathByRef::Bezier(ay3, ay2, ay1, ay0, ptE1.Y, ptE2.Y, ptC1.Y, ptC2.Y);
        // For example, ends at X 0 and 50 stop the search once X(t) is within 0.005 of x.
        const double tolerance = std::abs(ptE2.X - ptE1.X) / 10000;
        double low = 0;
        double high = 1;
        double t = 0;
        // Bisection needs X(t) to move one way between the ends. After 60 halvings the interval is
        // 2^-60 wide, so the loop ends by tolerance or by count, and t is the last midpoint either
        // way.
        for (int halving = 1; halving <= 60; ++halving) {
            t = (high + low) / 2;
            const double xt = cubic(ax3, ax2, ax1, ax0, t);
            if (std::abs(xt - x) < tolerance) {
                break;
            }
            // When X(t) has reached or passed x in the direction of travel (rising or falling),
            // the answer lies at smaller t.
            if ((xt >= x) == rising) {
                high = t;
            } else {
                low = t;
            }
        }
        // Y is read at the found t, with no interpolation toward the exact x.
        return cubic(ay3, ay2, ay1, ay0, t);
    });
}

}  // namespace MathRtrnDou

namespace MathRtrnPts {

using namespace detail;

std::vector<Point> BezierCreatePointArray(const Point& e1, const Point& e2, const Point& c1,
                                          const Point& c2, int64_t count) {
    return guarded(at("BezierCreatePointArray"), [&] {
        std::vector<Point> points;
        // A count of 1 gives step = 1/0 = infinity, but only the t = 0 point (E1) is pushed before
        // the loop ends. For count 5, t takes 0, 0.25, 0.5, 0.75, 1.
        if (count <= 0) {
            return points;
        }
        Point a3, a2, a1, a0;
        MathByRef::BezierPt(a3, a2, a1, a0, e1, e2, c1, c2);
        points.reserve(static_cast<std::size_t>(count));
        // The parameter is a running sum of equal steps, so the last t may miss 1 by rounding.
        const double step = 1.0 / static_cast<double>(count - 1);
        double t = 0;
        for (int64_t i = 0; i < count; ++i) {
            points.push_back(Point{a3.X * t * t * t + a2.X * t * t + a1.X * t + a0.X,
                                   a3.Y * t * t * t + a2.Y * t * t + a1.Y * t + a0.Y});
            t += step;
        }
        return points;
    });
}

}  // namespace MathRtrnPts

namespace MathByRef {

using namespace detail;

namespace {

// Direction of a line's end relative to its other point, each flag equal within 10 ULPs.
struct LineFlags {
    // Vertical means the two X values are equal within 10 ULPs; horizontal means the two Y values
    // are.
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
        // Sloped lines use this fallback. So does any line where none of the strict comparisons
        // above holds.
        control = MathRtrnPt::DistanceFromLineEnd(end, other, d);
    }
}

bool linesIdentical(const Point& p1, const Point& p2, const Point& p3, const Point& p4,
                    LineFlags line1, LineFlags line2) {
    if (line1.vertical && line2.vertical) {
        return equalWithinUlps(p1.X, p3.X, 10);
    }
    // Each slope is rise over run between the line's two points.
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
    // For example, ends 0 and 10, C1 at 4, C2 at 3 and slack 0.5: 4 ≤ 3.5 fails, so the points are
    // out of order.
    return end3 >= end1 ? control1 <= control2 + slack : control2 <= control1 + slack;
}

// Finite lines come in order within 30 passes; the bound only stops input such as NaN.
constexpr int kMaxShrinkPasses = 100;

}  // namespace

void Bezier(double& a3, double& a2, double& a1, double& a0, double e1, double e2, double c1,
            double c2) {
    guarded(at("Bezier"), [&] {
        // These come from expanding (1−t)³E1 + 3t(1−t)²C1 + 3t²(1−t)C2 + t³E2. Note that the
        // parameter order is e1, e2, c1, c2, with c1 belonging to e1.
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

void BezierLineJoin(const Point& p1, const Point& p2, const Point& p3, const Point& p4, Point& c1,
                    Point& c2, double fraction, bool shrink, bool refuseIdentical) {
    guarded(at("BezierLineJoin"), [&] {
        // The clamp keeps each control between 10% and 90% of the end-to-end gap away from its
        // end.
        fraction = std::min(0.9, std::max(0.1, fraction));
        const double gap = distance(p1, p3);
        if (equalWithinUlps(gap, 0.0, 10)) {
            services().systemLog("MathByRef.BezierLineJoin: Passed lines with same End Point");
            return;
        }
        // For example, a gap of 10 with fraction 0.5 starts d at 5.
        double d = gap * fraction;
        const LineFlags line1 = flagsOf(p1, p2);
        const LineFlags line2 = flagsOf(p3, p4);
        if (refuseIdentical && linesIdentical(p1, p2, p3, p4, line1, line2)) {
            services().systemLog("MathByRef.BezierLineJoin: Passed identical lines");
            return;
        }
        // Without shrink, both controls are placed once at d, and order is not checked.
        if (!shrink) {
            placeControlPoint(p1, p2, line1, d, c1);
            placeControlPoint(p3, p4, line2, d, c2);
            return;
        }
        // The caller's points are kept so they can be restored if the passes fail.
        const Point given1 = c1;
        const Point given2 = c2;
        // The slack is fixed at 10% of the starting d and does not shrink along with d.
        const double slack = 0.1 * d;
        // Each pass places both controls at the current d and then cuts d by 0.9 for the next
        // pass, so the passes use 5, 4.5, 4.05 and so on. The order test checks the points just
        // placed.
        for (int pass = 1; pass <= kMaxShrinkPasses; ++pass) {
            placeControlPoint(p1, p2, line1, d, c1);
            placeControlPoint(p3, p4, line2, d, c2);
            d *= 0.9;
            if (controlPointsInOrder(p1.X, p3.X, c1.X, c2.X, slack) &&
                controlPointsInOrder(p1.Y, p3.Y, c1.Y, c2.Y, slack)) {
                return;
            }
        }
        c1 = given1;
        c2 = given2;
        services().systemLog(
            "MathByRef.BezierLineJoin: Control points not in order after 100 passes");
    });
}

}  // namespace MathByRef
