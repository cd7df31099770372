#pragma once

#include <cstdint>

// The side calculators: the cubic Bezier segments of one station's side, from the seam point
// down to the lower end point, stored in the segment holders of the side type. Each sets
// iPositionMostRecent to the station as passed, creates missing holders and replaces all four
// points of each segment it writes; a failure is reported.
namespace XSM {

// Side type 0: two segments meeting at an apex at half the rise, "Hollowness" % of the run from
// the lower end point (sideHollowUp, sideHollowDown). A crossbar through the apex gives the two
// segments their controls there; the upper segment takes the bar's end towards the seam, so that a
// waterline at or outside the seam gives an upright wall.
void CalcSideHollowBez(int64_t p);

// Side type 3: like the hollow side with the apex at 60 % of the rise and half the run
// (sideSponsonUp, sideSponsonDown); reads no design value.
void CalcSideSponsonBez(int64_t p);

// Side type 2: one segment leaving the seam straight down and the lower end point along the exit
// direction, its arms set by "SideBezierShallow" (sideBezier).
void CalcSideBezier(int64_t p);

// Side type 1: a straight stretch parallel to the chord, joined by one segment to the vertical at
// the seam and by another to the exit direction at the lower end point (sideStraightSuperior,
// sideStraightInferior). The station is held 10 mm away from either end of the hull. Where a join
// cannot be formed (the lines it joins are one line, or its ends coincide), the segment's
// control points lie on its chord at one and two thirds: a straight segment.
void CalcSideStraight(int64_t p);

}  // namespace XSM
