#pragma once

// Module Hy: the per-millimetre hull curve tables, the fills that compute them, the exit angles
// and the builders of the named hull polylines.
#include "hull/curves/HyAngularChange.h"
#include "hull/curves/HyCurveArea.h"
#include "hull/curves/HyDeckProfile.h"
#include "hull/curves/HyExitAngles.h"
#include "hull/curves/HyFillAll.h"
#include "hull/curves/HyHullProfile.h"
#include "hull/curves/HyPlanPolylines.h"
#include "hull/curves/HyProfilePolylines.h"
#include "hull/curves/HySeam.h"
#include "hull/curves/HyTables.h"
#include "hull/curves/HyWaterline.h"
