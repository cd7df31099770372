#pragma once

#include <cstdint>

namespace Hy {

// The plan-view polylines, sampled every `step` mm from their table and ending exactly at their
// end station, each followed by its mirror. A step below 2 or above a quarter of the table's last
// index, or an empty table, leaves the polyline and its mirror as they were.

// Pyl::waterline from Hy::waL over "Enter" to "Leave", then Pyl::waterlineMirror.
void PolyWaterline(int64_t step);

// Pyl::seamBird from Hy::smB over the whole table, then Pyl::seamBirdMirror.
void PolySeamBird(int64_t step);

}  // namespace Hy
