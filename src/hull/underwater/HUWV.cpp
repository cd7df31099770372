/*
 * Computes one station's underwater construction values as shared module state. CalcValues reads
 * the station's hull tables and derives the bottom and side angles, the area and diagonal values
 * of the half-section, and the construction points; the underwater builders read them afterwards.
 * InitializePointProperties must run before CalcValues, because StorePoints throws until
 * pointsExist is set. Reset, registered with ModuleState, zeroes everything and clears that flag.
 */
#include "hull/underwater/HUWV.h"

#include <algorithm>
#include <cmath>

#include "geometry/PointsAndLines.h"
#include "geometry/Quadrangles.h"
#include "hull/curves/HyStationDesign.h"
#include "hull/curves/HyTables.h"
#include "hull/outline/XSMStationValues.h"
#include "hull/underwater/UWConstants.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/ModuleState.h"

namespace HUWV {

double halfUnderWA = 0;
double halfWLW = 0;
double drft = 0;
double halfMinKeel = 0;
double wthPastMinKeel = 0;
double angBottomRad = 0;
double angSideRad = 0;
double halfMinArea = 0;
double halfUWA_PastMinKeel = 0;
double halfMaxAreaPossible = 0;
double diagonalAreaPlus = 0;
double diagonalLength = 0;
double oppositeAngle = 0;
double underMedDiagAng = 0;
double underLatDiagAng = 0;
double medialAvailAng = 0;
double lateralAvailAng = 0;
double overMedDiagAng = 0;
double overLatDiagAng = 0;
// Set by InitializePointProperties and cleared only by Reset; StorePoints throws while it is
// false.
bool pointsExist = false;
Point pDraftEdgeMinArea;
Point pWaterlineEdgeMinArea;
Point pLateralEdgeWaterline;
Point pOppositeIntersect;
Point pMiddleDiagonal;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

namespace {

Location at(std::string_view method) {
    return where::moduleMethod("HUWV", method);
}

// Both station angles are 0 where the station is too narrow or too shallow to lean its lines.
bool TooSmallForAngles() {
    // For example, 8 past the keel edge is under 10, so both angles are 0 whatever the draft.
    return wthPastMinKeel < 10 || std::abs(drft) < 10;
}

void StorePoints() {
    if (!pointsExist) {
        throw NilObjectException("HUWV: the construction points do not exist yet");
    }
    pDraftEdgeMinArea = {UW::kHalfMinKeel, drft};
    pWaterlineEdgeMinArea = {UW::kHalfMinKeel, 0};
    pLateralEdgeWaterline = {halfWLW, 0};
    const double b = angBottomRad;
    const double s = angSideRad;
    // The bottom line leaves the keel edge turned by the bottom angle toward +Y. The side line
    // leaves the waterline edge leaning inward and down by the side angle. pOppositeIntersect is
    // the point where the two lines meet.
    const Point a{4, drft};
    const Point bottomLine{4 + std::cos(b), drft + std::sin(b)};
    const Point c{halfWLW, 0};
    const Point sideLine{halfWLW - std::sin(s), -std::cos(s)};
    pOppositeIntersect =
        MathRtrnPt::IntersectionTwoLinesTwoPointEachLine(a, bottomLine, c, sideLine);
    pMiddleDiagonal = {(halfMinKeel + halfWLW) / 2, drft / 2};
}

// The angle, in degrees, that the largest straight-sided section is bounded by: the station's own
// angle line. Where the station keeps the design angle, the design's degrees themselves; where it
// caps or zeroes it, the capped angle, so that the largest section is the one the station's lines
// actually bound and the bottom types built on it (11 and 12) hold the area the curve asks.
double boundingDegrees(double designDegrees, double stationRadians) {
    // The exact comparison holds because the station angle functions return this same product
    // whenever std::min keeps the design angle.
    return stationRadians == designDegrees * UW::kDegreesToRadians
               ? designDegrees
               : stationRadians * UW::kRadiansToDegrees;
}

}  // namespace

double StationBottomAngle() {
    if (TooSmallForAngles()) {
        return 0;
    }
    // The design angle is capped at half the angle the keel-edge-to-waterline diagonal makes with
    // the horizontal. For example, depth 100 and 100 past the keel give atan(1) / 2, which is 22.5
    // degrees, so a 30 degree design angle becomes 22.5.
    return std::min(Hy::DesignBottomAngleDegree() * UW::kDegreesToRadians,
                    std::atan(std::abs(drft) / wthPastMinKeel) * 0.5);
}

double StationSideAngle() {
    if (TooSmallForAngles()) {
        return 0;
    }
    return std::min(Hy::DesignSideAngleDegree() * UW::kDegreesToRadians,
                    std::atan(wthPastMinKeel / std::abs(drft)) * 0.5);
}

void AngBottomRadActual() {
    guarded(at("AngBottomRadActual"), [] { angBottomRad = StationBottomAngle(); });
}

void AngSideRadActual() {
    guarded(at("AngSideRadActual"), [] { angSideRad = StationSideAngle(); });
}

void CalcValues(int64_t positionMM) {
    guarded(at("CalcValues"), [&] {
        // Outside the strict underwater span nothing changes, so the values of the last computed
        // station remain.
        if (!XSM::station::InUnderwaterSpan(positionMM)) {
            return;
        }
        halfUnderWA = static_cast<double>(checked::at(Hy::uwA, positionMM)) * 0.5 / 100;
        halfWLW = static_cast<double>(checked::at(Hy::waL, positionMM)) / 100;
        drft = static_cast<double>(checked::at(Hy::htHP, positionMM)) / 100;
        halfMinKeel = UW::kHalfMinKeel;
        // The half-breadth is raised to the solver's least value before anything is derived from
        // it, as WaterlineEdge does.
        halfWLW = std::max(halfWLW, UW::kLeastHalfWaterline);
        wthPastMinKeel = halfWLW - 4;
        AngBottomRadActual();
        AngSideRadActual();
        const double depth = std::abs(drft);
        // This is the strip from the centre line to the keel edge at half-width 4, taken over the
        // full depth.
        halfMinArea = 4 * depth;
        halfUWA_PastMinKeel = halfUnderWA - halfMinArea;
        const double bottomDegrees = boundingDegrees(Hy::DesignBottomAngleDegree(), angBottomRad);
        const double sideDegrees = boundingDegrees(Hy::DesignSideAngleDegree(), angSideRad);
        // The largest straight-sided half-section is the quadrangle bounded by the station's angle
        // lines, plus that strip.
        halfMaxAreaPossible = MathRtrnDou::AreaQuadRtAng_AdjAngSide1_AdjAngSide2(
                                  bottomDegrees, depth, sideDegrees, wthPastMinKeel) +
                              halfMinArea;
        // The triangle under the diagonal plus the strip. For example, 100 past the keel and depth
        // 50 give 2500 + 200 = 2700.
        diagonalAreaPlus = wthPastMinKeel * depth / 2 + halfMinArea;
        diagonalLength = std::sqrt(wthPastMinKeel * wthPastMinKeel + depth * depth);
        oppositeAngle = UW::kRightAngle + angBottomRad + angSideRad;
        // This is the diagonal's angle from the horizontal. Its complement is the lateral angle,
        // and the available angles are what remains after the station's own angles are taken off.
        underMedDiagAng = std::atan(depth / wthPastMinKeel);
        underLatDiagAng = UW::kRightAngle - underMedDiagAng;
        medialAvailAng = underMedDiagAng - angBottomRad;
        lateralAvailAng = underLatDiagAng - angSideRad;
        overMedDiagAng = underLatDiagAng;
        overLatDiagAng = underMedDiagAng;
        StorePoints();
    });
}

void InitializePointProperties() {
    guarded(at("InitializePointProperties"), [] {
        // Runs only once; later calls keep the stored points until Reset clears pointsExist.
        if (pointsExist) {
            return;
        }
        pDraftEdgeMinArea = {};
        pLateralEdgeWaterline = {};
        pMiddleDiagonal = {};
        pOppositeIntersect = {};
        pWaterlineEdgeMinArea = {};
        pointsExist = true;
    });
}

void Reset() {
    for (double* value :
         {&halfUnderWA, &halfWLW, &drft, &halfMinKeel, &wthPastMinKeel, &angBottomRad, &angSideRad,
          &halfMinArea, &halfUWA_PastMinKeel, &halfMaxAreaPossible, &diagonalAreaPlus,
          &diagonalLength, &oppositeAngle, &underMedDiagAng, &underLatDiagAng, &medialAvailAng,
          &lateralAvailAng, &overMedDiagAng, &overLatDiagAng}) {
        *value = 0;
    }
    pointsExist = false;
    for (Point* point : {&pDraftEdgeMinArea, &pWaterlineEdgeMinArea, &pLateralEdgeWaterline,
                         &pOppositeIntersect, &pMiddleDiagonal}) {
        *point = {};
    }
}

}  // namespace HUWV
