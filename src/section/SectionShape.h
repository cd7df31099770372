#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Point.h"

// Whether a right-half section can be cut and printed as it stands: every node a number and on the
// right of the centre line, the keel on the centre line below the deck, and no two segments that
// cross (a fold where two outline parts meet would be cut as a sliver, and its mirror image makes
// a ring that crosses itself in the 3-D files).
namespace SectionShape {

// Nothing for a sound section (a hull end included: fewer than three nodes, or all on the one
// point of the stem or the stern); otherwise what is
// wrong, with the height where it is, for example "the outline crosses itself near 242.07 mm".
std::optional<std::string> Problem(const std::vector<Point>& nodes);

}  // namespace SectionShape
