#pragma once

// Module Hy: the per-millimetre hull curve tables, the fills that compute them, the exit angles
// and the builders of the named hull polylines.
#include "hull/HyAngularChange.h"
#include "hull/HyCurveArea.h"
#include "hull/HyDeckProfile.h"
#include "hull/HyExitAngles.h"
#include "hull/HyFillAll.h"
#include "hull/HyHullProfile.h"
#include "hull/HyPlanPolylines.h"
#include "hull/HyProfilePolylines.h"
#include "hull/HySeam.h"
#include "hull/HyTables.h"
#include "hull/HyWaterline.h"
