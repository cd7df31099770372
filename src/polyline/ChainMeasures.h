#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Point.h"

// The indices of the first nodes that hold the largest and smallest coordinates.
struct ExtremeIndices {
    int64_t maxX = 0;
    int64_t maxY = 0;
    int64_t minX = 0;
    int64_t minY = 0;
};

// What the polyline classes derive from their nodes: extreme-node indices, segment lengths and
// the walk of a given length along the stored segment lengths. A refusal sounds the beep and logs
// one line that begins with the owner class's name ("PolylinePix.NextLengthAway: ...").
namespace ChainMeasures {

// One pass: of equal extremes the first node wins; a coordinate that is not a number never does;
// a minimum must lie below 1999999999 and a maximum above -2147483648, else the index is 0.
ExtremeIndices extremeIndices(const std::vector<Point>& nodes);

// Resizes `lengths` to one entry per segment, fills it, and returns the entries' sum added in
// index order.
double segmentLengths(const std::vector<Point>& nodes, std::vector<double>& lengths);

// Whether the stored lengths hold one entry per segment of a chain of nodeCount nodes.
bool lengthsCurrent(const std::vector<double>& lengths, int64_t nodeCount);

// The total of stored lengths that are current, added in index order; refused (the total left as
// it is) when they are not.
void recomputeTotal(std::string_view owner, int64_t nodeCount, const std::vector<double>& lengths,
                    double& total);

// The position `jump` further along the stored lengths from (startNuck, startFrac), a position
// being a segment index and a fraction of that segment. A target within 1/10000 of a segment
// before its far end counts as that end node; one past the last node is the last node. Refused
// (end position untouched) when the lengths are not current, the fraction is outside 0 to 1, the
// start names no segment, or the jump is below half a thousandth of the start segment (a jump or
// fraction that is not a number included).
void nextLengthAway(std::string_view owner, int64_t nodeCount, const std::vector<double>& lengths,
                    int64_t startNuck, double startFrac, double jump, int64_t& endNuck,
                    double& endFrac);

}  // namespace ChainMeasures
