#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export/grid/GridSource.h"

// The "Y on X Grid" file: for each station the deck and the hull height at half-breadths that
// are multiples of the grid step, from the centre line out to the seam, and the seam point last.
// Centimetres throughout.
namespace YOnXGridFile {

// Appends the station's block: a line end, the heading, one row per level in rising order and
// the seam row, which has no line end of its own. A level at which the section gives no deck or
// no hull height is left out, with a system-log line.
void AppendBlock(int64_t station, const GridSource& source, std::vector<std::string>& lines);

}  // namespace YOnXGridFile
