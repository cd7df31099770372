// The hollow shapes of a square station, where the width past the minimum keel equals the depth:
// the quarter circle of radius d is there both the type-2 and the type-4 outline.
#include <algorithm>
#include <cmath>

#include "diagnostics/Dbug.h"
#include "geometry/CircularSegments.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWSolverSupport.h"
#include "hull/underwater/UWXSSolvers.h"
#include "platform/core/ErrorHandling.h"

namespace UWXS {

using support::at;
using support::Record;

// Writes bottom type 4 only, since on a square station the quarter circle of radius d is both the
// type-2 and the type-4 outline; the two digest calls only log the choice and its areas.
void Bottom02_04Square(int64_t positionMM) {
    guarded(at("Bottom02_04Square"), [&] {
        Dbug::DigestAdd("Using Bottom02_04Square");
        Dbug::DigestTwoValues("HUWV.halfUnderWA", "HUWV.halfWLW)", HUWV::halfUnderWA, HUWV::halfWLW,
                              "B5Chosen", " || ");
        // drft is the keel edge's Y, below the waterline, so the radius takes its magnitude.
        const double d = std::abs(HUWV::drft);
        UWArea& rec = Record(positionMM);
        rec.bottomType = 4;
        rec.pCircleCtr = {HUWV::halfWLW, HUWV::drft};
        rec.arshArcAngle = UW::kRightAngle;
        rec.arshStartAngle = UW::kPi;
        rec.radius = d;
        MarkNoPoint(rec.pJK);
        MarkNoPoint(rec.pJW);
        rec.exitAng = UW::kExitAngleCap;
    });
}

void Bottom01Square(int64_t positionMM) {
    guarded(at("Bottom01Square"), [&] {
        Dbug::DigestAdd("Using Bottom01Square");
        // Inverts the hollow area past the minimum keel, A = r²(4 − π)/4, an r-by-r square less
        // its quarter circle: A = 0.8584 gives r = 2·√0.8584/√0.8584 = 2.
        const double r = (2 * std::sqrt(HUWV::halfUWA_PastMinKeel)) / std::sqrt(UW::kFourMinusPi);
        UWArea& rec = Record(positionMM);
        rec.bottomType = 1;
        rec.hasLegKeel = true;
        rec.hasLegWater = true;
        // The keel leg ends at depth r and the water leg at kHalfMinKeel + r; both ends lie r from
        // the centre, so the quarter arc joins them.
        rec.pJK = {UW::kHalfMinKeel, -r};
        rec.pCircleCtr = {UW::kHalfMinKeel + r, -r};
        rec.radius = r;
        rec.arshArcAngle = UW::kRightAngle;
        rec.arshStartAngle = UW::kPi;
        rec.pJW = {UW::kHalfMinKeel + r, 0};
        rec.exitAng = UW::kExitAngleCap;
    });
}

void Bottom05Square(int64_t positionMM) {
    guarded(at("Bottom05Square"), [&] {
        double chordAngle = 0;
        double r = 0;
        double centreToChord = 0;
        double restOfCircle = 0;
        // The segment area is how far the straight diagonal's area exceeds the required
        // halfUnderWA; from it and the diagonal chord the call returns the radius and chordAngle,
        // which rec.arshArcAngle doubles into the arc's central angle.
        MathByRef::GetFromChordAndChordArea(HUWV::diagonalLength,
                                            HUWV::diagonalAreaPlus - HUWV::halfUnderWA, chordAngle,
                                            r, centreToChord, restOfCircle);
        const Point keelEdge{UW::kHalfMinKeel, HUWV::drft};
        const Point waterlineEdge{HUWV::halfWLW, 0};
        // Of the two centres at distance r from both ends, the lower one bows the arc in.
        Point centre{0, 0};
        int64_t status = 0;
        MathByRef::IntersectTwoSameCircleLowY(keelEdge, waterlineEdge, r, centre, status);
        UWArea& rec = Record(positionMM);
        rec.bottomType = 5;
        MarkNoPoint(rec.pJK);
        MarkNoPoint(rec.pJW);
        rec.pCircleCtr = centre;
        rec.radius = r;
        // keelEdge lies on the circle, so |drft − centre.Y| ≤ r and the asin argument stays inside
        // its domain.
        rec.arshStartAngle = UW::kPi + std::asin((HUWV::drft - centre.Y) / r);
        rec.arshArcAngle = 2 * chordAngle;
        rec.exitAng = std::min(UW::kEighthTurnShort + chordAngle, UW::kExitAngleCap);
    });
}

}  // namespace UWXS
