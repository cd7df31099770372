#pragma once

// Module UWXS: the underwater half-section of every millimetre station (table acUWA of UWArea
// records), its fill and bottom-type choice, the solvers, the exit-angle smoothing and the dump.
#include "hull/underwater/UWArea.h"
#include "hull/underwater/UWXSDump.h"
#include "hull/underwater/UWXSExitAngleSmooth.h"
#include "hull/underwater/UWXSFill.h"
#include "hull/underwater/UWXSSolvers.h"
#include "hull/underwater/UWXSTable.h"
