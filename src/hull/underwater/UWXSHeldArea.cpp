#include "hull/underwater/UWXSHeldArea.h"

#include <cmath>
#include <vector>

#include "geometry/RingArea.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWConstants.h"
#include "hull/underwater/UWXSTable.h"
#include "platform/core/Checked.h"

namespace UWXS {

namespace {

bool isArcType(int64_t type) {
    return (type >= 1 && type <= 5) || (type >= 7 && type <= 11);
}

double segmentArea(double radius, double sweep) {
    return radius * radius / 2 * (sweep - std::sin(sweep));
}

Point onCircle(const UWArea& rec, double angle) {
    return {rec.pCircleCtr.X + rec.radius * std::cos(angle),
            rec.pCircleCtr.Y + rec.radius * std::sin(angle)};
}

// The outline from the keel on the centre line round to the waterline on the centre line
// (counter-clockwise), the arc by its two ends, and the signed area its arc adds to that
// polygon: the arc of types 1 to 5 bows in, that of types 7 to 11 bulges out.
double arcOutlineArea(const UWArea& rec) {
    const double start = UW::kFullTurn - rec.arshStartAngle;
    const Point first = onCircle(rec, start);
    const Point last = onCircle(rec, start - rec.arshArcAngle);
    const bool bulges = rec.bottomType >= 7;
    std::vector<Point> outline{{0, HUWV::drft}, {UW::kHalfMinKeel, HUWV::drft}};
    if (!IsNoPoint(rec.pJK)) {
        outline.push_back(rec.pJK);
    }
    outline.push_back(bulges ? last : first);
    outline.push_back(bulges ? first : last);
    if (!IsNoPoint(rec.pJW)) {
        outline.push_back(rec.pJW);
    }
    outline.push_back({HUWV::halfWLW, 0});
    outline.push_back({0, 0});
    const double segment = segmentArea(rec.radius, rec.arshArcAngle);
    return std::abs(TwiceSignedArea(outline) / 2 + (bulges ? segment : -segment));
}

}  // namespace

double OutlineArea(const UWArea& rec) {
    const double depth = std::abs(HUWV::drft);
    const Point keelCentre{0, HUWV::drft};
    const Point keelEdge{UW::kHalfMinKeel, HUWV::drft};
    const Point waterEdge{HUWV::halfWLW, 0};
    switch (rec.bottomType) {
        case 0:
            return UW::kHalfMinKeel * depth;
        case 6:
            return std::abs(TwiceSignedArea({keelCentre, keelEdge, waterEdge, {0, 0}})) / 2;
        case 12:
        case 13:
            return std::abs(TwiceSignedArea(
                       {keelCentre, keelEdge, HUWV::pOppositeIntersect, waterEdge, {0, 0}})) /
                   2;
        default:
            return isArcType(rec.bottomType) ? arcOutlineArea(rec) : 0;
    }
}

double SolverTolerance(const UWArea& rec) {
    const double asked = HUWV::halfUnderWA;
    const double depth = std::abs(HUWV::drft);
    const double width = HUWV::wthPastMinKeel;
    const bool square = std::abs(width - depth) < 0.01 * ((depth + width) / 2);
    // The closed forms meet the asked area but for the rounding of the angle constants.
    const double roundOff = 1e-6 * asked;
    switch (rec.bottomType) {
        case 1:
        case 11:
            return roundOff;
        case 2:
        case 10:
            return 0.01 * asked;
        case 4:  // a square station takes its quarter circle within 1 % of the depth squared
            return 0.01 * (square ? std::max(asked, depth * depth) : asked);
        case 3:
            return 0.01 * HUWV::halfUWA_PastMinKeel;
        case 5:
            return 0.001 * std::abs(HUWV::diagonalAreaPlus - asked) + roundOff;
        case 6:
            return 0.01 * HUWV::diagonalAreaPlus;
        case 7:
            return 0.001 * std::abs(asked - HUWV::diagonalAreaPlus) + roundOff;
        case 8:
            return 0.001 * asked;
        case 9:
            return 0.0001 * asked;
        case 12:
            return 0.0001 * HUWV::halfMaxAreaPossible;
        default:
            return 0;
    }
}

// Areas that differ by less than a square millimetre hold alike: less than a builder can cut, and
// more than the hull tables' rounding of an area.
constexpr double kAreaSlack = 1.0;

AreaHeld HeldArea(int64_t p) {
    const UWArea& rec = checked::at(acUWA, p);
    HUWV::CalcValues(p);
    AreaHeld area;
    area.asked = HUWV::halfUnderWA;
    area.held = OutlineArea(rec);
    area.tolerance = SolverTolerance(rec);
    switch (rec.bottomType) {
        case -1:
            area.holds = false;
            break;
        case 0:  // area.held is HUWV::halfMinArea
            area.allowed = 0.01 * area.held + kAreaSlack;
            area.holds = area.asked <= area.held + area.allowed;
            break;
        case 13:
            area.holds = true;
            break;
        default:
            area.allowed = area.tolerance + kAreaSlack;
            area.holds = std::abs(area.held - area.asked) <= area.allowed;
    }
    return area;
}

double ArcSamplingLoss(double radius, double sweep, int64_t chords) {
    if (chords < 1) {
        return 0;
    }
    return static_cast<double>(chords) *
           segmentArea(radius, std::abs(sweep) / static_cast<double>(chords));
}

}  // namespace UWXS
