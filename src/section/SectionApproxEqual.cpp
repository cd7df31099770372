#include <algorithm>
#include <memory>

#include "geometry/Apportioning.h"
#include "geometry/Numbers.h"
#include "hull/curves/HyStationDesign.h"
#include "hull/outline/XSM.h"
#include "hull/outline/XSMStationValues.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "polyline/EqualSpacing.h"
#include "section/HairlineLoops.h"
#include "section/SectionBuilder.h"
#include "section/SectionParts.h"
#include "text/RtrnDateString.h"

// The section of the 3-D exports: every part resampled to equal spacing with a share of the
// requested segment count in proportion to its length, rounded to 0.01 mm and joined. Every
// station between the ends gets the same node count, n + 2, because the exports stitch rings of
// equal size.

namespace {

constexpr int64_t kPartPoints = 120;
constexpr int64_t kDecimals = 2;
constexpr int64_t kLoggedStation = 200;
constexpr double kJoinTolerance = 1e-4;

Point roundedPoint(const Point& p) {
    return {MathRtrnDou::RoundDouble(p.X, kDecimals), MathRtrnDou::RoundDouble(p.Y, kDecimals)};
}

// How many part ends will not meet when the parts are joined: each such gap becomes a segment of
// the section. A side that ends on the waterline inside the minimum keel half-width (4 mm) and an
// underwater part that starts at 4 mm are one case. Resampling keeps every part's end points and
// the join rounds them first, so the ends that will be joined are known before resampling; the
// join also turns a part whose far end lies nearer to the chain, as here.
int64_t gapsBetween(const std::vector<PolylineG*>& parts) {
    int64_t gaps = 0;
    Point chainLast = roundedPoint(parts.front()->nodes().back());
    for (std::size_t i = 1; i < parts.size(); ++i) {
        Point first = roundedPoint(parts[i]->nodes().front());
        Point last = roundedPoint(parts[i]->nodes().back());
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

// Resamples, rounds and joins the parts into the section, closes it on the centre line and cuts
// away its hairline loops.
void joinResampled(PolylineG& section, const std::vector<PolylineG*>& parts, int64_t n) {
    std::vector<double> lengths;
    lengths.reserve(parts.size());
    for (PolylineG* part : parts) {
        part->CalcAllSegLength();
        lengths.push_back(part->lenPolyline);
    }
    const auto partCount = static_cast<int64_t>(parts.size());
    const int64_t segments = std::max(n - gapsBetween(parts), partCount);
    const std::vector<int64_t> counts = MathArrayNum::SegmentMultipleLines(lengths, segments);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i]->NodesEquaDistant(counts[i] + 1);
        parts[i]->Round_apNuck(kDecimals);
        section.AddPolylineSmart(*parts[i], false);
    }
    std::vector<Point>& nodes = section.nodes();
    nodes.push_back({0.0, MathRtrnDou::RoundDouble(nodes.back().Y, kDecimals)});
    // After the rounding: rounding the nodes a cut moved could close the loop again.
    HairlineLoops::Remove(nodes);
}

}  // namespace

std::shared_ptr<PolylineG> SectionBuilder::CreateRtPolyApproxEqual(int64_t station, int64_t n) {
    return guarded(
        where::windowMethod("winMain", "CreateRtPolyApproxEqual"),
        [&]() -> std::shared_ptr<PolylineG> {
            const Hy::StationDesignScope design;
            const int64_t s = SectionParts::HeldStation(station);
            if (auto end = SectionParts::EndSection(s)) {
                return end;
            }
            auto result = std::make_shared<PolylineG>();
            if (s == kLoggedStation) {
                services().systemLog("2025 § 10/12/25 2345 ¢ • " +
                                     RtrnDateString::rsAlphaTime(12, false) + " •");
            }
            XSM::InitializeBezPolyData();
            if (!SectionParts::BuildDeckPart(Hy::DesignDeckType(), s, kPartPoints, true) ||
                !SectionParts::BuildSidePart(Hy::DesignSideType(), s, kPartPoints)) {
                services().messageBox(SectionParts::UnexpectedResult("CreateRtPolyApproxEqual"));
                return nullptr;
            }
            PolylineG& deck = checked::deref(XSM::polyDeck);
            PolylineG& side = checked::deref(XSM::polySide);
            if (deck.nodeCount() == 1 && side.nodeCount() > 0) {
                // A deck of its centre point alone (no arc deck stands on the seam) runs straight
                // to the seam, so that it has a length to share.
                deck.nodes().push_back(side.nodes().front());
            }
            std::vector<PolylineG*> parts{&deck, &side};
            if (XSM::station::InUnderwaterSpan(s)) {
                if (!XSM::CalcUW_PolyRt(s, kPartPoints)) {
                    return nullptr;
                }
                PolylineG& underwater = checked::deref(XSM::polyUW);
                underwater.nodes().pop_back();  // the keel centre: the closing node replaces it
                parts.push_back(&underwater);
            } else {
                XSM::polyUW.reset();
            }
            for (const PolylineG* part : parts) {
                if (part->nodeCount() == 0) {
                    return nullptr;  // a part builder failed and has reported it
                }
            }
            joinResampled(*result, parts, n);
            XSM::polyDeckSideUW = result;
            for (PolylineG* part : parts) {
                part->CalcAllSegLength();
            }
            result->CalcAllSegLength();
            return result;
        },
        nullptr);
}
