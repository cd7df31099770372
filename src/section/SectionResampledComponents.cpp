/*
 * Builds a section in XSM, deck first, then side, then the underwater part when the station lies
 * in the underwater span. The parts are joined in that order into XSM::polyDeckSideUW, and a copy
 * of that chain is resampled to the requested count. Each stage passes through report, which
 * writes a system-log line and a Desktop file only while SectionDiagnostics is enabled. End
 * stations return the one-node end section early. An unbuilt deck or side type, or a failed
 * underwater solve, returns null.
 */
#include <memory>
#include <string>

#include "hull/curves/HyStationDesign.h"
#include "hull/curves/HyTables.h"
#include "hull/outline/XSM.h"
#include "hull/outline/XSMStationValues.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "section/SectionBuilder.h"
#include "section/SectionDiagnostics.h"
#include "section/SectionParts.h"
#include "text/RtrnDateString.h"

// A section joined from its parts and resampled as a whole to equal arc-length spacing. With
// diagnostics on, every stage is logged and written to a Desktop report.

namespace {

// The number of points each part builder is given; the spacing of the final section comes from
// count, not from this value.
constexpr int64_t kPartPoints = 32;

std::string stampedLine(const std::string& stamp, const std::string& what) {
    // Joins the stamp, the current time text and the stage name with bullets.
    return stamp + " • " + RtrnDateString::rsAlphaTime(12, false) + " • " + what;
}

void report(const std::string& logLine, PolylineG& stage, const std::string& title) {
    // The switch is read at each stage, so changing it during a build affects only the stages
    // after the change.
    if (!SectionDiagnostics::Enabled()) {
        return;
    }
    services().systemLog(logLine);
    stage.DiskPolylineProperties(title, "PolylineG");
}

}  // namespace

std::shared_ptr<PolylineG> SectionBuilder::CreateRtPolyResampledComponents(int64_t station,
                                                                           int64_t count) {
    return guarded(
        where::windowMethod("winMain", "CreateRtPolyResampledComponents"),
        [&]() -> std::shared_ptr<PolylineG> {
            const Hy::StationDesignScope design;
            const int64_t s = SectionParts::HeldStation(station);
            if (auto end = SectionParts::EndSection(s)) {
                return end;
            }
            auto result = std::make_shared<PolylineG>();
            XSM::InitializeBezPolyData();
            const std::string unexpected =
                SectionParts::UnexpectedResult("CreateRtPolyResampledComponents");
            // Passing false keeps deck type 3 out, as the older builders do.
            if (!SectionParts::BuildDeckPart(Hy::DesignDeckType(), s, kPartPoints, false)) {
                services().messageBox(unexpected);
                return nullptr;
            }
            PolylineG& deck = checked::deref(XSM::polyDeck);
            report("2025 § 03/09/25 0355 ¢  START : polyDeck Properties", deck, "DECK");
            if (!SectionParts::BuildSidePart(Hy::DesignSideType(), s, kPartPoints)) {
                services().messageBox(unexpected);
                return nullptr;
            }
            PolylineG& side = checked::deref(XSM::polySide);
            report(stampedLine("2025 § 09/12/25 0311 ¢", "polySide"), side, "SIDE");

            const bool underwater = XSM::station::InUnderwaterSpan(s);
            if (underwater) {
                if (!XSM::CalcUW_PolyRt(s, kPartPoints)) {
                    return nullptr;
                }
                report(stampedLine("2025 § 09/12/25 0311 ¢", "polyUW"), checked::deref(XSM::polyUW),
                       "UNDERWATER");
            } else if (side.nodeCount() > 0 && side.nodes().back().X != 0.0) {
                side.AddOnePoint({0.0, XSM::station::Millimetres(Hy::htHP, s)});
            }

            // From the deck on the centre line, over the seam and down the side, to the keel.
            auto chain = std::make_shared<PolylineG>();
            // The chain starts with the deck's nodes. The side, and then polyUW, are added in
            // AddPolylineSmart's false mode.
            chain->ClonePolyline(deck);
            chain->AddPolylineSmart(side, false);
            if (underwater) {
                chain->AddPolylineSmart(checked::deref(XSM::polyUW), false);
            }
            // This chain is what XSM::polyDeckSideUW holds. Resampling is done on result, not on
            // this chain.
            XSM::polyDeckSideUW = chain;
            report(stampedLine("2025 § 09/12/25 0312 ¢", "polyDeckSideUW"), *chain, "UW_SIDE_DECK");

            result->ClonePolyline(*chain);
            report(stampedLine("2025 § 09/12/25 0312 ¢", "polyDeckSideUW"), *result, "CLONED");
            // Resamples the whole joined outline in one pass, across the joins between the parts.
            result->ResamplePolylineEqualSegments(count);
            report(stampedLine("2025 § 09/12/25 0312 ¢", "plyDeckSideUW_Resampled"), *result,
                   "RESAMPLED");
            return result;
        },
        nullptr);
}
