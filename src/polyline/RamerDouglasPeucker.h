#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Point.h"

// Ramer-Douglas-Peucker simplification of a chain to an exact node count, the tolerance found by
// bisection, with or without anchor nodes that must stay. Every result node is a node of the
// input, except midpoints added where a result would fall short.
namespace RamerDouglasPeucker {

// The step counter's last value in the tolerance search of each anchored stretch (31 steps).
inline constexpr int64_t kAnchoredSearchLimit = 30;

// Squared distance from p to the closed segment a-b (to a itself when a and b coincide).
double perpDistance2(const Point& p, const Point& a, const Point& b);

// Diagonal of the points' bounding box; 0 for a single point or none.
double boundingBoxDiagonal(std::span<const Point> points);

// The nodes kept at a tolerance, in chain order, the two ends always among them. A node is kept
// when it lies strictly farther than the tolerance from the chord of the stretch it splits. A
// chain of two nodes or fewer comes back as it is.
std::vector<Point> simplify(std::span<const Point> points, double tolerance);

// Grows the chain to n nodes by halving its longest segment again and again (of equal segments
// the first); a chain of n nodes or more is left as it is. Growing a chain of fewer than two
// nodes raises OutOfBoundsException.
void padToExactCount(std::vector<Point>& points, int64_t n);

// The chain simplified to n nodes: the kept nodes of the smallest tolerance the bisection (steps
// 0 to limit) finds with at most n nodes, filled up with midpoints when short; n = 1 gives the
// first node. No result (std::nullopt) means the chain as it stands: an empty chain, a chain of
// n nodes or fewer, or one that no tolerance reduces. n <= 0 is refused (InvalidArgumentException).
std::optional<std::vector<Point>> toCountExact(std::span<const Point> points, int64_t n,
                                               int64_t limit);

// The chain simplified to exactly n nodes keeping the normalised anchors (see AnchorStretches):
// the n - k further nodes are shared among the stretches between anchors by arc length, and each
// stretch is simplified on its own. No result means the chain as it stands: an empty chain, n
// equal to the node count, or n above it without anchors. Refused (InvalidArgumentException):
// n <= 0, n below the anchor count, or more than one node asked of a one-node chain.
std::optional<std::vector<Point>> toCountExactAnchored(std::span<const Point> points, int64_t n,
                                                       std::span<const int64_t> anchors);

}  // namespace RamerDouglasPeucker
