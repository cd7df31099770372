#pragma once

#include <cstdint>

namespace Hy {

// Slope of the hull's side at a station, radians from the vertical, from the filled tables.
// Stations 0 and "Length" give 0 without reading a table; a station outside 0 to "Length" shows
// a message box and gives 0.

// From the hull profile 4 mm off the centre line up to the seam; never above 1.047.
double ExitAngleAboveWater(int64_t station);

// From the waterline (or the hull profile where it lies above the waterline) up to the seam;
// negative where the seam lies inside the waterline.
double ExitAngleWaterSeam(int64_t station);

}  // namespace Hy
