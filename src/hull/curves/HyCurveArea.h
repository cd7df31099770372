#pragma once

namespace Hy {

// Fills Hy::uwHalfSlab (4 mm times the hull profile's depth, strictly between "Enter" and
// "Leave") and Hy::slabVolume (both halves, whole cubic millimetres) from Hy::htHP.
void FillUW_HalfSlab();

// Fills Hy::uwA, the underwater section area of every station: the keel slab plus a shape that
// rises from "Enter" to its peak at "LocMaxArea" and falls to "Leave", scaled so that shape and
// slab together make "Displacement_cm3". Runs the hull profile fill first when the slab table
// does not match the design's length.
//
// A displacement not larger than the keel slab's volume leaves nothing for the shape: that is
// reported in a message box and the areas hold the keel slab alone, never a negative shape.
void FillCurveArea();

}  // namespace Hy
