// Bottom types 9 to 11: an arc tangent to one or both angle lines, with straight legs along them.
#include <algorithm>
#include <cmath>

#include "geometry/CircularSegments.h"
#include "geometry/PointsAndLines.h"
#include "geometry/Triangles.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWSolverSupport.h"
#include "hull/underwater/UWXSSolvers.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace UWXS {

using support::at;
using support::DistanceTo;
using support::Record;

namespace {

// The water-leg case: the arc tangent to both lines reaches the keel edge point first, so the
// leg runs along the side-angle line (NaN angles take the keel-leg case).
bool WaterLegCase() {
    return HUWV::lateralAvailAng <= HUWV::medialAvailAng;
}

// Central angle of an arc tangent to both angle lines: pi minus the angle at their meeting point.
double BothTangentCentralAngle() {
    // Example: b = 0.2 and s = 0.3 give 1.570796 - 0.5 = 1.070796 radians.
    return UW::kRightAngle - HUWV::angBottomRad - HUWV::angSideRad;
}

// The leg flags and junctions: J ends the leg of the case, the other junction does not exist.
void WriteJunction(UWArea& rec, bool waterLeg, const Point& junction) {
    // Only the flag of the case is set to true; the other flag keeps whatever value the record
    // already held.
    if (waterLeg) {
        rec.hasLegWater = true;
        rec.pJW = junction;
        MarkNoPoint(rec.pJK);
    } else {
        rec.hasLegKeel = true;
        rec.pJK = junction;
        MarkNoPoint(rec.pJW);
    }
}

// The area of a type-9 outline whose junction has slid along one angle line: the diagonal's
// area, the triangle of the straight leg and the diagonal, and the arc's segment over the chord
// from the junction to the far edge point.
double SlideArea(double chord, double chordRise, double lineAngle, double legLength,
                 double availableAngle) {
    // The chord's angle less the line's angle gives the angle between the chord and the leg at the
    // junction. Example: rise 3 and chord 5 give asin 0.6 = 0.6435, and a line angle of 0.2 leaves
    // 0.4435.
    const double chordAngle = std::asin(chordRise / chord) - lineAngle;
    return HUWV::diagonalAreaPlus +
           MathRtrnDou::TriangleArea2SidesIncludeAngle(legLength, HUWV::diagonalLength,
                                                       availableAngle) +
           MathRtrnDou::ChordArea_1Chord2ChordAngle(chord, chordAngle);
}

}  // namespace

// Tests the arc tangent to both angle lines that touches the edge point nearer to O. It returns
// that arc's area in every case and sets taken only when the area is within 1 percent of the
// target.
double Bottom10(int64_t positionMM, bool& taken) {
    return guarded(
        at("Bottom10"),
        [&] {
            const Point& keelEdge = HUWV::pDraftEdgeMinArea;
            const Point& waterlineEdge = HUWV::pLateralEdgeWaterline;
            const Point& opposite = HUWV::pOppositeIntersect;
            const double b = HUWV::angBottomRad;
            const double s = HUWV::angSideRad;
            const bool waterLeg = WaterLegCase();
            Point junction;
            Point centre;
            double r = 0;
            if (waterLeg) {
                // Tangent lengths from O are equal, so moving g down the side line puts the
                // junction as far from O as the keel edge point. Example: distances of 30 and 20
                // give g = 10.
                const double g =
                    DistanceTo(waterlineEdge, opposite) - DistanceTo(keelEdge, opposite);
                junction = {HUWV::halfWLW - std::sin(s) * g, -std::cos(s) * g};
                // The centre is where the perpendiculars to both lines at the two tangent points
                // meet.
                centre = MathRtrnPt::IntersectionPerpendicularsOffTwoLines(keelEdge, opposite,
                                                                           junction, opposite);
                r = DistanceTo(centre, keelEdge);
            } else {
                const double g =
                    DistanceTo(keelEdge, opposite) - DistanceTo(waterlineEdge, opposite);
                junction = {UW::kHalfMinKeel + std::cos(b) * g, HUWV::drft + std::sin(b) * g};
                centre = MathRtrnPt::IntersectionPerpendicularsOffTwoLines(waterlineEdge, opposite,
                                                                           junction, opposite);
                r = DistanceTo(centre, waterlineEdge);
            }
            const double centralAngle = BothTangentCentralAngle();
            // The chord spans the arc alone, from the tangent point at the edge to the junction.
            const double chord = MathRtrnDou::ChordLength_1Radius2CentralAng(r, centralAngle);
            // The triangle of the junction and both edge points fills the space between the
            // straight leg and the diagonal.
            const double limit =
                MathRtrnDou::TriangleAreaFromVertices2D(junction, waterlineEdge, keelEdge) +
                HUWV::diagonalAreaPlus + MathRtrnDou::ChordArea_1Radius2Chord(r, chord);
            if (!(std::abs(limit - HUWV::halfUnderWA) < 0.01 * HUWV::halfUnderWA)) {
                return limit;
            }
            taken = true;
            UWArea& rec = Record(positionMM);
            rec.bottomType = 10;
            WriteJunction(rec, waterLeg, junction);
            rec.pCircleCtr = centre;
            rec.radius = r;
            rec.arshArcAngle = centralAngle;
            rec.arshStartAngle = waterLeg ? UW::kRightAngle - b - centralAngle : s;
            // In both cases the side leaves the waterline along the side-angle line, either as the
            // water leg or as the arc tangent to that line.
            rec.exitAng = std::min(s, UW::kExitAngleCap);
            return limit;
        },
        0.0);
}

// The area for a junction on the side-angle line. The arc runs to the keel edge point, the rise is
// the horizontal offset, and the leg runs back to the waterline edge point.
double AreaBottom9WaterSlide(const Point& junction) {
    return guarded(
        at("AreaBottom9WaterSlide"),
        [&] {
            const Point& keelEdge = HUWV::pDraftEdgeMinArea;
            return SlideArea(DistanceTo(junction, keelEdge), std::abs(junction.X - keelEdge.X),
                             HUWV::angSideRad, DistanceTo(junction, HUWV::pLateralEdgeWaterline),
                             HUWV::lateralAvailAng);
        },
        0.0);
}

// The area for a junction on the bottom-angle line. The arc runs to the waterline edge point, the
// rise is the vertical offset, and the leg runs back to the keel edge point.
double AreaBottom9KeelSlide(const Point& junction) {
    return guarded(
        at("AreaBottom9KeelSlide"),
        [&] {
            const Point& waterlineEdge = HUWV::pLateralEdgeWaterline;
            return SlideArea(DistanceTo(junction, waterlineEdge),
                             std::abs(junction.Y - waterlineEdge.Y), HUWV::angBottomRad,
                             DistanceTo(junction, HUWV::pDraftEdgeMinArea), HUWV::medialAvailAng);
        },
        0.0);
}

// Solves the one-leg outline whose junction lies between the type-8 and type-10 junctions,
// bisecting the junction's position along its angle line until the outline holds the target area.
void Bottom09(int64_t positionMM) {
    guarded(at("Bottom09"), [&] {
        const Point& keelEdge = HUWV::pDraftEdgeMinArea;
        const Point& waterlineEdge = HUWV::pLateralEdgeWaterline;
        const Point& opposite = HUWV::pOppositeIntersect;
        const double b = HUWV::angBottomRad;
        const double s = HUWV::angSideRad;
        const bool waterLeg = WaterLegCase();
        // The junction slides from the edge point (the type-8 outline) to the junction of the
        // type-10 outline, and the area grows along the way.
        Point lo;
        Point hi;
        if (waterLeg) {
            const double g = DistanceTo(waterlineEdge, opposite) - DistanceTo(keelEdge, opposite);
            lo = waterlineEdge;
            // Moving g from the waterline edge toward O gives the type-10 junction, as far from O
            // as the keel edge point.
            hi = {waterlineEdge.X - std::sin(s) * g, waterlineEdge.Y - std::cos(s) * g};
        } else {
            const double g =
                std::abs(DistanceTo(keelEdge, opposite) - DistanceTo(waterlineEdge, opposite));
            lo = keelEdge;
            hi = {keelEdge.X + std::cos(b) * g, keelEdge.Y + std::sin(b) * g};
        }
        // The tolerance is 0.01 percent of the target, tighter than the type tests, and each step
        // takes the midpoint of two points.
        const auto [junction, found] = support::BisectForArea(
            lo, hi, HUWV::halfUnderWA, 0.0001 * HUWV::halfUnderWA, MathRtrnPt::MidpointTwoPoints,
            [waterLeg](const Point& j) {
                return waterLeg ? AreaBottom9WaterSlide(j) : AreaBottom9KeelSlide(j);
            });
        // On a miss the last midpoint is still used; only the report differs, a log line or a
        // message box.
        if (!found && waterLeg) {
            services().systemLog("UWXS.Bottom09 limited out with iterations for Width < Draft");
        } else if (!found) {
            services().messageBox("UWXS.Bottom09 limited out with iterations for Width > Draft");
        }
        double chordAngle = 0;
        double r = 0;
        Point centre;
        if (waterLeg) {
            const double chord = DistanceTo(keelEdge, junction);
            // The chord's angle from the vertical, less the side angle, is the angle between the
            // chord and the leg at the junction.
            chordAngle =
                std::atan(std::abs(junction.X - keelEdge.X) / std::abs(junction.Y - HUWV::drft)) -
                s;
            r = MathRtrnDou::Radius_1Chord2ChordAngle(chord, chordAngle);
            // The centre lies r off the junction along the perpendicular to the side line, inward
            // and upward.
            centre = {junction.X - std::cos(s) * r, junction.Y + std::sin(s) * r};
        } else {
            const double chord = DistanceTo(waterlineEdge, junction);
            chordAngle =
                std::atan(std::abs(junction.Y) / std::abs(waterlineEdge.X - junction.X)) - b;
            r = MathRtrnDou::Radius_1Chord2ChordAngle(chord, chordAngle);
            // The centre lies along the perpendicular to the bottom line at the junction, inward
            // and upward by r.
            centre = {junction.X - std::sin(b) * r, junction.Y + std::cos(b) * r};
        }
        UWArea& rec = Record(positionMM);
        rec.bottomType = 9;
        WriteJunction(rec, waterLeg, junction);
        rec.pCircleCtr = centre;
        rec.radius = r;
        rec.arshStartAngle = waterLeg ? s : UW::kRightAngle - b - 2 * chordAngle;
        rec.arshArcAngle = 2 * chordAngle;
        rec.exitAng =
            waterLeg ? std::min(s, UW::kExitAngleCap) : UW::kRightAngle - b - 2 * chordAngle;
    });
}

// Rounds the corner at O with an arc tangent to both lines, sized so the outline loses exactly its
// excess over the target.
void Bottom11(int64_t positionMM) {
    guarded(at("Bottom11"), [&] {
        // The corner at the meeting point O loses this area to an arc tangent to both lines.
        const double cutArea = HUWV::halfMaxAreaPossible - HUWV::halfUnderWA;
        const double toCentre =
            MathRtrnDou::ApexToCirc_1TriangleApexAngle2ApexArea(HUWV::oppositeAngle, cutArea);
        const double r =
            MathRtrnDou::Radius_1TriangleApexAngle2ApexArea(HUWV::oppositeAngle, cutArea);
        // The tangent length from O follows by Pythagoras: for example, 13 to the centre with a
        // radius of 5 gives 12.
        const double toTangent = std::sqrt(toCentre * toCentre - r * r);
        const Point& opposite = HUWV::pOppositeIntersect;
        const double b = HUWV::angBottomRad;
        const double s = HUWV::angSideRad;
        // Up and outward along the side-angle line from O.
        const Point waterJunction{opposite.X + std::sin(s) * toTangent,
                                  opposite.Y + std::cos(s) * toTangent};
        const Point keelJunction{opposite.X - std::cos(b) * toTangent,
                                 opposite.Y - std::sin(b) * toTangent};
        // The centre is where the perpendiculars at both junctions meet.
        const Point centre = MathRtrnPt::IntersectionPerpendicularsOffTwoLines(
            keelJunction, opposite, waterJunction, opposite);
        UWArea& rec = Record(positionMM);
        rec.bottomType = 11;
        rec.hasLegKeel = true;
        rec.hasLegWater = true;
        rec.pJW = waterJunction;
        rec.pJK = keelJunction;
        rec.pCircleCtr = centre;
        rec.radius = r;
        rec.arshArcAngle = BothTangentCentralAngle();
        rec.arshStartAngle = s;
        rec.exitAng = std::min(s, UW::kExitAngleCap);
    });
}

}  // namespace UWXS
