#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Rounding.h"
#include "polyline/PolylineG.h"

// The outline parts that a station's near-equally spaced sections are resampled from, and the
// resampling itself: the parts do not depend on the segment count, so a station's sections at
// several counts can share one build.
namespace SpacedSectionParts {

// Builds the deck, side and (inside the underwater span) underwater parts of a station strictly
// between the hull ends into XSM's part holders, 120 points each, and returns them in that order:
// a deck of its centre point alone runs straight on to the seam, and the underwater part's keel
// centre is left to the closing node. Nothing when a part builder fails (it has said why, or a
// type no builder knows has been reported).
std::optional<std::vector<PolylineG*>> Build(int64_t station);

// How many part ends will not meet when the parts (node arrays, in order) are joined: each such
// gap takes a segment of the section.
int64_t GapsBetween(const std::vector<const std::vector<Point>*>& parts);

// The segments shared over the parts of a section of n segments with the given gaps: at least one
// a part.
int64_t SegmentsToShare(int64_t n, int64_t gaps, std::size_t partCount);

// How near two part ends must lie to be one node when the parts are joined (PolylineG's join).
inline constexpr double kJoinTolerance = 1e-4;

// The nodes' coordinates rounded as the exports take them (0.01 mm).
inline constexpr int64_t kDecimals = 2;
inline double Rounded(double coordinate) {
    return roundToDecimals(coordinate, kDecimals);
}

// Shares n segments (less the gaps where part ends will not meet) over the parts in proportion to
// their lengths, resamples each to equal spacing, rounds to 0.01 mm, joins them into the empty
// section, closes it on the centre line and parts its hairline loops. The section's
// criticalNuckIndices list where each part ends (the seam corner, the waterline point, the keel
// corner beside the closing node): nodes that correspond from station to station, which the
// closed mesh joins where its strips would fold otherwise. The parts are changed on the way
// (resampled and joined).
void Join(PolylineG& section, const std::vector<PolylineG*>& parts, int64_t n);

}  // namespace SpacedSectionParts
