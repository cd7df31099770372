#pragma once

#include <cstdint>

// Module UWXS, the fill of the underwater table: every station handled once per build of the
// table. An outside station (at or outside "Enter" and "Leave") is emptied and takes its exit
// angle from the hull curves; an inside station gets its bottom type and shape from the one
// solver the bottom-type choice picks.
namespace UWXS {

// Builds the table when needed and handles every station; nothing once the table is filled.
void FillAll_acUWA();
// Handles one station once; a station already handled, or a table not built, is left alone.
void Fill_acUWA(int64_t positionMM);
// The whole underwater road after the hull curves: the table marked stale, the underwater points
// taken from the design, every station handled and the exit angles smoothed.
void SolveAllStations();

}  // namespace UWXS
