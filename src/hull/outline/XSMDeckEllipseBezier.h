#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

namespace XSM {

// The deck of a station's right half as n new points (n held within 10 to 200), from the deck's
// top on the centre line (X exactly 0) to the seam point (seam half-breadth, seam height).
// Both set iPositionMostRecent; a failure is reported and gives no points.

// A quarter ellipse about (0, seam height), semi-axes the seam half-breadth across and the deck's
// rise above the seam upward.
std::vector<Point> CreateDeckEllipseRt(int64_t station, int64_t n);

// One cubic Bezier from the seam to the top; "DeckBezierShallow" / 10 places its controls between
// the straight line (0) and the corner above the seam, level with the top (10).
std::vector<Point> CreateDeckBezierRt(int64_t station, int64_t n);

}  // namespace XSM
