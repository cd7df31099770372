#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "polyline/PolylineG.h"

// The station cross-section builder: joins the outline parts of module XSM into the right half
// of a station's section (X the half-breadth, Y the height above the waterline, millimetres; from
// the deck on the centre line over the seam and the side to the keel on the centre line), keeps
// one section per millimetre station, offsets a section inward by the skin thickness and builds
// resampled sections for the exports. The main window owns one builder and forwards to it.
//
// Every build replaces the process-wide part holders of XSM, so builds run one after another on
// the user-interface thread.
class SectionBuilder {
  public:
    // --- The per-millimetre cache -------------------------------------------------------------

    // One empty slot per station, 0 to length; forgets every earlier section and failure.
    void CreateSlots(int64_t length);

    // The section of a station (the station held within 0 and "Length"): deck, side and
    // underwater part joined, repeated adjacent nodes dropped. No section for a deck or side type
    // outside 0 to 3, or when the underwater section of a station inside the underwater span is
    // unsolved; such a failure is reported once per station, however often it is asked for.
    std::optional<PolylineG> CreateRtPoly(int64_t station);

    // Fills the slot of the station on first use. A failed build leaves the slot empty (it is
    // tried again on the next request, without a second report).
    void FillPolylineAtIndex(int64_t index);

    // --- Skin offsets --------------------------------------------------------------------------

    // Refills pySkinRight with the skin outline of the station's section (from the cache, filled
    // when empty): the section reduced inward by the skin thickness, from (0, deck - t) to
    // (0, keel + t), running down the centre line where the section is thinner than twice the
    // skin (SkinOutline.h). The station is held within 1 and "Length" - 1. Empty for thickness 0
    // (with a message), for a section no deeper than twice the skin, or without a section.
    void CreateRtSkinPoly(int64_t station, int64_t skinThickness);

    // Refills pySkinRightBisector: every interior node moved by the thickness along its corner's
    // bisector, towards the inside; always the section's node count.
    void CreateRtSkinPolyBisector(int64_t station, int64_t skinThickness);

    // --- Sections built afresh (no cache) ------------------------------------------------------

    // The section of a station with exactly n + 2 nodes on a 0.01 mm grid, spaced nearly equally:
    // n segments shared over the parts in proportion to their lengths, each part resampled to
    // equal spacing, and a closing node on the centre line; the nodes of a hairline loop where
    // the parts meet are moved off the grid, a hair apart (HairlineLoops). Stations 0 and
    // "Length" give the one node (0, "SeamHtBow") or (0, "SeamHtStern"). The part ends are
    // recorded in criticalNuckIndices. Nothing for a deck or side type outside 0 to 3 or an
    // unsolved underwater section. Left in XSM::polyDeckSideUW as well.
    static std::shared_ptr<PolylineG> CreateRtPolyApproxEqual(int64_t station, int64_t n);

    // Sections with one point count for every part and the part ends recorded in
    // criticalNuckIndices; they show "No Longer used: should use CreateRtPolyApproxEqual" first.
    // CreateRtPolyNew rounds the parts to 0.01 mm, CreateRtPolyNewOld asks for 32 points and keeps
    // the coordinates as built. Deck types 0 to 2 only.
    static std::shared_ptr<PolylineG> CreateRtPolyNew(int64_t station, int64_t count);
    static std::shared_ptr<PolylineG> CreateRtPolyNewOld(int64_t station);

    // The deck, side and underwater parts (32 points each, deck types 0 to 2) joined into
    // XSM::polyDeckSideUW from the deck on the centre line to the keel, and a copy of that chain
    // resampled to count equally spaced nodes (at most 500).
    static std::shared_ptr<PolylineG> CreateRtPolyResampledComponents(int64_t station,
                                                                      int64_t count);

    // --- State held for the main window -------------------------------------------------------

    std::vector<PolylineG> apyRight;
    PolylineG pySkinRight;
    PolylineG pySkinRightBisector;

  private:
    // Shows the message unless a failure of this station was reported before.
    void reportFailureOnce(int64_t station, const std::string& message);
    // The station's section from the cache, filled when empty; null when it has no nodes.
    const PolylineG* cachedSection(int64_t station);

    std::vector<bool> failureReported_;
};
