/*
 * Builds a section from a deck, a side and an underwater part (or a bottom strip), all built with
 * one point count, for the two older builder entry points. Both entry points call buildFixedCount
 * and differ only in the method name used in messages, the count, and whether part nodes are
 * rounded. Each part is added to the result in turn, and the result's last index after each part
 * is pushed to criticalNuckIndices.
 */
#include <memory>
#include <string>

#include "hull/curves/HyStationDesign.h"
#include "hull/outline/XSM.h"
#include "hull/outline/XSMStationValues.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "section/SectionBuilder.h"
#include "section/SectionParts.h"

// The two older section builders: one point count for every part, no equal spacing, and the
// index where each part ends recorded in the section.

namespace {

struct FixedCountBuild {
    const char* method;
    int64_t count;
    bool round;
};

std::shared_ptr<PolylineG> buildFixedCount(int64_t station, const FixedCountBuild& build) {
    // Shown on every call, before anything is built, and the build then goes on regardless.
    services().messageBox("No Longer used: should use CreateRtPolyApproxEqual");
    const Hy::StationDesignScope design;
    const int64_t s = SectionParts::HeldStation(station);
    // At either end of the hull the one-node end section is returned, and no part is built.
    if (auto end = SectionParts::EndSection(s)) {
        return end;
    }
    auto result = std::make_shared<PolylineG>();
    XSM::InitializeBezPolyData();
    // Deck type 3 is refused here because arcFamily is false; either refusal shows the
    // UnexpectedResult message and gives null.
    if (!SectionParts::BuildDeckPart(Hy::DesignDeckType(), s, build.count, false) ||
        !SectionParts::BuildSidePart(Hy::DesignSideType(), s, build.count)) {
        services().messageBox(SectionParts::UnexpectedResult(build.method));
        return nullptr;
    }
    // Outside the underwater span the bottom strip takes the place of polyUW; inside it, a failed
    // underwater solve gives null with no message from here.
    if (!XSM::station::InUnderwaterSpan(s)) {
        XSM::polyUW = std::make_shared<PolylineG>(SectionParts::BottomStrip(s));
    } else if (!XSM::CalcUW_PolyRt(s, build.count)) {
        return nullptr;
    }
    PolylineG* parts[] = {&checked::deref(XSM::polyDeck), &checked::deref(XSM::polySide),
                          &checked::deref(XSM::polyUW)};
    if (build.round) {
        for (PolylineG* part : parts) {
            part->Round_apNuck(2);
        }
    }
    result->criticalNuckIndices.clear();
    // After each part the result's last index is pushed, so the three entries mark where the deck,
    // side and underwater parts end within the result.
    for (PolylineG* part : parts) {
        result->AddPolylineSmart(*part, false);
        result->criticalNuckIndices.push_back(result->lastIndex());
    }
    return result;
}

}  // namespace

std::shared_ptr<PolylineG> SectionBuilder::CreateRtPolyNew(int64_t station, int64_t count) {
    return guarded(
        where::windowMethod("winMain", "CreateRtPolyNew"),
        [&] {
            return buildFixedCount(station, {"CreateRtPolyNew", count, true});
        },
        nullptr);
}

std::shared_ptr<PolylineG> SectionBuilder::CreateRtPolyNewOld(int64_t station) {
    return guarded(
        where::windowMethod("winMain", "CreateRtPolyNewOld"),
        [&] {
            // 32 points per part, and no rounding.
            return buildFixedCount(station, {"CreateRtPolyNewOld", 32, false});
        },
        nullptr);
}
