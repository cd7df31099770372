#pragma once

#include <cstdint>

// The side part of a station's section: the side calculator of the side type sets its segments,
// which are then sampled, upper segment first, into a new node array of polySide, running from
// the seam point down to the lower end point. The count n is held within 10 to 200; a side of two
// segments samples each at half of it (rounded up). Node counts: Bezier side n; hollow and sponson
// sides 2h - 1 (the apex once); straight side 2h (both ends of the straight stretch). A side that
// would bend across the centre line follows it there (no node has a negative X). Each sets
// iPositionMostRecent; a failure is reported and leaves polySide as it was.
namespace XSM {

void CalcSideHollowBezPoly(int64_t station, int64_t n);
void CalcSideStraightPoly(int64_t station, int64_t n);
void CalcSideBezierPoly(int64_t station, int64_t n);
void CalcSideSponsonBezPoly(int64_t station, int64_t n);

}  // namespace XSM
