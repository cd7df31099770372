#include "hull/outline/XSMSidePolylines.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/Bezier.h"
#include "geometry/Numbers.h"
#include "hull/outline/XSMSideSegments.h"
#include "hull/outline/XSMState.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace XSM {

namespace {

int64_t heldCount(int64_t n) {
    return std::clamp<int64_t>(n, 10, 200);
}

// The segment's samples. A side is a right half: where a strongly hollow side would bend across
// the centre line (its lower end lies only 4 mm off it near the ends of the hull), it follows the
// centre line instead, so that the two halves of the section never overlap.
std::vector<Point> samples(const BezData& segment, int64_t k) {
    std::vector<Point> points = MathRtrnPts::BezierCreatePointArray(
        segment.endPt1, segment.endPt2, segment.controlPt1, segment.controlPt2, k);
    for (Point& p : points) {
        p.X = std::max(p.X, 0.0);
    }
    return points;
}

// Upper segment, then the lower one; the lower one's first sample is left out when it repeats
// the upper one's last (the apex).
void sampleTwoSegments(const std::shared_ptr<BezData>& up, const std::shared_ptr<BezData>& down,
                       int64_t half) {
    PolylineG& side = checked::deref(polySide);
    auto nodes = std::make_shared<PolylineG::NodeArray>(samples(checked::deref(up), half));
    PolylineG lower;
    lower.apNuck = std::make_shared<PolylineG::NodeArray>(samples(checked::deref(down), half));
    side.apNuck = std::move(nodes);
    side.AddPolyline(lower, false);
}

int64_t roundedHalf(int64_t n) {
    return static_cast<int64_t>(std::round(static_cast<double>(n) / 2.0));
}

}  // namespace

void CalcSideHollowBezPoly(int64_t station, int64_t n) {
    guarded(where::moduleMethod("XSM", "CalcSideHollowBezPoly"), [&] {
        iPositionMostRecent = station;
        CalcSideHollowBez(station);
        n = heldCount(n);
        if (!MathRtrnBool::IsEvenNumber(n)) {
            n += 1;
        }
        sampleTwoSegments(sideHollowUp, sideHollowDown, n / 2);
    });
}

void CalcSideStraightPoly(int64_t station, int64_t n) {
    guarded(where::moduleMethod("XSM", "CalcSideStraightPoly"), [&] {
        iPositionMostRecent = station;
        CalcSideStraight(station);
        sampleTwoSegments(sideStraightSuperior, sideStraightInferior, roundedHalf(heldCount(n)));
    });
}

void CalcSideBezierPoly(int64_t station, int64_t n) {
    guarded(where::moduleMethod("XSM", "CalcSideBezierPoly"), [&] {
        iPositionMostRecent = station;
        CalcSideBezier(station);
        n = heldCount(n);
        checked::deref(polySide).apNuck =
            std::make_shared<PolylineG::NodeArray>(samples(checked::deref(sideBezier), n));
    });
}

void CalcSideSponsonBezPoly(int64_t station, int64_t n) {
    guarded(where::moduleMethod("XSM", "CalcSideSponsonBezPoly"), [&] {
        iPositionMostRecent = station;
        CalcSideSponsonBez(station);
        sampleTwoSegments(sideSponsonUp, sideSponsonDown, roundedHalf(heldCount(n)));
    });
}

}  // namespace XSM
