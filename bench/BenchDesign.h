#pragma once

#include <cstdint>

// Loads the built-in 5000 mm design into App::Kavra, stretched along the hull to the given
// length (station keys, the deck points' stations and the displacement scale; heights and
// breadths stay), with the control points a loaded design receives.
void OpenStretchedDesign(int64_t length);
