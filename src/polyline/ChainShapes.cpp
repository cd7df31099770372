/*
 * Turns a node chain into drawing shapes: each pair of neighbouring nodes becomes one CurveShape
 * line added to the Group2D. A chain of n nodes adds n - 1 lines, and a chain of fewer than two
 * adds none.
 */
#include "polyline/ChainShapes.h"

#include <memory>

#include "platform/core/shapes/CurveShape.h"
#include "platform/core/shapes/Group2D.h"

namespace ChainShapes {

void appendSegmentLines(Group2D& group, const std::vector<Point>& nodes, const Color& color,
                        int64_t width) {
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        auto line = std::make_shared<CurveShape>();
        line->X = nodes[i - 1].X;
        line->Y = nodes[i - 1].Y;
        line->X2 = nodes[i].X;
        line->Y2 = nodes[i].Y;
        line->Order = 0;
        line->BorderColor = color;
        line->BorderWidth = static_cast<double>(width);
        group.Add(std::move(line));
    }
}

}  // namespace ChainShapes
