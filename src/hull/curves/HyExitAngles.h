#pragma once

#include <cstdint>

namespace Hy {

// Slope of the hull's side at a station, radians from the vertical, from the filled tables.
// Stations 0 and "Length" give 0 without reading a table; a station outside 0 to "Length" shows
// a message box and gives 0.

// From the hull profile 4 mm off the centre line up to the seam; never above 1.047.
double ExitAngleAboveWater(int64_t station);

// The same slope from the three table values it is made of, in hundredths of a millimetre: the
// seam's half-breadth and height and the hull profile's height. At stations 0 and "Length" the
// seam's half-breadth is 0 and this gives 0 as well.
double ExitAngleAboveWaterOf(double seamHalfBreadth, double seamHeight, double profileHeight);

// From the waterline (or the hull profile where it lies above the waterline) up to the seam;
// negative where the seam lies inside the waterline.
double ExitAngleWaterSeam(int64_t station);

}  // namespace Hy
