#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Point.h"

// Parting one thin loop of an outline without cutting it off. The loop runs from the point where
// segment `first` meets the later segment `second` out to its tip (its node farthest from that
// point) and back: its way out is the outline from node `first` to the tip, its way back the
// outline from the tip to node `second` + 1. Both are moved apart, across the line from the
// closing point to the tip, until the way back runs at least `gap` beside the way out wherever
// both run, on the side where the outline leaves the loop; the tip stays where it is.
namespace LoopParting {

// What a parting may do: keep every node within `reach` of where `built` (the outline before any
// parting, node for node) has it, and the two end nodes on the centre line.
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
