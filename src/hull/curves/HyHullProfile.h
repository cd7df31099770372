#pragma once

#include <cstdint>

namespace Hy {

// Height of the keel line relative to the waterline at a whole-millimetre station, in
// millimetres (negative below the waterline): above-water Bezier curves at bow and stern, the
// underwater end curves, and the flat keel at minus "Draft".
double Y_HullProfileFromX(double x);

// The underwater end curves over the span xStart to xEnd: the bow curve runs from 0 at xStart
// to yKeel at xEnd, the stern curve from yKeel at xStart to 0 at xEnd. A zero span or a shape
// value of 0 or less writes a log line and gives 0.
double GetY_BowUnderWater(double x, double xStart, double xEnd, double yKeel, int64_t shapeMid,
                          int64_t shapeEnd);
double GetY_SternUnderWater(double x, double xStart, double xEnd, double yKeel, int64_t shapeMid,
                            int64_t shapeEnd);

// Fills Hy::htHP for every station, sets the entries at "Enter" and "Leave" to 0, then fills
// the keel slab (Hy::FillUW_HalfSlab).
void FillHullProfile();

}  // namespace Hy
