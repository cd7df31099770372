#pragma once

#include <vector>

#include "hull/underwater/UWArea.h"

// Module UWXS, its table: one underwater record per millimetre station from 0 to "Length"
// (element i belongs to station i), built from the design and filled once per run.
namespace UWXS {

extern std::vector<UWArea> acUWA;
extern bool isInitialized;        // sized to the design, every record fresh
extern bool isUptoDate_acUWA;     // every station handled since the last build
extern bool isUptoDate_acUWA_cm;  // cleared with the flag above; nothing else uses it

// Clears the three flags: the next full solve sizes the table afresh and solves every station.
void MarkStale();

// Whether the table must be (re)built; clears the three flags when it no longer fits "Length".
bool NeedsInitialization();
// Builds "Length" + 1 fresh records unless the table is already built for this design; force
// discards the current table first.
void Initialize_acUWA(bool force);

// The record a fresh table holds at every station: never filled, no shape, no exit angle.
UWArea FreshRecord();

// Back to the program-start state: an empty table and the three flags False.
void Reset();

}  // namespace UWXS
