#pragma once

#include <vector>

#include "platform/core/Point.h"

namespace Hy {

// The control points of the deck spline: a shaping point 10 mm before the bow and 50 mm below
// "SeamHtBow", the bow (0, "SeamHtBow"), the deck points of "DeckPts", the stern ("Length",
// "SeamHtStern") and a shaping point 10 mm beyond the stern and 50 mm below "SeamHtStern".
// Replaces the argument's content; on a failure (reported) the argument is left as it was.
// "DeckPts" must hold whole numbers in pairs: a piece that is not a whole number, or an odd
// count of numbers, is reported.
void GetDeckCatmull(std::vector<Point>& controlPoints);

// The centripetal Catmull-Rom spline through the deck's control points, 100 samples per segment;
// empty when the control points or the spline were refused (and reported).
std::vector<Point> DeckCurve();

// Fills Hy::htDP from the centripetal Catmull-Rom spline through the deck's control points,
// one value per whole millimetre. A refused spline or curve leaves the table as it was.
void FillDeckProfile();

}  // namespace Hy
