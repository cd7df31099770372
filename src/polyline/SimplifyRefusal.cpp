/*
 * Validates a requested node count and throws InvalidArgumentException, with the count in the
 * message, when it is refused. Nothing is returned, so a call that returns means the count passed.
 */
#include "polyline/SimplifyRefusal.h"

#include <string>

#include "platform/core/Exceptions.h"

namespace SimplifyRefusal {

void requirePositiveCount(int64_t n) {
    if (n <= 0) {
        throw InvalidArgumentException("The node count asked for is " + std::to_string(n) +
                                       ": it must be at least 1.");
    }
}

// The anchor check runs first. With anchorCount 2 and n 1, the anchor message is thrown even for a
// one-node chain.
void requireAnchorsFit(int64_t n, int64_t anchorCount, int64_t nodeCount) {
    if (n < anchorCount) {
        throw InvalidArgumentException("The node count asked for is " + std::to_string(n) +
                                       ", below the " + std::to_string(anchorCount) +
                                       " anchor nodes that must be kept.");
    }
    // A one-node chain accepts n of 1. For example, nodeCount 1 with n 3 and anchorCount 1 is
    // refused here.
    if (nodeCount == 1 && n > 1) {
        throw InvalidArgumentException("A chain of one node cannot be spread over " +
                                       std::to_string(n) + " nodes.");
    }
}

}  // namespace SimplifyRefusal
