/*
 * Holds the steps that the section builders share. The deck and side builders write into the XSM
 * globals (polyDeck's node array and polySide), and callers read the parts back from there.
 * EndSection and BottomStrip return small polylines instead. A build holds the station first,
 * returns early at an end section, then builds the deck and side, then either solves the
 * underwater part or closes with BottomStrip. AppendPart and RemoveIdenticalAdjacent join and
 * clean node chains with the same 1e-4 tolerance.
 */
#include "section/SectionParts.h"

#include <algorithm>
#include <memory>

#include "design/OpenDesign.h"
#include "geometry/Numbers.h"
#include "hull/curves/HyStationDesign.h"
#include "hull/curves/HyTables.h"
#include "hull/outline/XSM.h"
#include "platform/core/Checked.h"

namespace SectionParts {

namespace {

// Nodes that ArePointsEqual finds this close count as one node, both when parts are joined and
// when chains are cleaned.
constexpr double kJoinTolerance = 1e-4;
// X of the bottom strip's outer node.
constexpr double kMinKeelHalfWidth = 4.0;

}  // namespace

int64_t HeldStation(int64_t station) {
    // Clamps through double, so negative stations become 0 and stations past "Length" become the
    // truncated length: -5 gives 0, and 9000 with a Length of 8500.7 gives 8500.
    const auto atLeastZero = static_cast<int64_t>(std::max(0.0, static_cast<double>(station)));
    return static_cast<int64_t>(
        std::min(static_cast<double>(atLeastZero), App::Kavra.rdValue("Length")));
}

std::shared_ptr<PolylineG> EndSection(int64_t heldStation) {
    const char* seamHeight = nullptr;
    if (heldStation == 0) {
        seamHeight = "SeamHtBow";
    } else if (heldStation == Hy::DesignLength()) {
        seamHeight = "SeamHtStern";
    } else {
        return nullptr;
    }
    auto section = std::make_shared<PolylineG>();
    section->AddOnePoint({0.0, App::Kavra.rdValue(seamHeight)});
    return section;
}

bool BuildDeckPart(int64_t deckType, int64_t station, int64_t n, bool arcFamily) {
    std::vector<Point> deck;
    switch (deckType) {
        case 0:
            deck = XSM::CreateDeckEllipseRt(station, n);
            break;
        case 1:
            deck = XSM::CreateDeckArchRt(station, n);
            break;
        case 2:
            deck = XSM::CreateDeckBezierRt(station, n);
            break;
        case 3:
            // The arc deck is built only for callers that pass arcFamily; any other caller gets
            // false before any builder runs.
            if (!arcFamily) {
                return false;
            }
            deck = XSM::CreateDeckArcRt(station, n);
            break;
        default:
            return false;
    }
    if (deck.empty()) {
        // No deck stands on the seam here (the arched deck at the ends of the hull, or a builder
        // that failed and reported it): the section still starts on the centre line at the deck.
        deck.push_back({0.0, static_cast<double>(checked::at(Hy::htDP, station)) / 100.0});
    }
    // The deck's points replace polyDeck's node array, so polyDeck must be non-null here.
    checked::deref(XSM::polyDeck).apNuck = std::make_shared<PolylineG::NodeArray>(std::move(deck));
    return true;
}

bool BuildSidePart(int64_t sideType, int64_t station, int64_t n) {
    switch (sideType) {
        case 0:
            XSM::CalcSideHollowBezPoly(station, n);
            return true;
        case 1:
            XSM::CalcSideStraightPoly(station, n);
            return true;
        case 2:
            XSM::CalcSideBezierPoly(station, n);
            return true;
        case 3:
            XSM::CalcSideSponsonBezPoly(station, n);
            return true;
        default:
            return false;
    }
}

PolylineG BottomStrip(int64_t station) {
    // The hull profile table value at the station, divided by 100; for example, 4250 gives 42.5.
    const double h = static_cast<double>(checked::at(Hy::htHP, station)) / 100.0;
    PolylineG strip;
    // The strip runs from outboard in to x = 0, so the section ends on the centre line.
    strip.nodes() = {{kMinKeelHalfWidth, h}, {0.0, h}};
    return strip;
}

void AppendPart(std::vector<Point>& chain, const std::vector<Point>& part) {
    if (part.empty()) {
        return;
    }
    auto from = part.begin();
    // Only the part's first node is tested against the chain's end. A chain ending at (1,2), given
    // the part (1,2),(3,4), gains only (3,4); duplicates later in the part are kept.
    if (!chain.empty() &&
        MathRtrnBool::ArePointsEqual(chain.back(), part.front(), kJoinTolerance)) {
        ++from;
    }
    chain.insert(chain.end(), from, part.end());
}

void RemoveIdenticalAdjacent(std::vector<Point>& nodes) {
    if (nodes.size() < 2) {
        return;
    }
    std::size_t kept = 1;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        // Each node is compared with the last node kept, not with the previous input node. Y
        // values of 0, 0.00005 and 0.00015 therefore keep 0 and 0.00015.
        if (!MathRtrnBool::ArePointsEqual(nodes[i], nodes[kept - 1], kJoinTolerance)) {
            nodes[kept++] = nodes[i];
        }
    }
    // Drops the tail that is left over after compacting in place.
    nodes.resize(kept);
}

std::string UnexpectedResult(const std::string& method) {
    return "Unexpected result: winMain." + method;
}

std::string UnsolvedUnderwater(int64_t station) {
    return "No cross-section at station " + std::to_string(station) +
           " mm: the underwater section of that station has not been solved.";
}

}  // namespace SectionParts
