#pragma once

#include <cstdint>

// The requests a simplification refuses, each with a message that names what is wrong
// (InvalidArgumentException).
namespace SimplifyRefusal {

// A count of nodes at or below zero.
void requirePositiveCount(int64_t n);

// A count below the number of anchor nodes that must be kept, or more than one node asked of a
// chain of one node.
void requireAnchorsFit(int64_t n, int64_t anchorCount, int64_t nodeCount);

}  // namespace SimplifyRefusal
