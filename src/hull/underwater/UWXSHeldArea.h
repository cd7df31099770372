#pragma once

#include <cstdint>

#include "hull/underwater/UWArea.h"

// How the solved underwater half-section of a station holds the area that the curve of areas
// asks: the design check's dry run and the tests measure every station with it.
namespace UWXS {

struct AreaHeld {
    double asked = 0;      // HUWV::halfUnderWA, mm²
    double held = 0;       // what the outline holds, its arc counted as an arc, mm²
    double tolerance = 0;  // how far held may lie from asked by its solver's own tolerance
    double allowed = 0;    // how far asked may lie from held (above it, for bottom type 0)
    bool holds = false;
};

// The area the outline of a solved record holds, drawn as the outline parts draw it (minimum
// keel, legs, arc, waterline edge at HUWV::halfWLW; bottom types 12 and 13 through
// HUWV::pOppositeIntersect), with the HUWV values of its station (computed last). 0 for a record
// without a shape.
double OutlineArea(const UWArea& rec);

// How far a record's outline may lie from the asked area by the tolerance its solver works to,
// with the HUWV values of its station.
double SolverTolerance(const UWArea& rec);

// Station p's record measured against the area asked there (computes the station's HUWV
// values). It holds the area when it lies within its solver's tolerance (and a square
// millimetre, below which areas hold alike); bottom type 0, the
// minimum keel and the least section there is, holds every area up to 1 % beyond its own, and
// bottom type 13, drawn like type 12 on purpose, counts as holding. An unsolved station holds
// nothing.
AreaHeld HeldArea(int64_t p);

// The area between a polygon through n + 1 equally spaced points of an arc and the arc itself.
double ArcSamplingLoss(double radius, double sweep, int64_t chords);

}  // namespace UWXS
