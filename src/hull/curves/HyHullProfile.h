#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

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

// How far, in hundredths of a millimetre, the hull profile may rise above the seam and still be
// taken as meeting it: a stem or stern drawn to end at the seam height can come out a fraction
// of a millimetre above it, which no section can show (its keel would stand above its seam).
inline constexpr int64_t kHeldProfileRise = 100;

// Where the hull profile rises above the seam, or meets it, by no more than kHeldProfileRise at
// a station strictly between bow and stern, holds it one hundredth of a millimetre below the seam.
// Runs once both Hy::htHP and Hy::smS are filled.
void HoldHullProfileBelowSeam();

// The entries first to last of Hy::htHP as FillHullProfile would store them for the open design
// with the height of one control point of the above-water curves ("CP_HullBowY",
// "CP_HullEnterY", "CP_HullLeaveY" or "CP_HullSternY") taken as height: for weighing a change of
// that point before it is made. Writes no table; a design value that cannot be read, or another
// key, raises.
std::vector<int64_t> HullProfileWithControlHeight(std::string_view key, double height,
                                                  int64_t first, int64_t last);

// Fills Hy::htHP for every station, sets the entries at "Enter" and "Leave" to 0, then fills
// the keel slab (Hy::FillUW_HalfSlab).
void FillHullProfile();

}  // namespace Hy
