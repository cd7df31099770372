#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The dry run of the start-up computation that the design check ends with: the ranges of the
// design values cannot promise everything the hull computation and the outputs need (a deck
// spline that turns back, a section that folds where the waterline curve passes the seam curve,
// an underwater section the solver cannot shape), so the design is computed once, out of sight,
// before it is opened.
namespace DesignDryRun {

// Computes the design as start-up does (hull curves, the underwater section of every station,
// the exit-angle smoothing) and builds sections along the hull (every tenth station and every
// station near the ends of the hull and of the underwater span), with every message and error
// report held back, then leaves the hull modules empty again. Where the waterline or the deck
// crosses the seam, it builds every section an output takes there: the cached section of the
// view, the prints and the grid files, and the near-equally spaced sections that the ring point
// clouds, the closed meshes and the alternative DXF take at every detail; each must hold
// together. Nothing when the design computes cleanly; otherwise one problem, naming the station
// and the values involved. The design must have passed DesignCheck's ranges.
std::optional<std::string> Problem(const nlohmann::ordered_json& design);

// The same run without the checks of where the hull curves cross (the seam at or below the water,
// the profile above the seam, and the sections where the waterline or the deck cross the seam):
// for measuring what the outputs of the designs those checks alone refuse would be.
std::optional<std::string> ProblemBesidesCrossings(const nlohmann::ordered_json& design);

}  // namespace DesignDryRun
