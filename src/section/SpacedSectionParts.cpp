#include "section/SpacedSectionParts.h"

#include <algorithm>
#include <memory>

#include "geometry/Apportioning.h"
#include "geometry/Numbers.h"
#include "hull/curves/HyStationDesign.h"
#include "hull/outline/XSM.h"
#include "hull/outline/XSMStationValues.h"
#include "platform/core/Checked.h"
#include "platform/core/Services.h"
#include "polyline/EqualSpacing.h"
#include "section/HairlineLoops.h"
#include "section/SectionParts.h"

namespace SpacedSectionParts {

namespace {

constexpr int64_t kPartPoints = 120;

Point roundedPoint(const Point& p) {
    return {Rounded(p.X), Rounded(p.Y)};
}

}  // namespace

// A side that ends on the waterline inside the minimum keel half-width (4 mm) and an underwater
// part that starts at 4 mm are one case of a gap. Resampling keeps every part's end points and
// the join rounds them first, so the ends that will be joined are known before resampling; the
// join also turns a part whose far end lies nearer to the chain, as here.
int64_t GapsBetween(const std::vector<const std::vector<Point>*>& parts) {
    int64_t gaps = 0;
    Point chainLast = roundedPoint(parts.front()->back());
    for (std::size_t i = 1; i < parts.size(); ++i) {
        Point first = roundedPoint(parts[i]->front());
        Point last = roundedPoint(parts[i]->back());
        if (EqualSpacing::distance(chainLast, first) > EqualSpacing::distance(chainLast, last)) {
            std::swap(first, last);
        }
        if (!MathRtrnBool::ArePointsEqual(chainLast, first, kJoinTolerance)) {
            ++gaps;
        }
        chainLast = last;
    }
    return gaps;
}

int64_t SegmentsToShare(int64_t n, int64_t gaps, std::size_t partCount) {
    return std::max(n - gaps, static_cast<int64_t>(partCount));
}

std::optional<std::vector<PolylineG*>> Build(int64_t station) {
    XSM::InitializeBezPolyData();
    if (!SectionParts::BuildDeckPart(Hy::DesignDeckType(), station, kPartPoints, true) ||
        !SectionParts::BuildSidePart(Hy::DesignSideType(), station, kPartPoints)) {
        services().messageBox(SectionParts::UnexpectedResult("CreateRtPolyApproxEqual"));
        return std::nullopt;
    }
    PolylineG& deck = checked::deref(XSM::polyDeck);
    PolylineG& side = checked::deref(XSM::polySide);
    if (deck.nodeCount() == 1 && side.nodeCount() > 0) {
        // A deck of its centre point alone (no arc deck stands on the seam) runs straight to the
        // seam, so that it has a length to share.
        deck.nodes().push_back(side.nodes().front());
    }
    std::vector<PolylineG*> parts{&deck, &side};
    if (XSM::station::InUnderwaterSpan(station)) {
        if (!XSM::CalcUW_PolyRt(station, kPartPoints)) {
            return std::nullopt;
        }
        PolylineG& underwater = checked::deref(XSM::polyUW);
        underwater.nodes().pop_back();  // the keel centre: the closing node replaces it
        parts.push_back(&underwater);
    } else {
        XSM::polyUW.reset();
    }
    for (const PolylineG* part : parts) {
        if (part->nodeCount() == 0) {
            return std::nullopt;  // a part builder failed and has reported it
        }
    }
    return parts;
}

void Join(PolylineG& section, const std::vector<PolylineG*>& parts, int64_t n) {
    std::vector<double> lengths;
    lengths.reserve(parts.size());
    for (PolylineG* part : parts) {
        part->CalcAllSegLength();
        lengths.push_back(part->lenPolyline);
    }
    std::vector<const std::vector<Point>*> partNodes;
    for (const PolylineG* part : parts) {
        partNodes.push_back(&part->nodes());
    }
    const int64_t segments = SegmentsToShare(n, GapsBetween(partNodes), parts.size());
    const std::vector<int64_t> counts = MathArrayNum::SegmentMultipleLines(lengths, segments);
    section.criticalNuckIndices.clear();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i]->NodesEquaDistant(counts[i] + 1);
        parts[i]->Round_apNuck(kDecimals);
        section.AddPolylineSmart(*parts[i], false);
        section.criticalNuckIndices.push_back(section.lastIndex());
    }
    std::vector<Point>& nodes = section.nodes();
    nodes.push_back({0.0, Rounded(nodes.back().Y)});
    // After the rounding: rounding the nodes of a parted loop could close it again.
    HairlineLoops::Remove(nodes);
}

}  // namespace SpacedSectionParts
