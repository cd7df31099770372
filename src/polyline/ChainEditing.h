#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// Edits of a node list that the polyline classes share: dropping repeated points and choosing
// the nodes that a thinning keeps.
namespace ChainEditing {

// Two points repeat when both coordinates lie within 10 units in the last place.
bool repeatsWithinUlps(const Point& a, const Point& b);

// Removes every point that repeats its predecessor as the list stood, so a run of repeats keeps
// its first point (and a drift of small steps collapses to its start).
void removeRepeatedNeighbours(std::vector<Point>& points);

// Appends the points to the nodes after dropping the leading ones that repeat the last node and
// the repeated neighbours among the rest; `points` is left holding exactly what was appended.
void appendNewPoints(std::vector<Point>& nodes, std::vector<Point>& points);

// Whether p is exactly the last node (NaN is never equal).
bool isLastNode(const std::vector<Point>& nodes, const Point& p);

// The old indices, ascending, of the nodes that thinning a list of nodeCount nodes down to last
// index m keeps: the first three, the last three, nodes at near-equal index steps between them,
// and the lowest free index from 4 upward. Empty when the thinning does not apply (fewer than 8
// nodes, or m above nodeCount - 5). An m below 2 raises OutOfBoundsException.
std::vector<int64_t> thinnedIndices(int64_t nodeCount, int64_t m);

}  // namespace ChainEditing
