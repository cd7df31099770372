/*
 * Builds polyUW for one station. The station's underwater record must belong to that station,
 * HUWV::CalcValues refreshes the construction points, and the nodes are laid out keel first. They
 * are then deduplicated and reversed, so the stored outline starts at the waterline edge.
 */
#include "hull/outline/XSMUnderwater.h"

#include <algorithm>
#include <memory>

#include "geometry/CircularSegments.h"
#include "geometry/Numbers.h"
#include "geometry/PointsAndLines.h"
#include "hull/curves/HyTables.h"
#include "hull/outline/XSMState.h"
#include "hull/outline/XSMStationValues.h"
#include "hull/underwater/HUWV.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/UlpEquality.h"

namespace XSM {

namespace {

constexpr double kMinKeelHalfWidth = 4.0;

bool isArcType(int64_t type) {
    // Types 0, 6, 12 and 13 are not arcs. Type 6 also matches no branch below, so it gets no nodes
    // between the keel edge and the waterline edge.
    return (type >= 1 && type <= 5) || (type >= 7 && type <= 11);
}

// The arc from the solver's arc-shape angles, back in the section's own sense: from the
// counter-clockwise end angle round to the start angle.
std::vector<Point> arcPoints(const UWArea& r, int64_t n) {
    // The start angle is mirrored across the X axis and the sweep is negated; types 7 and up are
    // then reversed end for end.
    const double start = MathRtrnDou::AngleMirrorX(r.arshStartAngle);
    std::vector<Point> arc =
        MathRtrnPts::ArcCreatePointArray(r.pCircleCtr, r.radius, start, -r.arshArcAngle, n);
    if (r.bottomType >= 7) {
        MathByRef::ReverseInPlacePtArray(arc);
    }
    return arc;
}

// Keel side first, as the solver describes the half-section.
std::vector<Point> keelFirstOutline(const UWArea& r, int64_t p, int64_t n) {
    const double h = station::Millimetres(Hy::htHP, p);
    const double w = station::WaterlineEdge(p);
    const Point keelCentre{0.0, h};
    const Point keelEdge{kMinKeelHalfWidth, h};
    const Point waterEdge{std::max(w, kMinKeelHalfWidth), 0.0};

    std::vector<Point> nodes;
    const int64_t type = r.bottomType;
    // A type outside 0..13 gives an empty node list, which CalcUW_PolyRt reports as false.
    if (type < 0 || type > 13) {
        return nodes;
    }
    nodes.reserve(static_cast<std::size_t>(n + 6));
    nodes.push_back(keelCentre);
    nodes.push_back(keelEdge);
    if (type == 0) {
        // The corner (4, 0) is added only when the waterline edge is not already at 4 within 4
        // ulps, so that point is not repeated.
        if (!equalWithinUlps(kMinKeelHalfWidth, waterEdge.X, 4)) {
            nodes.push_back({kMinKeelHalfWidth, 0.0});
        }
    } else if (type == 12 || type == 13) {
        nodes.push_back(HUWV::pOppositeIntersect);
    } else if (isArcType(type)) {
        if (!IsNoPoint(r.pJK)) {
            nodes.push_back(r.pJK);
        }
        const std::vector<Point> arc = arcPoints(r, n);
        nodes.insert(nodes.end(), arc.begin(), arc.end());
        if (!IsNoPoint(r.pJW)) {
            nodes.push_back(r.pJW);
        }
    }
    nodes.push_back(waterEdge);
    return nodes;
}

}  // namespace

bool CalcUW_PolyRt(int64_t station, int64_t n) {
    return guarded(where::moduleMethod("XSM", "CalcUW_PolyRt"), [&] {
        n = std::clamp<int64_t>(n, 8, 90);
        iPositionMostRecent = station;
        const UWArea& r = station::UnderwaterRecord(station);
        if (r.bottomType == -1 || r.positionMM != station) {
            services().systemLog("debug 2025 § 02/02/25 0030 ¢ ");
            polyUW = std::make_shared<PolylineG>();
            return false;
        }
        // This call must come before the outline is built, because types 12 and 13 read
        // HUWV::pOppositeIntersect, which it stores for stations inside the underwater span.
        HUWV::CalcValues(station);
        auto outline = std::make_shared<PolylineG>();
        *outline->apNuck = keelFirstOutline(r, station, n);
        // polyUW shares this object, so the deduplication and reversal below show through it.
        polyUW = outline;
        outline->DuplicateRemove();
        outline->ReverseInPlace();
        return outline->nodeCount() > 0;
    });
}

}  // namespace XSM
