#pragma once

namespace Hy {

// Waterline half-breadth in millimetres at a station (whole or fractional): 0 before "Enter"
// and after "Leave", 4 at both, "MaxWtrWth" / 2 at "LocMaxWtrWth". A station outside 0 to
// "Length" shows a message box and is taken at the nearer end.
double Y_WtrLineFromX(double xLen);

// Fills Hy::waL with the waterline half-breadth of every station 0 to "Length".
void FillWaterline();

}  // namespace Hy
