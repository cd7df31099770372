/*
 * Builds a station's section: the XSM part builders fill their process-wide holders with deck,
 * side and underwater part in that order, joinParts chains them, and away from the hull's ends
 * hairline loops are parted. Sections are cached one per station in apyRight, where a slot with no
 * nodes counts as unbuilt, so a failed build is retried on each request while failureReported_
 * keeps its message to one showing per station.
 */
#include "section/SectionBuilder.h"

#include <memory>

#include "hull/curves/HyStationDesign.h"
#include "hull/outline/XSM.h"
#include "hull/outline/XSMStationValues.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "section/HairlineLoops.h"
#include "section/SectionDiagnostics.h"
#include "section/SectionParts.h"

namespace {

// Point count asked of each of the deck, side and underwater builds.
constexpr int64_t kPartPoints = 32;

// The deck part's report, written only with diagnostics on.
void writeDeckReport() {
    if (!SectionDiagnostics::Enabled()) {
        return;
    }
    services().systemLog("2025 § 03/09/25 0355 ¢  START : polyDeck Properties");
    checked::deref(XSM::polyDeck).DiskPolylineProperties("testingArc", "PolyG_Eagle");
}

// Deck, side and underwater part in this order, each part's first node dropped where it repeats
// the chain's last, then every repeated adjacent node dropped.
PolylineG joinParts() {
    // All three holders are dereferenced, so the three parts must have been built before joining.
    const auto& deck = checked::deref(XSM::polyDeck).nodes();
    const auto& side = checked::deref(XSM::polySide).nodes();
    const auto& underwater = checked::deref(XSM::polyUW).nodes();
    PolylineG section;
    std::vector<Point>& nodes = section.nodes();
    nodes.reserve(deck.size() + side.size() + underwater.size());
    SectionParts::AppendPart(nodes, deck);
    SectionParts::AppendPart(nodes, side);
    SectionParts::AppendPart(nodes, underwater);
    SectionParts::RemoveIdenticalAdjacent(nodes);
    return section;
}

}  // namespace

void SectionBuilder::CreateSlots(int64_t length) {
    // Length + 1 slots cover stations 0 through length; a negative length gives an empty cache.
    const auto count = static_cast<std::size_t>(std::max<int64_t>(length + 1, 0));
    apyRight.clear();
    apyRight.resize(count);
    // Reset with the slots, so each station may report one failure again.
    failureReported_.assign(count, false);
}

std::optional<PolylineG> SectionBuilder::CreateRtPoly(int64_t station) {
    return guarded(
        where::windowMethod("winMain", "CreateRtPoly"),
        [&]() -> std::optional<PolylineG> {
            const Hy::StationDesignScope design;
            const int64_t p = SectionParts::HeldStation(station);
            XSM::InitializeBezPolyData();
            // The deck is built first and the side second; each failure returns before a later
            // part is built.
            if (!SectionParts::BuildDeckPart(Hy::DesignDeckType(), p, kPartPoints, true)) {
                // The report is keyed by the held station p, not the requested one, and no section
                // reaches the cache.
                reportFailureOnce(p, SectionParts::UnexpectedResult("CreateRtPoly"));
                return std::nullopt;
            }
            writeDeckReport();
            if (!SectionParts::BuildSidePart(Hy::DesignSideType(), p, kPartPoints)) {
                reportFailureOnce(p, SectionParts::UnexpectedResult("CreateRtPoly"));
                return std::nullopt;
            }
            if (!XSM::station::InUnderwaterSpan(p)) {
                // Outside the underwater span no underwater solve runs; the third part is the
                // station's bottom strip.
                XSM::polyUW = std::make_shared<PolylineG>(SectionParts::BottomStrip(p));
            } else if (!XSM::CalcUW_PolyRt(p, kPartPoints)) {
                reportFailureOnce(p, SectionParts::UnsolvedUnderwater(p));
                return std::nullopt;
            }
            PolylineG section = joinParts();
            // At the ends of the hull every part meets on the stem's or the stern's point: the
            // section there is the tip as built, not an outline with loops to part.
            if (p > 0 && p < Hy::DesignLength()) {
                HairlineLoops::Remove(section.nodes());
                // A parted loop can leave a node on its neighbour.
                SectionParts::RemoveIdenticalAdjacent(section.nodes());
            }
            return section;
        },
        std::nullopt);
}

void SectionBuilder::FillPolylineAtIndex(int64_t index) {
    guarded(where::windowMethod("winMain", "FillPolylineAtIndex"), [&] {
        PolylineG& slot = checked::at(apyRight, index);
        // A slot with nodes is kept as built; only CreateSlots empties it again.
        if (slot.nodeCount() != 0) {
            return;
        }
        std::optional<PolylineG> section = CreateRtPoly(index);
        if (section) {
            slot = std::move(*section);
        }
    });
}

void SectionBuilder::reportFailureOnce(int64_t station, const std::string& message) {
    // A station outside the slot range has no flag, so its message is shown every time.
    if (station >= 0 && static_cast<std::size_t>(station) < failureReported_.size()) {
        if (failureReported_[static_cast<std::size_t>(station)]) {
            return;
        }
        failureReported_[static_cast<std::size_t>(station)] = true;
    }
    services().messageBox(message);
}

const PolylineG* SectionBuilder::cachedSection(int64_t station) {
    FillPolylineAtIndex(station);
    const PolylineG& slot = checked::at(apyRight, station);
    // The slot was just filled, so an empty one here means the build failed or gave no nodes.
    return slot.nodeCount() > 0 ? &slot : nullptr;
}
