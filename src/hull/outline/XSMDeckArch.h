#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

namespace XSM {

// "ArchSharpness" × 5: the fair-circle radius in whole millimetres before any cap; 0 after a
// reported failure.
int64_t GetDeckArchFairCircle();

// The arched deck of a station's right half, from (0, deck height) to the seam point: a main arc
// blended by two fair arcs of one radius, one meeting the seam vertically, one meeting the centre
// line horizontally. "ArchFlatness" moves the main centre away from the deck. The node budget n is
// split into a fair count (n / 4, 3 to 20) and a main count (the rest, 10 to 200). Stations 0 and
// "Length" (after holding the station within them) give no points. A deck whose centre does not
// stand above the seam, or a station without seam breadth, gives the straight line from
// (0, deck height) to the seam point. Sets iPositionMostRecent to the station as passed; a failure
// is reported and gives no points.
std::vector<Point> CreateDeckArchRt(int64_t station, int64_t n);

}  // namespace XSM
