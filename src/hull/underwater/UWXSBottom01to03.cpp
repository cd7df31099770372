// Bottom types 1 to 3: a hollow arc bowing in towards the corner (4, 0), with a vertical keel
// leg below it or a water leg along the waterline after it.
#include <algorithm>
#include <cmath>

#include "diagnostics/Dbug.h"
#include "geometry/CircularSegments.h"
#include "geometry/Triangles.h"
#include "hull/outline/XSMStationValues.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWSolverSupport.h"
#include "hull/underwater/UWXSSolvers.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace UWXS {

using support::at;
using support::Record;

namespace {

double Middle(double a, double b) {
    return (a + b) / 2;
}

// Wide station: the arc leaves the keel edge point and meets the waterline tangentially at
// x past the keel edge; the area right of X = 4 grows with x, from the type-2 quarter circle
// (x = d) to the type-4 arc (x = w).
void SolveWide(int64_t positionMM, double d, double w, double target) {
    Dbug::DigestTwoValues("HUWV.halfUWA_PastMinKeel", "HUWV.wthPastMinKeel", target, w,
                          "B3Initial:", " || ");
    const auto [x, found] =
        support::BisectForArea(d, w, target, 0.01 * target, Middle, [&](double slide) {
            return std::abs(MathRtrnDou::AreaRemainingSlideChord(w, d, slide, 0));
        });
    if (!found) {
        services().messageBox("UWXS.Bottom03 limited out with iterations for Width > Draft");
    }
    const double chord = MathRtrnDou::Hypo(d, x);
    const double chordAngle = std::atan(d / x);
    const double r = MathRtrnDou::Radius_1Chord2ChordAngle(chord, chordAngle);
    const Point junction{UW::kHalfMinKeel + x, 0};
    UWArea& rec = Record(positionMM);
    rec.bottomType = 3;
    MarkNoPoint(rec.pJK);
    rec.pJW = junction;
    rec.hasLegWater = true;
    rec.pCircleCtr = {junction.X, -r};
    rec.radius = r;
    rec.arshArcAngle = 2 * chordAngle;
    rec.arshStartAngle = UW::kThreeHalfTurns - 2 * chordAngle;
    rec.exitAng = UW::kExitAngleCap;
}

// Deep station: a keel leg rises to k below the waterline and the arc, tangent to it there,
// ends at the waterline edge point; the area shrinks as the junction rises by b, from the
// type-4 arc (b = 0) to the type-2 quarter circle (b = d - w).
void SolveDeep(int64_t positionMM, double d, double w, double target) {
    const auto [b, found] = support::BisectForArea(
        d - w, 0.0, target, 0.01 * target, Middle,
        [&](double rise) { return MathRtrnDou::AreaRemainingSlideChord(w, d, 0, rise); });
    if (!found) {
        services().messageBox("UWXS.Bottom03 limited out with iterations for Draft > Width");
    }
    const double k = d - b;
    const double chord = MathRtrnDou::Hypo(w, k);
    const double chordAngle = std::atan(w / k);
    const double r = MathRtrnDou::Radius_1Chord2ChordAngle(chord, chordAngle);
    UWArea& rec = Record(positionMM);
    rec.bottomType = 3;
    rec.pJK = {UW::kHalfMinKeel, -k};
    rec.hasLegKeel = true;
    MarkNoPoint(rec.pJW);
    rec.pCircleCtr = {UW::kHalfMinKeel + r, -k};
    rec.radius = r;
    rec.arshArcAngle = 2 * chordAngle;
    rec.arshStartAngle = UW::kPi;
    rec.exitAng = std::min(2 * chordAngle, UW::kExitAngleCap);
}

}  // namespace

double Bottom02(int64_t positionMM, bool& taken) {
    return guarded(
        at("Bottom02"),
        [&] {
            taken = false;
            const double d = std::abs(HUWV::drft);
            const double w = HUWV::wthPastMinKeel;
            const double r = d < w ? d : w;
            const double limit = r * r - (UW::kPiArea * r * r) / 4 + HUWV::halfMinArea;
            if (std::abs(limit - HUWV::halfUnderWA) < 0.01 * HUWV::halfUnderWA) {
                taken = true;
                UWArea& rec = Record(positionMM);
                if (d < w) {
                    rec.hasLegWater = true;
                    rec.bottomType = 2;
                    MarkNoPoint(rec.pJK);
                    rec.pJW = {UW::kHalfMinKeel + r, 0};
                    rec.pCircleCtr = {UW::kHalfMinKeel + r, HUWV::drft};
                } else {
                    rec.bottomType = 2;
                    rec.hasLegKeel = true;
                    rec.pJK = {UW::kHalfMinKeel, -w};
                    MarkNoPoint(rec.pJW);
                    rec.pCircleCtr = {HUWV::halfWLW, -w};
                }
                rec.radius = r;
                rec.arshArcAngle = UW::kRightAngle;
                rec.arshStartAngle = UW::kPi;
                rec.exitAng = UW::kExitAngleCap;
            }
            return limit;
        },
        0.0);
}

void Bottom01(int64_t positionMM) {
    guarded(at("Bottom01"), [&] {
        // The corner piece beside a quarter circle of radius r holds r² (4 - pi) / 4.
        const double r =
            2 * std::sqrt(HUWV::halfUnderWA - HUWV::halfMinArea) / std::sqrt(UW::kFourMinusPi);
        UWArea& rec = Record(positionMM);
        rec.bottomType = 1;
        rec.hasLegKeel = true;
        rec.hasLegWater = true;
        rec.pJK = {UW::kHalfMinKeel, -r};
        rec.pJW = {HUWV::halfMinKeel + r, 0};
        rec.pCircleCtr = {UW::kHalfMinKeel + r, -r};
        rec.radius = r;
        rec.arshArcAngle = UW::kRightAngle;
        rec.arshStartAngle = UW::kPi;
        rec.exitAng = UW::kExitAngleCap;
    });
}

void Bottom03(int64_t positionMM) {
    guarded(at("Bottom03"), [&] {
        if (!XSM::station::InUnderwaterSpan(positionMM)) {
            return;
        }
        const double d = std::abs(HUWV::drft);
        const double w = HUWV::wthPastMinKeel;
        const double target = HUWV::halfUWA_PastMinKeel;
        if (w >= d) {
            SolveWide(positionMM, d, w, target);
        } else {
            SolveDeep(positionMM, d, w, target);
        }
    });
}

}  // namespace UWXS
