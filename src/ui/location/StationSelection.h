#pragma once

#include <cstdint>
#include <vector>

namespace StationSelection {

// The selected stations of a span, in increasing order: the start alone when start equals end,
// otherwise start, start + interval, ... while not above the end. An interval below 1 cannot
// step, so it selects the start alone as well.
std::vector<int64_t> Stations(int64_t start, int64_t end, int64_t interval);

}  // namespace StationSelection
