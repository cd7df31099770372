/*
 * Scalar results for rounding, angles, distances, circular segments, triangle and quadrangle areas
 * and cubic Bezier evaluation, each computed through guarded under this module's name. The
 * chord-area routines share segmentArea, and ChordAngle_1Chord2ChordArea runs the same bisection
 * as MathByRef::GetFromChordAndChordArea. BezierY_FromKnownX builds power-basis coefficients with
 * MathByRef::Bezier, bisects the X polynomial for t, then evaluates Y at that t. Angles are
 * radians compared against the stored constants. Depending on the routine, bad input yields 0, a
 * log line, a beep or a message box.
 */
#include "geometry/MathRtrnDou.h"

#include <algorithm>
#include <cmath>

#include "geometry/MathByRef.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Rounding.h"
#include "platform/core/Services.h"
#include "platform/core/UlpEquality.h"

namespace MathRtrnDou {

namespace {

Location at(std::string_view method) {
    return where::moduleMethod("MathRtrnDou", method);
}

// The stored constants: results depend on these exact values, not on full-precision ones.
constexpr double kFullTurn = 6.283185307;
constexpr double kPi = 3.14159265358979;
constexpr double kQuarterCircleChordAngle = 0.7853981633974475;
constexpr double kRightAngleForComplement = 1.570796326794897;
constexpr double kRightAngleForAngle = 1.570796326794895;
constexpr double kZeroAngleComplement = 1.570696326794895;
constexpr double kDegreesToRadians = 0.017453293;

// Coefficients come in the order MathByRef::Bezier writes them, the t³ term first.
double cubic(double a, double b, double c, double d, double t) {
    return a * t * t * t + b * t * t + c * t + d;
}

// The segment on the chord whose arc meets it at the chord angle t: r²·t − (c/2)·√(r² − (c/2)²).
double segmentArea(double radius, double chord, double chordAngle) {
    // The sector r²·t less the triangle from the centre: half chord times the centre-to-chord
    // distance.
    const double halfChord = chord / 2;
    return radius * radius * (2 * chordAngle) / 2 -
           halfChord * std::sqrt(radius * radius - halfChord * halfChord);
}

}  // namespace

// --- Number helpers ---------------------------------------------------------------------------

double RoundDouble(double value, int64_t decimals) {
    return guarded(at("RoundDouble"), [&] {
        if (decimals < 0) {
            return value;
        }
        static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
        // Scales by 10^decimals, rounds with roundHalfAway and scales back; decimals above 9 use
        // 10^9.
        const double p = kPowersOfTen[std::min<int64_t>(decimals, 9)];
        return roundHalfAway(value * p) / p;
    });
}

double ModDouble(double numerator, double denominator) {
    return guarded(at("ModDouble"), [&] {
        if (equalWithinUlps(denominator, 0.0, 10)) {
            services().beep();
            services().systemLog("2025 § 02/05/25 1544 ¢: ModDouble passed a zero denominator");
            return 0.0;
        }
        // Floored remainder, which takes the sign of the denominator. E.g. −1 and 3 give 2, where
        // std::fmod would give −1.
        return numerator - std::floor(numerator / denominator) * denominator;
    });
}

double AngleNormalize(double angle) {
    return guarded(at("AngleNormalize"), [&] {
        // Values near 0 or near kFullTurn return exactly those, so a full turn stays kFullTurn
        // instead of wrapping to 0.
        if (equalWithinUlps(angle, 0.0, 10)) {
            return 0.0;
        }
        if (equalWithinUlps(angle, kFullTurn, 10)) {
            return kFullTurn;
        }
        if (angle > 0 && angle < kFullTurn) {
            return angle;
        }
        // With a positive divisor ModDouble lies in [0, kFullTurn). E.g. −1 becomes kFullTurn − 1,
        // and 7 becomes 7 − kFullTurn.
        const double m = ModDouble(angle, kFullTurn);
        if (equalWithinUlps(m, 0.0, 10)) {
            return 0.0;
        }
        // Rounding can leave the remainder just below kFullTurn; that case is also returned as
        // kFullTurn.
        if (equalWithinUlps(m, kFullTurn, 10)) {
            return kFullTurn;
        }
        return m;
    });
}

double AngleMirrorX(double angle) {
    // Not normalized: an input above kFullTurn gives a negative result.
    return guarded(at("AngleMirrorX"), [&] { return kFullTurn - angle; });
}

// --- Points and lines -------------------------------------------------------------------------

double Distance2Points(double x1, double y1, double x2, double y2) {
    return guarded(at("Distance2Points"),
                   [&] { return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)); });
}

// --- Circular segments, chords and arcs -------------------------------------------------------

double ChordArea_1Radius2Chord(double radius, double chord) {
    return guarded(at("ChordArea_1Radius2Chord"), [&] {
        // This is half the central angle. A chord longer than the diameter puts asin outside its
        // domain and yields NaN.
        const double chordAngle = std::asin(chord / (2 * radius));
        return segmentArea(radius, chord, chordAngle);
    });
}

double ChordArea_1Chord2ChordAngle(double chord, double chordAngle) {
    return guarded(at("ChordArea_1Chord2ChordAngle"), [&] {
        if (std::sin(chordAngle) == 0.0) {
            return 0.0;  // a flat arc cuts off nothing; the radius would be 0 ÷ 0
        }
        // E.g. chord 2 at chordAngle π/2: radius 1 and area π/2, a half disc.
        const double radius = chord / (2 * std::sin(chordAngle));
        return segmentArea(radius, chord, chordAngle);
    });
}

double ChordAngle_1Chord2ChordArea(double chord, double chordArea) {
    return guarded(at("ChordAngle_1Chord2ChordArea"), [&] {
        double lo = 0;
        // Bisects up to kQuarterCircleChordAngle over 21 rounds. A target above the area at that
        // bound keeps raising lo, so the result ends just below it.
        double hi = kQuarterCircleChordAngle;
        double t = 0;
        for (int iteration = 1; iteration <= 21; ++iteration) {
            t = (lo + hi) / 2;
            const double r = chord / (2 * std::sin(t));
            const double area = r * r / 2 * (2 * t - std::sin(2 * t));
            if (chordArea > area) {
                lo = t;
            } else {
                hi = t;
            }
            // A chordArea of 0 never meets this relative test, so t keeps halving toward 0 for all
            // 21 rounds.
            if (std::abs(area - chordArea) < 0.001 * chordArea) {
                break;
            }
        }
        return t;
    });
}

double Radius_1Chord2ChordAngle(double chord, double chordAngle) {
    return guarded(at("Radius_1Chord2ChordAngle"),
                   [&] { return chord / (2 * std::sin(chordAngle)); });
}

double ChordLength_1Radius2CentralAng(double radius, double centralAngle) {
    return guarded(at("ChordLength_1Radius2CentralAng"), [&] {
        if (centralAngle < 0 || radius < 0 || centralAngle > kPi) {
            services().messageBox(
                "MathRtrnDou.ChordLength_1Radius2CentralAng passed bad parameters");
            return 0.0;
        }
        // Twice r·sin(θ/2), the half chord. E.g. radius 2, θ π/3 gives 2.
        return 2 * radius * std::sin(centralAngle / 2);
    });
}

double CentralAngle_1Chord2Radius(double chord, double radius) {
    // A chord longer than the diameter makes asin yield NaN.
    return guarded(at("CentralAngle_1Chord2Radius"),
                   [&] { return 2 * std::asin(chord / (2 * radius)); });
}

double AreaRemainingSlideChord(double width, double draft, double slideHorizontal,
                               double slideVertical) {
    return guarded(at("AreaRemainingSlideChord"), [&] {
        if (draft <= 0) {
            const char* problem =
                "Problem with MathRtrnDou.AreaRemainingSlideChord § draft is supposed to be "
                "passed as a positive number";
            services().systemLog(problem);
            services().messageBox(problem);
            // A draft of 0 stays 0 after this.
            draft = std::abs(draft);
        }
        double leg1 = 0;
        double leg2 = 0;
        // The legs of a right triangle depend on whether width or draft is larger. The result is
        // that triangle's area less the segment cut from its hypotenuse by an arc meeting it at
        // atan(leg1/leg2).
        if (width >= draft) {
            leg1 = draft;
            leg2 = slideHorizontal;
        } else {
            leg1 = width;
            leg2 = draft - slideVertical;
        }
        const double chord = Hypo(leg1, leg2);
        const double chordAngle = std::atan(leg1 / leg2);
        return leg1 * leg2 / 2 - ChordArea_1Chord2ChordAngle(chord, chordAngle);
    });
}

// --- Triangles and right-angled quadrangles ---------------------------------------------------

double Hypo(double a, double b) {
    return guarded(at("Hypo"), [&] { return std::sqrt(a * a + b * b); });
}

double TriangleAreaFromVertices2D(const Point& p1, const Point& p2, const Point& p3) {
    return guarded(at("TriangleAreaFromVertices2D"), [&] {
        // Shoelace formula: std::abs makes the area independent of vertex order, and collinear
        // vertices give 0.
        return std::abs(p1.X * (p2.Y - p3.Y) + p2.X * (p3.Y - p1.Y) + p3.X * (p1.Y - p2.Y)) / 2;
    });
}

double AreaQuadRtAng_AdjAngSide1_AdjAngSide2(double angle1Degrees, double side1,
                                             double angle2Degrees, double side2) {
    return guarded(at("AreaQuadRtAng_AdjAngSide1_AdjAngSide2"), [&] {
        side1 = std::abs(side1);
        side2 = std::abs(side2);
        // Sides count by magnitude; either one below 0.0001 gives area 0.
        if (side1 < 0.0001 || side2 < 0.0001) {
            return 0.0;
        }
        const double c1 = kRightAngleForComplement - kDegreesToRadians * angle1Degrees;
        const double c2 = kRightAngleForComplement - kDegreesToRadians * angle2Degrees;
        // c1 and c2 are the complements in radians. zeroN marks a given angle below about 0.0001
        // rad (kRightAngleForComplement − kZeroAngleComplement), where the tangents would grow
        // without bound.
        const bool zero1 = c1 > kZeroAngleComplement;
        const bool zero2 = c2 > kZeroAngleComplement;
        if (!zero1 && !zero2 && (side2 / side1 >= std::tan(c1) || side1 / side2 >= std::tan(c2))) {
            return 0.5 * side1 * side2;  // a free side reaches the other side: triangle O A B
        }
        // With both angles near zero the figure is the full side1 × side2 rectangle.
        if (zero1 && zero2) {
            return side1 * side2;
        }
        if (zero1) {
            // The rectangle less a right triangle with leg side1 and other leg side1/tan(c2); the
            // next branch mirrors this.
            return side1 * side2 - side1 * side1 / (2 * std::tan(c2));
        }
        if (zero2) {
            return side1 * side2 - side2 * side2 / (2 * std::tan(c1));
        }
        const double t2 = std::tan(c2);
        const double t1 = std::tan(kRightAngleForAngle - c1);
        // (px, py) is where the lines of the two free sides meet. The return adds a triangle, a
        // rectangle and a triangle built on that point.
        const double px = (side2 * t2 - side1) / (t2 - t1);
        const double py = px * t1 - side1;
        return (side2 - px) * (-py) / 2 + px * (-py) + px * (side1 + py) / 2;
    });
}

double Radius_1TriangleApexAngle2ApexArea(double apexAngle, double apexArea) {
    return guarded(at("Radius_1TriangleApexAngle2ApexArea"), [&] {
        // Inverts apexArea = r²/tan(θ/2) − r²(π − θ)/2: the kite from the apex to the two tangent
        // points, less the circle's sector between them.
        return std::sqrt(2.0) * std::sqrt(apexArea) /
               std::sqrt(apexAngle - kPi + 2 / std::tan(apexAngle / 2));
    });
}

double ApexToCirc_1TriangleApexAngle2ApexArea(double apexAngle, double apexArea) {
    return guarded(at("ApexToCirc_1TriangleApexAngle2ApexArea"), [&] {
        const double radius = std::sqrt(2.0) * std::sqrt(apexArea) /
                              std::sqrt(apexAngle - kPi + 2 / std::tan(apexAngle / 2));
        // r/sin(θ/2) is the distance from the apex to the circle's centre.
        return radius / std::sin(apexAngle / 2);
    });
}

double TriangleArea2SidesIncludeAngle(double sideA, double sideB, double includedAngle) {
    return guarded(at("TriangleArea2SidesIncludeAngle"),
                   [&] { return 0.5 * sideA * sideB * std::sin(includedAngle); });
}

double TriangleIsocelesSide_Base1AngleBase2(double base, double baseAngle) {
    // Half the base over the cosine of the base angle. E.g. base 2 at π/3 gives 2.
    return guarded(at("TriangleIsocelesSide_Base1AngleBase2"),
                   [&] { return base / (2 * std::cos(baseAngle)); });
}

// --- Cubic Bezier -----------------------------------------------------------------------------

double BezierX_1Ax2Bx3Cx4Dx5t(double a, double b, double c, double d, double t) {
    return guarded(at("BezierX_1Ax2Bx3Cx4Dx5t"), [&] { return cubic(a, b, c, d, t); });
}

double BezierY_1Ay2By3Cy4Dy5t(double a, double b, double c, double d, double t) {
    return guarded(at("BezierY_1Ay2By3Cy4Dy5t"), [&] { return cubic(a, b, c, d, t); });
}

namespace {

// The reason a segment cannot be searched for Y at x, or nullptr when it can.
const char* knownXRejection(const Point& e1, const Point& e2, const Point& c1, const Point& c2,
                            double x) {
    constexpr const char* kOutside =
        "MathRtrnDou: BezierY_FromKnownX -- passed an invalid X parameter. Has to be between "
        "ptE1.X and ptE2.X";
    // A rising segment needs E1.X ≤ x ≤ E2.X, C1.X not left of E1.X and C2.X not right of E2.X; a
    // falling one needs the mirror. Boundary values are accepted.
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

double BezierY_FromKnownX(const Point& ptE1, const Point& ptE2, const Point& ptC1,
                          const Point& ptC2, double x) {
    return guarded(at("BezierY_FromKnownX"), [&] {
        constexpr double kEndTolerance = 1e-10;
        // Ends this close in X give no direction to search along.
        if (std::abs(ptE1.X - ptE2.X) < kEndTolerance) {
            services().systemLog("MathRtrnDou: BezierY_FromKnownX -- ptE1.X cannot equal ptE2.X");
            return 0.0;
        }
        if (const char* rejection = knownXRejection(ptE1, ptE2, ptC1, ptC2, x)) {
            services().systemLog(rejection);
            return 0.0;
        }
        // An x at either end, within 1e-10, returns that end's Y without bisection.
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
        // The search stops when X is within 1/10000 of the end-to-end X span, or after 60
        // halvings. E.g. ends at X 0 and 10 give a tolerance of 0.001.
        const double tolerance = std::abs(ptE2.X - ptE1.X) / 10000;
        double low = 0;
        double high = 1;
        double t = 0;
        for (int halving = 1; halving <= 60; ++halving) {
            t = (high + low) / 2;
            const double xt = cubic(ax3, ax2, ax1, ax0, t);
            if (std::abs(xt - x) < tolerance) {
                break;
            }
            // On a rising curve an xt at or past x moves high down; on a falling curve it moves
            // low up.
            if ((xt >= x) == rising) {
                high = t;
            } else {
                low = t;
            }
        }
        // Y is evaluated at the last midpoint, which is the t that met the tolerance whenever the
        // loop broke early.
        return cubic(ay3, ay2, ay1, ay0, t);
    });
}

}  // namespace MathRtrnDou
