#pragma once

#include <cstdint>

// Loads the built-in 5000 mm design into App::Kavra, stretched along the hull to the given
// length (station keys, the deck points' stations and the displacement scale; heights and
// breadths stay), with the control points a loaded design receives.
void OpenStretchedDesign(int64_t length);

// OpenStretchedDesign, then the hull model of the start-up road: the hull curves and the solved
// underwater section of every station with smoothed exit angles.
void OpenHullModel(int64_t length);
