#pragma once

// Module UWXS: the underwater half-section of every millimetre station (table acUWA of UWArea
// records), its fill and bottom-type choice, the solvers, the exit-angle smoothing and the dump.
#include "hull/UWArea.h"
#include "hull/UWXSDump.h"
#include "hull/UWXSExitAngleSmooth.h"
#include "hull/UWXSFill.h"
#include "hull/UWXSSolvers.h"
#include "hull/UWXSTable.h"
