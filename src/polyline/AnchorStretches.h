#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The anchors of a chain and the sharing of a node budget among the stretches between them,
// used by the simplifications that keep chosen nodes.
namespace AnchorStretches {

// The anchors as strictly ascending node indices of a chain of nodeCount >= 1 nodes, always
// holding 0 and nodeCount - 1; values outside the chain are dropped.
std::vector<int64_t> normalize(std::span<const int64_t> anchors, int64_t nodeCount);

// Shares `budget` whole nodes among stretches in proportion to their weights: each stretch gets
// the whole part of its share, and the nodes left over go one each to the stretches with the
// largest fractional parts (equal fractions: the earlier stretch first). A weight that is not a
// positive number counts as 0; when no weight is usable the shares are equal. The allocations
// always add up to the budget. Needs at least one stretch when the budget is positive.
std::vector<int64_t> apportion(std::span<const double> weights, int64_t budget);

}  // namespace AnchorStretches
