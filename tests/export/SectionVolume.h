#pragma once

#include <cstdint>

// The hull's volume from its right-half sections (each closed on the centre line), integrated
// along the hull by the trapezoid rule between stations `step` millimetres apart.
double VolumeFromSections(int64_t length, int64_t step);
