/*
 * Computes circular segment quantities, where the chord angle t is half the central angle, so
 * chord = 2r·sin t and segment area = r²/2·(2t − sin 2t). Area from an angle has a closed form
 * through segmentArea. Angle from an area is found by bisection, up to a quarter circle in
 * ChordAngle_1Chord2ChordArea and up to a half circle in GetFromChordAndChordArea. The file also
 * builds point arrays on arcs and finds the lower intersection of two equal circles. Bad inputs
 * are logged, shown in a message box or answered with 0.
 */
#include "geometry/CircularSegments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/ModuleSupport.h"
#include "geometry/Numbers.h"
#include "geometry/Triangles.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/UlpEquality.h"

namespace MathRtrnDou {

using namespace detail;

namespace {

// This is the upper bound of the bisection in ChordAngle_1Chord2ChordArea; no larger angle is ever
// returned.
constexpr double kQuarterCircleChordAngle = 0.7853981633974475;

// The segment on the chord whose arc meets it at the chord angle t: r²·t − (c/2)·√(r² − (c/2)²).
double segmentArea(double radius, double chord, double chordAngle) {
    // The result is the sector r²·t minus the triangle formed by the half chord and the
    // centre-to-chord distance. For example, r = 1 and chord 2 (t = pi/2) give pi/2 − 0, the half
    // disc.
    const double halfChord = chord / 2;
    return radius * radius * (2 * chordAngle) / 2 -
           halfChord * std::sqrt(radius * radius - halfChord * halfChord);
}

}  // namespace

double ChordArea_1Radius2Chord(double radius, double chord) {
    return guarded(at("ChordArea_1Radius2Chord"), [&] {
        // A chord longer than 2r passes asin an argument above 1, and the result is NaN.
        const double chordAngle = std::asin(chord / (2 * radius));
        return segmentArea(radius, chord, chordAngle);
    });
}

double ChordArea_1Chord2ChordAngle(double chord, double chordAngle) {
    return guarded(at("ChordArea_1Chord2ChordAngle"), [&] {
        if (std::sin(chordAngle) == 0.0) {
            return 0.0;  // a flat arc cuts off nothing; the radius would be 0 ÷ 0
        }
        // For example, chord 2 at chord angle pi/2 gives radius 1.
        const double radius = chord / (2 * std::sin(chordAngle));
        return segmentArea(radius, chord, chordAngle);
    });
}

double ChordAngle_1Chord2ChordArea(double chord, double chordArea) {
    return guarded(at("ChordAngle_1Chord2ChordArea"), [&] {
        double lo = 0;
        double hi = kQuarterCircleChordAngle;
        double t = 0;
        // Each round halves the interval: at most 21 rounds, ending early once the area is within
        // 0.1% of the target. A target of 0 never meets that relative test, so it runs all 21
        // rounds.
        for (int iteration = 1; iteration <= 21; ++iteration) {
            t = (lo + hi) / 2;
            // t is always a midpoint above 0, so sin(t) is never 0 here.
            const double r = chord / (2 * std::sin(t));
            const double area = r * r / 2 * (2 * t - std::sin(2 * t));
            // Area grows with t for a fixed chord, so a larger target moves lo up. A target beyond
            // the quarter-circle area drives t toward the bound.
            if (chordArea > area) {
                lo = t;
            } else {
                hi = t;
            }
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
        // For example, radius 1 and central angle kPi give a chord of about 2.
        return 2 * radius * std::sin(centralAngle / 2);
    });
}

double CentralAngle_1Chord2Radius(double chord, double radius) {
    return guarded(at("CentralAngle_1Chord2Radius"),
                   [&] { return 2 * std::asin(chord / (2 * radius)); });
}

double AreaRemainingSlideChord(double width, double draft, double slideHorizontal,
                               double slideVertical) {
    return guarded(at("AreaRemainingSlideChord"), [&] {
        // A draft that is not positive is reported to both the log and a message box. Its absolute
        // value is then used, so 0 stays 0.
        if (draft <= 0) {
            const char* problem =
                "Problem with MathRtrnDou.AreaRemainingSlideChord § draft is supposed to be "
                "passed as a positive number";
            services().systemLog(problem);
            services().messageBox(problem);
            draft = std::abs(draft);
        }
        double leg1 = 0;
        double leg2 = 0;
        // When the width is at least the draft, the legs are the draft and the horizontal slide;
        // otherwise they are the width and the draft less the vertical slide.
        if (width >= draft) {
            leg1 = draft;
            leg2 = slideHorizontal;
        } else {
            leg1 = width;
            leg2 = draft - slideVertical;
        }
        const double chord = Hypo(leg1, leg2);
        const double chordAngle = std::atan(leg1 / leg2);
        // The result is the triangle area minus the segment on its hypotenuse. For example, legs 3
        // and 4 give triangle 6, chord 5 and chord angle atan(0.75).
        return leg1 * leg2 / 2 - ChordArea_1Chord2ChordAngle(chord, chordAngle);
    });
}

}  // namespace MathRtrnDou

namespace MathRtrnPts {

using namespace detail;

std::vector<Point> ArcCreatePointArray(const Point& center, double radius, double startAngle,
                                       double sweep, int64_t count) {
    return guarded(at("ArcCreatePointArray"), [&] {
        std::vector<Point> points;
        if (count <= 0) {
            return points;
        }
        points.reserve(static_cast<std::size_t>(count));
        // Normalising the angle keeps it within one turn without changing its cosine or sine.
        double angle = MathRtrnDou::AngleNormalize(startAngle);
        const double step = sweep / static_cast<double>(count - 1);
        for (int64_t i = 0; i < count; ++i) {
            points.push_back(
                Point{center.X + radius * std::cos(angle), center.Y + radius * std::sin(angle)});
            angle = MathRtrnDou::AngleNormalize(angle + step);
        }
        return points;
    });
}

}  // namespace MathRtrnPts

namespace MathByRef {

using namespace detail;

namespace {

// This is the bisection bound in GetFromChordAndChordArea, reached when the arc is a half circle.
constexpr double kHalfCircleChordAngle = 1.570796326794895;

Point onCircle(const Point& center, double radius, double angle) {
    return Point{center.X + radius * std::cos(angle), center.Y + radius * std::sin(angle)};
}

}  // namespace

void GetFromChordAndChordArea(double chord, double chordArea, double& chordAngle, double& radius,
                              double& centerToChord, double& restOfCircle) {
    guarded(at("GetFromChordAndChordArea"), [&] {
        // A half disc on the chord as diameter has area pi·c²/8, the most a segment up to a half
        // circle can hold. For chord 2 that is about 1.571.
        if (chordArea > kPi * chord * chord / 8) {
            services().messageBox("Impossible to get an area that big with a chord this small");
            return;
        }
        double lo = 0;
        double hi = kHalfCircleChordAngle;
        double r = 0;
        // The outputs chordAngle and radius are written every round, so on exit they hold the last
        // midpoint, whether the 0.1% test or the 20-round limit ended the loop.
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
            if (std::abs(area - chordArea) < 0.001 * chordArea) {
                break;
            }
        }
        // The rest of the circle subtracts the wanted area, not the area computed in the last
        // round.
        restOfCircle = kPi * r * r - chordArea;
        centerToChord = std::sqrt(r * r - chord * chord / 4);
    });
}

void IntersectTwoSameCircleLowY(const Point& center1, const Point& center2, double radius,
                                Point& point, int64_t& status) {
    guarded(at("IntersectTwoSameCircleLowY"), [&] {
        const double d = distance(center1, center2);
        // Centres farther apart than 2r have no intersection. Coincident centres (d within 5 ULPs
        // of 0) also give status 0.
        if (d > 2 * radius || equalWithinUlps(d, 0.0, 5)) {
            status = 0;
            return;
        }
        const Point middle{(center1.X + center2.X) / 2, (center1.Y + center2.Y) / 2};
        if (equalWithinUlps(d, 2 * radius, 5)) {
            point = middle;
            status = 1;
            return;
        }
        // h is the distance from the midpoint to each intersection along the perpendicular to
        // C1C2.
        const double h = std::sqrt(radius * radius - (d / 2) * (d / 2));
        const double dx = center2.X - center1.X;
        const double dy = center2.Y - center1.Y;
        const Point right{middle.X + dy * h / d, middle.Y - dx * h / d};
        const Point left{middle.X - dy * h / d, middle.Y + dx * h / d};
        // For example, centres (0,0) and (2,0) with r = 2 give h = √3, right = (1, −√3) and left =
        // (1, √3), so right is chosen. When both Y values are equal, right is chosen as well.
        point = right.Y > left.Y ? left : right;
        status = 2;
    });
}

std::vector<Point> PointOnArc(int64_t count, double startAngle, double endAngle,
                              const Point& center, double radius, double tolerance) {
    return guarded(at("PointOnArc"), [&] {
        const int64_t n = std::min<int64_t>(std::max<int64_t>(count, 2), 100);
        std::vector<Point> points;
        if (tolerance > std::abs(endAngle - startAngle)) {
            points.push_back(onCircle(center, radius, startAngle));
            return points;
        }
        points.reserve(static_cast<std::size_t>(n));
        // The first and last points come straight from the start and end angles; interior angles
        // are a running sum of steps. For n = 3 from 0 to pi, the middle point is at pi/2.
        points.push_back(onCircle(center, radius, startAngle));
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

}  // namespace MathByRef
