#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The dry run of the start-up computation that the design check ends with: the ranges of the
// design values cannot promise everything the hull computation needs (a deck spline that turns
// back, a section that folds where the waterline curve passes the seam curve, an underwater
// section the solver cannot shape), so the design is computed once, out of sight, before it is
// opened.
namespace DesignDryRun {

// Computes the design as start-up does (hull curves, the underwater section of every station,
// the exit-angle smoothing) and builds sections along the hull (every tenth station, every
// station near the ends of the hull and of the underwater span, and every station where two hull
// curves cross, whose sections must hold together at the resolutions of the outputs), with every
// message and error report held back, then leaves the hull modules empty again. Nothing when the
// design computes cleanly; otherwise the first problem, naming the station and the values involved.
// The design must have passed DesignCheck's ranges.
std::optional<std::string> Problem(const nlohmann::ordered_json& design);

// The same run without the checks of where the hull curves cross (the seam at or below the water,
// and the sections where the profile, the waterline or the deck cross the seam): for measuring
// what the outputs of the designs those checks alone refuse would be.
std::optional<std::string> ProblemBesidesCrossings(const nlohmann::ordered_json& design);

}  // namespace DesignDryRun
