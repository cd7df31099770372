#pragma once

#include <cstdint>
#include <vector>

#include "platform/Point.h"
#include "polyline/PolylineG.h"

// The hull model of the start-up road (hull curves, the underwater section of every station
// with smoothed exit angles) for the built-in design, stretched along the hull to a length.
void LoadHullModel(int64_t length);

// The hull's volume from its right-half sections (each closed on the centre line), integrated
// along the hull by the trapezoid rule between stations `step` millimetres apart.
double VolumeFromSections(int64_t length, int64_t step);
