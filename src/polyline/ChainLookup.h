#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Point.h"
#include "polyline/ChainMeasures.h"

// Coordinate lookups on a chain of nodes: a bisection over the node indices finds two
// neighbouring nodes that enclose the wanted value, and the answer is interpolated between them.
// The extreme indices are taken as given (an index outside the nodes raises
// OutOfBoundsException). A value beyond the chain's span shows a message and is answered by the
// extreme node; a value that is not a number shows the same message and is answered with NaN.
namespace ChainLookup {

// The Y at x, for nodes whose X does not fall.
double yKnowingX(const std::vector<Point>& nodes, const ExtremeIndices& extremes, double x);

// The X at y, for nodes whose Y only rises or only falls.
double xKnowingYNotArch(const std::vector<Point>& nodes, const ExtremeIndices& extremes, double y);

// The X at y between two node indices (0 <= startIndex < endIndex <= last; else 0). A y outside
// the Y of the two end nodes is logged, written to the owner's property report through
// `reportRangeMiss` (given the report's title) and shown in a message.
double xKnowingYLimitedRange(const std::vector<Point>& nodes, const ExtremeIndices& extremes,
                             double y, int64_t startIndex, int64_t endIndex,
                             const std::function<void(const std::string&)>& reportRangeMiss);

}  // namespace ChainLookup
