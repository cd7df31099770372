#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// Whether the outlines of two bulkheads (half sections, X across and Y up, from the top down) at
// two stations can be joined by a strip of faces, judged against the open design.
namespace BulkheadStripCheck {

// Reads "Length", "MaxSeamWth", "Draft" and the deck height of the open design first (a missing
// key raises KeyNotFoundException), then checks in this order: positionB above positionA, both
// positions on the hull, outlines of one size, of 3 to 2000 points, every point inside the
// hull's extent (0.0001 mm of slack below and above), heights never rising along an outline.
// The first check that fails shows its message (the two position checks write a log line
// first) and the answer is false.
bool Passes(int64_t positionA, int64_t positionB, const std::vector<Point>& outlineA,
            const std::vector<Point>& outlineB);

}  // namespace BulkheadStripCheck
