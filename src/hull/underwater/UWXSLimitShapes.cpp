// Bottom types 0, 6, 12 and 13: the outlines without an arc.
#include <algorithm>
#include <cmath>

#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWSolverSupport.h"
#include "hull/underwater/UWXSSolvers.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace UWXS {

using support::at;
using support::Record;

void Bottom00(int64_t positionMM) {
    guarded(at("Bottom00"), [&] {
        UWArea& rec = Record(positionMM);
        rec.bottomType = 0;
        rec.pJK = {UW::kHalfMinKeel, 0};
        rec.pJW = {UW::kHalfMinKeel, 0};
        MarkNoPoint(rec.pCircleCtr);
        rec.exitAng = UW::kExitAngleCap;
    });
}

void Bottom06(int64_t positionMM) {
    guarded(at("Bottom06"), [&] {
        UWArea& rec = Record(positionMM);
        rec.bottomType = 6;
        MarkNoPoint(rec.pJK);
        MarkNoPoint(rec.pJW);
        MarkNoPoint(rec.pCircleCtr);
        // At no depth the diagonal lies on the waterline: a right angle from the vertical.
        const double depth = std::abs(HUWV::drft);
        const double diagonalAngle =
            depth > 0 ? std::atan(HUWV::wthPastMinKeel / depth) : UW::kRightAngle;
        rec.exitAng = std::min(diagonalAngle, UW::kExitAngleCap);
    });
}

void Bottom12(int64_t positionMM) {
    guarded(at("Bottom12"), [&] {
        UWArea& rec = Record(positionMM);
        rec.bottomType = 12;
        rec.hasLegKeel = true;
        rec.hasLegWater = true;
        rec.pJK = HUWV::pOppositeIntersect;
        rec.pJW = HUWV::pOppositeIntersect;
        MarkNoPoint(rec.pCircleCtr);
        rec.exitAng = std::min(HUWV::angSideRad, UW::kExitAngleCap);
    });
}

void Bottom13(int64_t positionMM) {
    guarded(at("Bottom13"), [&] {
        if (HUWV::halfUnderWA < HUWV::halfMaxAreaPossible) {
            services().messageBox("UWXS.Bottom13 called inappropriately");
        }
        // The keel corner K makes the trapezoid (0, drft), (K, drft), (halfWLW, 0), (0, 0) hold
        // the required area. A station without depth cannot hold it: its keel stays as wide as
        // the waterline instead of running off to infinity.
        const double depth = std::abs(HUWV::drft);
        double keelCorner = HUWV::halfWLW;
        if (depth >= UW::kDegenerateDepth) {
            keelCorner = HUWV::halfWLW + 2 * (HUWV::halfUnderWA - HUWV::halfWLW * depth) / depth;
        }
        UWArea& rec = Record(positionMM);
        rec.bottomType = 13;
        rec.pJK = {keelCorner, HUWV::drft};
        MarkNoPoint(rec.pJW);
        MarkNoPoint(rec.pCircleCtr);
        rec.exitAng = 0;
    });
}

}  // namespace UWXS
