#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Point.h"

// A run of an outline: segments first .. last along which X never decreases (or never increases)
// and Y never decreases (or never increases). Two segments of one run meet only where neighbours
// share their node: with X rising and Y falling, say, every point of a segment lies left of and
// above its end node, every point of a later segment but the next right of and below its start
// node, and those two nodes are one point only where every segment between them has no length,
// which joins the two through repeated nodes at that point alone. The box of a run, and of any
// stretch of it, is the box of its end nodes.
struct OutlineRun {
    std::size_t first = 0;
    std::size_t last = 0;
    int across = 0;  // how X runs: +1, -1, or 0 where it does not change
    int upward = 0;  // how Y runs, likewise
};

// -1, 0 or +1 as the value is negative, zero or positive.
inline int Sign(double value) {
    return (value > 0) - (value < 0);
}

// The outline (at least two nodes) cut into runs, each as long as it can be, in order.
std::vector<OutlineRun> OutlineRunsOf(const std::vector<Point>& nodes);
