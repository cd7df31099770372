#pragma once

#include <cstdint>
#include <vector>

// Sharing a number of segments over several lines.
namespace MathArrayNum {

// Shares `total` segments over the lines in proportion to their lengths: every line gets at least
// one, and single segments are moved where they keep each line's segment length closest to the
// ideal. An empty array or a total below 1 gives {0}.
std::vector<int64_t> SegmentMultipleLines(const std::vector<double>& lengths, int64_t total);

}  // namespace MathArrayNum
