#pragma once

#include <cstdint>
#include <vector>

// The hull model: one entry per whole-millimetre station from the bow (0 to "Length"), lengths
// in hundredths of a millimetre and areas in hundredths of a square millimetre. Filled once by
// Hy::FillAll and only read afterwards; Hy::Reset returns every table to its start state.
namespace Hy {

extern std::vector<int64_t> htDP;        // deck centre-line height above the waterline
extern std::vector<int64_t> htHP;        // hull profile height, negative below the waterline
extern std::vector<int64_t> smB;         // seam half-breadth seen from above
extern std::vector<int64_t> smS;         // seam height above the waterline
extern std::vector<int64_t> waL;         // waterline half-breadth
extern std::vector<int64_t> uwA;         // underwater section area, both halves
extern std::vector<int64_t> uwHalfSlab;  // one half of the minimum-keel slab's area
extern int64_t maxUnderwaterCrossX_Area;
extern int64_t slabVolume;  // whole cubic millimetres, both halves
// Entry m: turning of the deck and hull profiles at station 10 * (m + 1), thousandths of a radian.
extern std::vector<double> angChange;

// Empties every table and zeroes the two totals (the state before the first fill).
void Reset();

// The storage rule of every table: millimetres times 100, rounded (halves away from zero).
// A value that is not a number or lies beyond the 64-bit range stores 0, so a design the curves
// cannot work with never turns into undefined integer conversions.
int64_t StoreHundredths(double value);
// The same rule without the factor 100 (volumes in whole cubic millimetres).
int64_t StoreWhole(double value);

// Sizes a table to the given last index in place; entries kept keep their values, new ones are 0.
// A last index below -1 raises OutOfBoundsException.
void SizeTable(std::vector<int64_t>& table, int64_t lastIndex);

}  // namespace Hy
