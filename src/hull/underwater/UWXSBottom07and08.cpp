// Bottom types 7 and 8: one arc from the keel edge point to the waterline edge point, bulging
// outward past the diagonal, its centre on the diagonal's perpendicular bisector.
#include <algorithm>
#include <cmath>

#include "geometry/CircularSegments.h"
#include "geometry/PointsAndLines.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWSolverSupport.h"
#include "hull/underwater/UWXSSolvers.h"
#include "platform/core/ErrorHandling.h"

namespace UWXS {

using support::at;
using support::DiagonalExitAngle;
using support::DistanceTo;
using support::Record;

// Tests the arc through both edge points that is tangent to one angle line. It returns that arc's
// area in every case and sets taken only when the area is within 0.1 percent of the target.
double Bottom08(int64_t positionMM, bool& taken) {
    return guarded(
        at("Bottom08"),
        [&] {
            (void)Record(positionMM);  // a station without a record fails before any work
            const Point& keelEdge = HUWV::pDraftEdgeMinArea;
            const Point& waterlineEdge = HUWV::pLateralEdgeWaterline;
            const double b = HUWV::angBottomRad;
            const double s = HUWV::angSideRad;
            // The arc is tangent to the angle line that leaves the smaller available angle.
            const bool sideTangent = HUWV::lateralAvailAng <= HUWV::medialAvailAng;
            Point centre;
            if (sideTangent) {
                // One millimetre down and inward along the side-angle line from the waterline edge
                // point, giving the line's direction.
                const Point alongSide{HUWV::halfWLW - std::sin(s), -std::cos(s)};
                // The centre lies on the perpendicular to that line at the edge point and on the
                // perpendicular to the diagonal at its midpoint.
                centre = MathRtrnPt::IntersectionPerpendicularsOffTwoLines(
                    waterlineEdge, alongSide, HUWV::pMiddleDiagonal, waterlineEdge);
            } else {
                // One millimetre up and outward along the bottom-angle line from the keel edge
                // point.
                const Point alongBottom{UW::kHalfMinKeel + std::cos(b), HUWV::drft + std::sin(b)};
                centre = MathRtrnPt::IntersectionPerpendicularsOffTwoLines(
                    keelEdge, alongBottom, HUWV::pMiddleDiagonal, waterlineEdge);
            }
            // Both edge points lie on the circle, so the waterline edge point gives the radius in
            // either case.
            const double r = DistanceTo(centre, waterlineEdge);
            // The bulge adds its segment over the diagonal to the diagonal's area.
            const double limit = MathRtrnDou::ChordArea_1Radius2Chord(r, HUWV::diagonalLength) +
                                 HUWV::diagonalAreaPlus;
            if (!(std::abs(limit - HUWV::halfUnderWA) < 0.001 * HUWV::halfUnderWA)) {
                return limit;
            }
            UWArea& rec = Record(positionMM);
            rec.bottomType = 8;
            MarkNoPoint(rec.pJK);
            MarkNoPoint(rec.pJW);
            rec.pCircleCtr = centre;
            rec.radius = r;
            if (sideTangent) {
                // The tangent-chord angle at the tangent end, doubled, is the sweep.
                rec.arshArcAngle = 2 * (HUWV::underLatDiagAng - s);
                rec.arshStartAngle = s;
            } else {
                rec.arshArcAngle = 2 * (HUWV::underMedDiagAng - b);
                rec.arshStartAngle = UW::kRightAngle - b - rec.arshArcAngle;
            }
            // Half the sweep is the angle between the chord and the tangent at the waterline edge,
            // and it is taken off the diagonal's exit angle.
            rec.exitAng = std::min(DiagonalExitAngle() - rec.arshArcAngle / 2, UW::kExitAngleCap);
            taken = true;
            return limit;
        },
        0.0);
}

void Bottom07(int64_t positionMM) {
    guarded(at("Bottom07"), [&] {
        // This is the bulge's segment; it is positive only when the target exceeds the diagonal's
        // area.
        const double segmentArea = HUWV::halfUnderWA - HUWV::diagonalAreaPlus;
        const double chordAngle =
            MathRtrnDou::ChordAngle_1Chord2ChordArea(HUWV::diagonalLength, segmentArea);
        const double r = MathRtrnDou::Radius_1Chord2ChordAngle(HUWV::diagonalLength, chordAngle);
        // The arc's tangent at the waterline edge point leans chordAngle closer to the vertical
        // than the diagonal.
        const double a = std::abs(HUWV::underLatDiagAng - chordAngle);
        const Point& waterlineEdge = HUWV::pLateralEdgeWaterline;
        UWArea& rec = Record(positionMM);
        rec.bottomType = 7;
        MarkNoPoint(rec.pJK);
        MarkNoPoint(rec.pJW);
        // The centre lies r away from the waterline edge point, inward by r cos a and up by r sin
        // a.
        rec.pCircleCtr.X = waterlineEdge.X - r * std::cos(a);
        rec.pCircleCtr.Y = waterlineEdge.Y + r * std::sin(a);
        rec.radius = r;
        rec.arshArcAngle = 2 * chordAngle;
        rec.arshStartAngle = a;
        rec.exitAng = std::min(DiagonalExitAngle() - chordAngle, UW::kExitAngleCap);
    });
}

}  // namespace UWXS
