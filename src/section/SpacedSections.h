#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "polyline/PolylineG.h"
#include "section/SpacedSectionNodes.h"

// A station's near-equally spaced sections at several segment counts, from outline parts built
// and measured once: each is, node for node, the section SectionBuilder::CreateRtPolyApproxEqual
// gives for the station and the count, its nodes worked out by SpacedSectionNodes without the
// polyline bookkeeping. The design check judges every count an export takes at a station this
// way. Building the parts replaces XSM's part holders, as CreateRtPolyApproxEqual does; taking a
// section leaves them alone.
class SpacedSections {
  public:
    explicit SpacedSections(int64_t station);

    // The section of n segments; null where CreateRtPolyApproxEqual gives null.
    std::shared_ptr<PolylineG> Take(int64_t n) const;

    // True when the section of n segments is shown to hold together without building it: every
    // node a number right of the centre line, starting on it at the deck and ending on it below,
    // and no two segments that meet (so no hairline loop to cut either). The few nodes the search
    // for contacts reads are worked out one by one (SpacedSectionNodes). False when that cannot be
    // shown: the section is then to be built and judged.
    bool ProvedSound(int64_t n) const;

    // The nodes of the section of n segments, worked out when asked for, before any hairline loop
    // is cut (there is none where ProvedSound holds). The parts must have been built.
    SpacedSectionNodes Nodes(int64_t n) const;

  private:
    int64_t station_;
    bool built_ = false;
    bool provable_ = false;
    std::vector<SpacedPart> parts_;
    std::vector<double> partLengths_;
    int64_t gaps_ = 0;
};
