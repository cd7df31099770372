#pragma once

#include <cstdint>

#include "platform/core/Point.h"

// The fixed points of a station's side: the seam point at the top, the lower end point where
// the underwater part begins (the waterline edge from "Enter" to "Leave", both included; outside
// that span the keel edge, 4 mm off the centre line at the hull profile's height) and the exit
// angle (radians from the vertical) in which the side leaves the lower end point upward.
namespace XSM {

// Writes the seam point, the lower end point and the station's exit angle. A failure is
// reported; neither point is written before both design values are read, and the exit angle is
// written last.
void GetSideValues(int64_t p, Point& pSeam, Point& pWater, double& angExit);

// The two ends of the straight side's straight stretch: parallel to the chord from the lower end
// point to the seam, dx / 2 further out than it, and d = Min(20, rise / 5) short of each end.
// A station whose seam lies level with its lower end point (no rise) gives the seam point and
// the lower end point themselves.
void SideStraightSuperiorInferiorPt(int64_t p, Point& pSuperior, Point& pInferior);

}  // namespace XSM
