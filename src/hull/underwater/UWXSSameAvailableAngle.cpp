// Bottom types 8 and 7 where both available angles are equal: the arc tangent to the bottom-angle
// line at the keel edge point is then tangent to the side-angle line at the waterline edge point.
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
using support::Record;

void Bottom08_10SameAvailableAngle(int64_t positionMM, double radius, const Point& centre) {
    guarded(at("Bottom08_10SameAvailableAngle"), [&] {
        const double centralAngle =
            MathRtrnDou::CentralAngle_1Chord2Radius(HUWV::diagonalLength, radius);
        UWArea& rec = Record(positionMM);
        rec.bottomType = 8;
        MarkNoPoint(rec.pJK);
        MarkNoPoint(rec.pJW);
        rec.arshStartAngle = HUWV::angSideRad;
        rec.arshArcAngle = centralAngle;
        rec.pCircleCtr = centre;
        rec.radius = radius;
        rec.exitAng = std::min(DiagonalExitAngle() - centralAngle / 2, UW::kExitAngleCap);
    });
}

void Bottom07SameAvailableAngle(int64_t positionMM) {
    guarded(at("Bottom07SameAvailableAngle"), [&] {
        const double segmentArea = HUWV::halfUnderWA - HUWV::diagonalAreaPlus;
        double chordAngle = 0;
        double r = 0;
        double centreToChord = 0;
        double restOfCircle = 0;
        MathByRef::GetFromChordAndChordArea(HUWV::diagonalLength, segmentArea, chordAngle, r,
                                            centreToChord, restOfCircle);
        const double a = std::abs(chordAngle - HUWV::underLatDiagAng);
        UWArea& rec = Record(positionMM);
        rec.arshStartAngle = a;
        rec.arshArcAngle = 2 * chordAngle;
        // One unit from the waterline edge point up the arc's tangent there.
        const Point& waterlineEdge = HUWV::pLateralEdgeWaterline;
        const Point alongTangent{waterlineEdge.X + std::sin(a), waterlineEdge.Y + std::cos(a)};
        const Point centre = MathRtrnPt::IntersectionPerpendicularsOffTwoLines(
            HUWV::pMiddleDiagonal, waterlineEdge, waterlineEdge, alongTangent);
        rec.bottomType = 7;
        MarkNoPoint(rec.pJK);
        MarkNoPoint(rec.pJW);
        rec.pCircleCtr = centre;
        rec.radius = r;
        rec.exitAng = std::min(DiagonalExitAngle() - chordAngle, UW::kExitAngleCap);
    });
}

}  // namespace UWXS
