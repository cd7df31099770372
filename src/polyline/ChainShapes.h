#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Point.h"

class Group2D;

namespace ChainShapes {

// Appends one straight line shape per segment, in node order, with the coordinates copied: the
// shapes do not follow later changes of the nodes.
void appendSegmentLines(Group2D& group, const std::vector<Point>& nodes, const Color& color,
                        int64_t width);

}  // namespace ChainShapes
