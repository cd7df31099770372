#include "hull/underwater/UWXSFill.h"

#include <cmath>

#include "geometry/CircularSegments.h"
#include "geometry/PointsAndLines.h"
#include "hull/curves/HyExitAngles.h"
#include "hull/curves/HyStationDesign.h"
#include "hull/outline/XSMStationValues.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWSolverSupport.h"
#include "hull/underwater/UWXSExitAngleSmooth.h"
#include "hull/underwater/UWXSSolvers.h"
#include "hull/underwater/UWXSTable.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/WorkNotice.h"

namespace UWXS {

using support::at;
using support::DistanceTo;

namespace {

// Square keel corner: the width past the minimum keel equals the depth within 1 % of their mean.
// Below the diagonal's area such a station has its own hollow shapes. True when one was solved.
bool SolvedAsSquareKeel(int64_t p) {
    const double area = HUWV::halfUnderWA;
    const double d = std::abs(HUWV::drft);
    const double w = HUWV::wthPastMinKeel;
    if (!(std::abs(w - d) < 0.01 * ((d + w) / 2) && HUWV::diagonalAreaPlus > area)) {
        return false;
    }
    // The minimum keel plus the part of the d-by-d square outside the quarter circle.
    const double reference = (d * d + HUWV::halfMinArea) - (d * d * UW::kPiArea) / 4;
    if (std::abs(area - reference) < 0.01 * d * d) {
        Bottom02_04Square(p);
    } else if (reference > area) {
        Bottom01Square(p);
    } else if (area > reference) {
        Bottom05Square(p);
    } else {
        return false;
    }
    return true;
}

// The arc of the same-available-angle shapes must reach both edge points: with angles equal
// only within 1 % the circle tangent at the keel edge point can miss the waterline edge point by
// a millimetre or more, and its section would not hold the area asked.
constexpr double kArcMeetsBothEdges = 1e-4;

// Equal available angles: above the diagonal's area the station is measured against the arc
// tangent to both angle lines at the edge points. True when a solver was called.
bool SolvedAsSameAvailableAngle(int64_t p) {
    const double area = HUWV::halfUnderWA;
    if (!(std::abs(HUWV::medialAvailAng - HUWV::lateralAvailAng) < 0.01 * HUWV::lateralAvailAng &&
          area > HUWV::diagonalAreaPlus)) {
        return false;
    }
    const Point centre = MathRtrnPt::IntersectionPerpendicularsOffTwoLines(
        HUWV::pDraftEdgeMinArea, HUWV::pOppositeIntersect, HUWV::pLateralEdgeWaterline,
        HUWV::pOppositeIntersect);
    const double r = DistanceTo(centre, HUWV::pDraftEdgeMinArea);
    if (!(std::abs(DistanceTo(centre, HUWV::pLateralEdgeWaterline) - r) <=
          kArcMeetsBothEdges * r)) {
        return false;  // the ladder shapes the station
    }
    const double arcArea =
        MathRtrnDou::ChordArea_1Radius2Chord(r, HUWV::diagonalLength) + HUWV::diagonalAreaPlus;
    if (std::abs(arcArea - area) < 0.001 * arcArea) {
        Bottom08_10SameAvailableAngle(p, r, centre);
    } else if (arcArea > area) {
        Bottom07SameAvailableAngle(p);
    } else if (area > arcArea) {
        Bottom11(p);
    } else {
        return false;
    }
    return true;
}

// The ladder of limit shapes 2, 4, 8 and 10, then the arc shapes between them.
void SolveByLadder(int64_t p) {
    const double area = HUWV::halfUnderWA;
    const double diagonalArea = HUWV::diagonalAreaPlus;
    bool taken = false;
    const double a2 = Bottom02(p, taken);
    if (taken) {
        return;
    }
    const double a4 = Bottom04(p, taken);
    if (taken) {
        return;
    }
    const double a8 = Bottom08(p, taken);
    if (taken) {
        return;
    }
    const double a10 = Bottom10(p, taken);
    if (taken) {
        return;
    }
    if (a2 > area) {
        Bottom01(p);
    } else if (a4 > area) {
        Bottom03(p);
    } else if (diagonalArea > area) {
        Bottom05(p);
    } else if (a8 > area) {
        Bottom07(p);
    } else if (a10 > area) {
        Bottom09(p);
    } else if (HUWV::halfMaxAreaPossible > area) {
        Bottom11(p);
    }
}

// Picks the one solver whose shape holds the station's required area. A comparison with a value
// that is not a number is false and falls through to the later steps.
void ChooseBottomType(int64_t p) {
    const double area = HUWV::halfUnderWA;
    if (std::abs(HUWV::drft) < UW::kDegenerateDepth) {
        Bottom00(p);  // no depth: nothing to shape beyond the flat minimum keel
        return;
    }
    if (std::abs(area - HUWV::diagonalAreaPlus) < 0.01 * HUWV::diagonalAreaPlus) {
        Bottom06(p);
        return;
    }
    if (std::abs(0.01 * HUWV::halfMinArea) >= HUWV::halfUWA_PastMinKeel) {
        Bottom00(p);
        return;
    }
    if (std::abs(HUWV::halfMaxAreaPossible - area) < 0.0001 * HUWV::halfMaxAreaPossible) {
        Bottom12(p);
        return;
    }
    if (area > HUWV::halfMaxAreaPossible) {
        Bottom13(p);
        return;
    }
    if (SolvedAsSquareKeel(p) || SolvedAsSameAvailableAngle(p)) {
        return;
    }
    SolveByLadder(p);
}

}  // namespace

void Fill_acUWA(int64_t positionMM) {
    guarded(at("Fill_acUWA"), [&] {
        const Hy::StationDesignScope design;
        if (!isInitialized) {
            return;
        }
        UWArea& rec = checked::at(acUWA, positionMM);
        if (rec.positionMM == positionMM) {
            return;
        }
        rec.positionMM = positionMM;
        rec.exitWaterSeam = Hy::ExitAngleWaterSeam(positionMM);
        if (!XSM::station::InUnderwaterSpan(positionMM)) {
            rec.PropertiesToEmptyValues();
            rec.positionMM = positionMM;
            rec.exitAng = Hy::ExitAngleAboveWater(positionMM);
            return;
        }
        HUWV::CalcValues(positionMM);
        rec.localAngBottomRad = HUWV::angBottomRad;
        rec.localAngSideRad = HUWV::angSideRad;
        ChooseBottomType(positionMM);
    });
}

void FillAll_acUWA() {
    guarded(at("FillAll_acUWA"), [] {
        const Hy::StationDesignScope design;  // the design values, read once for every station
        if (isUptoDate_acUWA) {
            return;
        }
        if (!isInitialized) {
            Initialize_acUWA(false);
        }
        const int64_t count = static_cast<int64_t>(acUWA.size());
        for (int64_t i = 0; i < count; ++i) {
            WorkNotice::Pulse();
            Fill_acUWA(i);
        }
        isUptoDate_acUWA = true;
    });
}

void SolveAllStations() {
    MarkStale();
    HUWV::InitializePointProperties();
    FillAll_acUWA();
    ExitAngleSmooth();
}

}  // namespace UWXS
