#pragma once

#include <cstdint>
#include <vector>

namespace MathArrayNum {

// Shares `total` segments over the lines in proportion to their lengths: every line gets at least
// one, and single segments are moved where they keep each line's segment length closest to the
// ideal. An empty array or a total below 1 gives {0}.
std::vector<int64_t> SegmentMultipleLines(const std::vector<double>& lengths, int64_t total);
// Index of the element closest to the target; the lowest index wins ties; 0 for an empty array.
int64_t IndexClosestValue(const std::vector<int64_t>& values, int64_t target);

}  // namespace MathArrayNum
