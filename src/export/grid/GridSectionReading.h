#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class PolylineG;

// Reading points off a station's right-half section for the grid files. The section runs from
// the deck on the centre line over the seam and down the side to the keel on the centre line.
namespace GridSectionReading {

// The index of the seam node: the first node whose X equals the seam half-breadth within a
// relative 1e-5, else the node nearest to it (the first of equally near ones), so a seam stored
// to 0.01 mm is never missed. 0 for a section without nodes.
int64_t SeamIndex(const PolylineG& section, double seamHalfBreadth);

// The height at half-breadth x on the nodes from .. to, or nothing where the interpolation has
// no answer (fewer than two nodes to read from).
std::optional<double> HeightAt(const PolylineG& section, int64_t from, int64_t to, double x);
// The half-breadth at height y on the nodes from .. to, or nothing likewise.
std::optional<double> HalfBreadthAt(const PolylineG& section, int64_t from, int64_t to, double y);

// One system-log line for what a station's block left out because the section gave no answer
// at those levels (whole millimetres, in the order asked); nothing when the levels are none.
void LogLeftOut(std::string_view writer, int64_t station, std::string_view what,
                const std::vector<int64_t>& levels);

}  // namespace GridSectionReading
