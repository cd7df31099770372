// Bottom types 4 and 5: one hollow arc straight from the keel edge point to the waterline edge
// point, its centre below and outboard of the diagonal.
#include <algorithm>
#include <cmath>

#include "diagnostics/Dbug.h"
#include "geometry/CircularSegments.h"
#include "geometry/Triangles.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWSolverSupport.h"
#include "hull/underwater/UWXSSolvers.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace UWXS {

using support::at;
using support::DiagonalExitAngle;
using support::Record;

double Bottom04(int64_t positionMM, bool& taken) {
    return guarded(
        at("Bottom04"),
        [&] {
            taken = false;
            const double d = std::abs(HUWV::drft);
            const double area = HUWV::halfUnderWA;
            // A wide station's arc meets the waterline tangentially; a deep station's leaves the
            // keel edge point vertically. Either way it makes `ang` with the diagonal at both ends.
            const bool wide = HUWV::wthPastMinKeel > d;
            const double ang = wide ? HUWV::overLatDiagAng : HUWV::overMedDiagAng;
            const double r = MathRtrnDou::TriangleIsocelesSide_Base1AngleBase2(
                HUWV::diagonalLength, UW::kRightAngle - ang);
            const double segment = MathRtrnDou::ChordArea_1Radius2Chord(r, HUWV::diagonalLength);
            const double limit = HUWV::diagonalAreaPlus - segment;
            if (!(std::abs(limit - area) < 0.01 * area)) {
                return limit;
            }
            if (wide) {
                Dbug::DigestTwoValues("HUWV.halfUnderWA", "TIGHT_BARELY_1 * HUWV.halfUnderWA)",
                                      area, 0.1 * area, "B4Chosen", " || ");
                Dbug::DigestTwoValues("area4 - HUWV.halfUnderWA", "area04)", std::abs(limit - area),
                                      limit, "B4Chosen", " || ");
            }
            UWArea& rec = Record(positionMM);
            rec.bottomType = 4;
            MarkNoPoint(rec.pJK);
            MarkNoPoint(rec.pJW);
            if (wide) {
                rec.pCircleCtr = {HUWV::halfWLW, -r};
            } else {
                rec.pCircleCtr = {UW::kHalfMinKeel + r, HUWV::drft};
            }
            rec.radius = r;
            rec.arshArcAngle = 2 * ang;
            rec.arshStartAngle = wide ? UW::kThreeHalfTurns - 2 * ang : UW::kPi;
            rec.exitAng = wide ? UW::kExitAngleCap : std::min(2 * ang, UW::kExitAngleCap);
            taken = true;
            return limit;
        },
        0.0);
}

void Bottom05(int64_t positionMM) {
    guarded(at("Bottom05"), [&] {
        const double area = HUWV::halfUnderWA;
        const double diagonalArea = HUWV::diagonalAreaPlus;
        if (area > diagonalArea) {
            services().messageBox(
                "Method Bottom05 should NOT be called if the HUWV.halfUnderWA is greater than "
                "HUWV.diagonalAreaPlus");
        }
        // The segment cut from the diagonal's area leaves the required area.
        const double chordAngle =
            MathRtrnDou::ChordAngle_1Chord2ChordArea(HUWV::diagonalLength, diagonalArea - area);
        const double r = MathRtrnDou::Radius_1Chord2ChordAngle(HUWV::diagonalLength, chordAngle);
        // Between the vertical and the radius from the waterline edge point down to the centre.
        const double a = std::abs(HUWV::overLatDiagAng - chordAngle);
        UWArea& rec = Record(positionMM);
        rec.bottomType = 5;
        MarkNoPoint(rec.pJK);
        MarkNoPoint(rec.pJW);
        rec.pCircleCtr.X = HUWV::pLateralEdgeWaterline.X + std::sin(a) * r;
        rec.pCircleCtr.Y = HUWV::pLateralEdgeWaterline.Y - std::cos(a) * r;
        rec.radius = r;
        rec.arshArcAngle = 2 * chordAngle;
        rec.arshStartAngle = (UW::kThreeHalfTurns - a) - 2 * chordAngle;
        rec.exitAng = std::min(DiagonalExitAngle() + chordAngle, UW::kExitAngleCap);
        if (positionMM == 1000) {
            services().systemLog("2025 § 02/07/25 0848 ¢  START");
        }
    });
}

}  // namespace UWXS
