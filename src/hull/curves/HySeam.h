#pragma once

namespace Hy {

// Seam half-breadth seen from above, in millimetres, at a station (whole or fractional): 0 at
// stations 0 and "Length", the whole half of "MaxSeamWth" at "LocMaxSeamWth". A station outside
// 0 to "Length" shows a message box and is taken at the nearer end.
double Y_SeamBirdviewFromX(double xLen);

// Fills Hy::smB with the seam half-breadth and Hy::smS with the seam height of every station:
// the straight line from "SeamHtBow" to "SeamHtStern", raised by the half-breadth times the
// tangent of "SeamAngleDeg".
void FillBirdSideSeamline();

}  // namespace Hy
