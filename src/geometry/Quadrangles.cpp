/*
 * Computes quadrangles with a right angle at the origin O, and the fourth corner P where their two
 * free sides meet. The corner functions place A=(a,0) and B=(0,-b), send a ray from A at interior
 * angle c and a ray from B at interior angle d, and intersect them in constructCorner. The
 * degree-based area formula places its two sides its own way and solves the same shape directly.
 * The two area searches call the corner computation repeatedly. Each moves both angles toward a
 * right angle by one shared fraction k and halves an interval of k until the area meets the
 * target.
 */
#include "geometry/Quadrangles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "geometry/ModuleSupport.h"
#include "platform/core/ErrorHandling.h"

namespace MathRtrnDou {

using namespace detail;

namespace {

constexpr double kRightAngleForComplement = 1.570796326794897;

constexpr double kRightAngleForAngle = 1.570796326794895;

// A complement above this value means the angle, once converted, lies within the gap between this
// constant and kRightAngleForComplement, and is handled as zero.
constexpr double kZeroAngleComplement = 1.570696326794895;

constexpr double kDegreesToRadians = 0.017453293;

}  // namespace

double AreaQuadRtAng_AdjAngSide1_AdjAngSide2(double angle1Degrees, double side1,
                                             double angle2Degrees, double side2) {
    return guarded(at("AreaQuadRtAng_AdjAngSide1_AdjAngSide2"), [&] {
        side1 = std::abs(side1);
        side2 = std::abs(side2);
        // After taking magnitudes, either side under 0.0001 gives area 0 before any tangent is
        // taken.
        if (side1 < 0.0001 || side2 < 0.0001) {
            return 0.0;
        }
        // c1 and c2 are the complements of the angles in radians, so an angle near 0 gives a
        // complement near a right angle, where the tangent grows without bound.
        const double c1 = kRightAngleForComplement - kDegreesToRadians * angle1Degrees;
        const double c2 = kRightAngleForComplement - kDegreesToRadians * angle2Degrees;
        const bool zero1 = c1 > kZeroAngleComplement;
        const bool zero2 = c2 > kZeroAngleComplement;
        // The reach test runs only when neither angle is near zero, so no tangent is taken of a
        // near-right complement here.
        if (!zero1 && !zero2 && (side2 / side1 >= std::tan(c1) || side1 / side2 >= std::tan(c2))) {
            return 0.5 * side1 * side2;  // a free side reaches the other side: triangle O A B
        }
        // With both angles near zero the free sides are perpendicular and the shape is a
        // rectangle: side1 3 and side2 4 give 12.
        if (zero1 && zero2) {
            return side1 * side2;
        }
        // With one near-zero angle, the result is the rectangle less a right triangle with legs
        // side1 and side1/tan(c2), cut off by the other, leaning side.
        if (zero1) {
            return side1 * side2 - side1 * side1 / (2 * std::tan(c2));
        }
        if (zero2) {
            return side1 * side2 - side2 * side2 / (2 * std::tan(c1));
        }
        // General case: with A=(0,-side1) and B=(side2,0), the line from A has slope t1 and the
        // line from B slope t2, and P=(px,py) solves px·t1 - side1 = t2·(px - side2).
        const double t2 = std::tan(c2);
        const double t1 = std::tan(kRightAngleForAngle - c1);
        const double px = (side2 * t2 - side1) / (t2 - t1);
        const double py = px * t1 - side1;
        // O, B, P, A is split at P into the triangle between P and B, the rectangle from the Y
        // axis to P, and the triangle between A and P; py is negative, hence the sign flips.
        return (side2 - px) * (-py) / 2 + px * (-py) + px * (side1 + py) / 2;
    });
}

}  // namespace MathRtrnDou

namespace MathRtrnPt {

using namespace detail;

namespace {

// Lower bound of clampAngle, so no angle reaching constructCorner is zero or negative.
constexpr double kSmallestAngle = 1e-4;

// Bound on the determinant f below which the two rays count as parallel.
constexpr double kParallelLimit = 1e-4;

// This pair is used only by ComputeQuadrangleLowerRightCorner, so its corners follow these digits
// rather than std::numbers::pi.
constexpr double kStoredPi = 3.14159265358979;

constexpr double kStoredRightAngle = 1.570796326794897;

constexpr double kRightAngle = std::numbers::pi / 2;

// Result of constructCorner; t, s and corner are set only when parallel is false.
struct CornerRays {
    bool parallel = false;
    double t = 0;  // length AP along the ray from A
    double s = 0;  // length BP along the ray from B
    Point corner;
};

// P as the meeting point of the ray from A (interior angle c) and the ray from B (interior angle
// d), with the caller's values of pi and of the right angle.
CornerRays constructCorner(double a, double b, double c, double d, double pi, double rightAngle) {
    // The ray from A has direction angle c - pi and the ray from B has direction angle rightAngle
    // - d, giving unit vectors u and w.
    const double towardsA = c - pi;
    const double ux = std::cos(towardsA);
    const double uy = std::sin(towardsA);
    const double e = rightAngle - d;
    const double wx = std::cos(e);
    const double wy = std::sin(e);
    // f is the determinant of A + t·u = B + s·w, solved for t and s.
    const double f = ux * (-wy) - (-wx) * uy;
    CornerRays rays;
    if (std::abs(f) < kParallelLimit) {
        rays.parallel = true;
        return rays;
    }
    // By Cramer's rule, c = d = a right angle give u=(0,-1), w=(1,0), f=-1, t=b and s=a, so
    // P=(a,-b), the rectangle corner (up to rounding).
    rays.t = (a * wy - b * wx) / f;
    rays.s = (ux * (-b) - uy * (-a)) / f;
    rays.corner = Point{a + rays.t * ux, rays.t * uy};
    return rays;
}

// Signed shoelace area of O, A, P, B. P=(a,-b) gives 0.5·(ab+ab)=ab, and it is positive whenever P
// has X>0 and Y<0.
double quadrangleArea(double a, double b, const Point& corner) {
    return 0.5 * (b * corner.X - a * corner.Y);
}

// Zero or negative angles become 1e-4, and angles past largest become largest.
double clampAngle(double angle, double largest) {
    return std::max(kSmallestAngle, std::min(angle, largest));
}

// The angle moved toward a right angle by the fraction k.
double blend(double angle, double k) {
    // k=0 keeps the angle and k=1 gives exactly kRightAngle: 0.5 rad at k=0.5 becomes about 1.035.
    return angle + k * (kRightAngle - angle);
}

}  // namespace

Point ComputeQuadrangleLowerRightCorner(double a, double b, double c, double d, double& area) {
    return guarded(at("ComputeQuadrangleLowerRightCorner"), [&] {
        // Nonpositive sides return the origin with area 0 before any angle is used.
        if (a <= 0 || b <= 0) {
            area = 0;
            return Point{};
        }
        c = clampAngle(c, kStoredRightAngle);
        d = clampAngle(d, kStoredRightAngle);
        const CornerRays rays = constructCorner(a, b, c, d, kStoredPi, kStoredRightAngle);
        // The corner is kept only when both rays run forward to P and P lies where X>0 and Y<0;
        // otherwise the rectangle corner and its area are returned.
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

Point pCalculateGeometryCore(double a, double b, double c, double d, double& area) {
    return guarded(at("pCalculateGeometryCore"), [&] {
        // Sides are not checked, and the corner is kept wherever the rays meet; only the sign of
        // the area is dropped.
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
        // largest starts at the rectangle area and is raised to area0 if the starting shape is
        // larger already, so the goal range is never empty.
        double largest = a * b;
        // The tolerance is relative to the rectangle: a=100, b=50 give 5e-6.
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
        // A target below the starting area is raised to it, and one above largest is lowered to
        // it.
        const double goal = targetArea < area0 ? area0 : std::min(targetArea, largest);
        if (std::abs(goal - area0) <= tolerance) {
            fraction = 0;
            return corner0;
        }
        // Reaching largest returns the rectangle corner with fraction 1 without a search.
        if (std::abs(goal - largest) <= tolerance) {
            fraction = 1;
            return Point{a, -b};
        }
        double area1 = 0;
        // The area at k=1 is computed only to order the ends of the search.
        CalculateQuadrangleCorner(a, b, blend(c, 1), blend(d, 1), area1);
        // The ends of the search, ordered so that the low end has the smaller area.
        double kLow = 0;
        double kHigh = 1;
        if (area0 > area1) {
            std::swap(kLow, kHigh);
        }
        double k = 0;
        Point corner;
        // 40 halvings narrow k to 2^-40 unless an area lands within tolerance first; the corner
        // returned is the one at the last k tried.
        for (int halving = 1; halving <= 40; ++halving) {
            k = (kLow + kHigh) * 0.5;
            double area = 0;
            corner = CalculateQuadrangleCorner(a, b, blend(c, k), blend(d, k), area);
            if (std::abs(area - goal) <= tolerance) {
                break;
            }
            // Each step moves the end whose area lies on the same side of the goal, which relies
            // on the area changing monotonically with k.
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
        double area0 = 0;
        const Point corner0 = pCalculateGeometryCore(a, b, c, d, area0);
        // The goal is clamped as in FindQuadrangleCornerForArea, but the tolerances are absolute
        // 1e-4 and the sides are unchecked.
        const double largest = std::max(a * b, area0);
        const double goal = std::max(area0, std::min(targetArea, largest));
        if (std::abs(goal - area0) < 1e-4) {
            fraction = 0;
            return corner0;
        }
        double unused = 0;
        if (std::abs(goal - largest) < 1e-4) {
            fraction = 1;
            // At the largest area the corner is recomputed at right angles rather than written as
            // (a, -b).
            return pCalculateGeometryCore(a, b, kRightAngle, kRightAngle, unused);
        }
        // The interval is not reordered, so the search relies on the area growing with k.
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
            // The width halves exactly each step, so the search stops after 14 halvings (2^-14 ≈
            // 6.1e-5) and never reaches 50.
            if (std::abs(high - low) < 1e-4) {
                break;
            }
        }
        fraction = k;
        // k is the last midpoint, not the centre of the final interval, and its corner is computed
        // again because the loop keeps none.
        return pCalculateGeometryCore(a, b, blend(c, k), blend(d, k), unused);
    });
}

}  // namespace MathRtrnPt
