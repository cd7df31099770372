#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Point.h"

// Parting one thin loop of an outline without cutting it off. The loop closes where segment
// `first` meets the later segment `second`. Its way out runs from there over node `first` + 1
// onwards to its tip (its node farthest from the closing point), its way back from the tip over
// the nodes up to `second` to the closing point; nodes beside the loop that lie on the closing
// point (a spike doubling back onto a node, a pinch through one) belong to it. Both ways are moved
// apart, across the line from the closing point to the tip, until the way back runs at least `gap`
// beside the way out, on the side where the outline leaves the loop; the tip stays where it is.
namespace LoopParting {

// What a parting may do: keep every node within `reach` of where `built` (the outline before any
// parting, node for node) has it, and move the outline's two end nodes, on the centre line, only
// along it.
struct Limits {
    double gap;
    double reach;
    const std::vector<Point>& built;
};

// Parts the loop; false, with the outline unchanged, when a node would move beyond the limits,
// when a way does not run steadily towards the tip along the line to it, or when nothing needs to
// move.
bool Part(std::vector<Point>& nodes, std::size_t first, std::size_t second, const Point& point,
          const Limits& limits);

}  // namespace LoopParting
