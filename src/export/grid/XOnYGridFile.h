#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export/grid/GridSource.h"

// The "X on Y Grid" file: for each station its half-breadth X at heights Y that are multiples
// of the grid step, from the deck top down to just above the hull bottom, with the deck top, the
// seam point and the hull bottom added. Centimetres throughout.
namespace XOnYGridFile {

// Appends the station's block: an empty line, the column heading, the deck line, the level
// lines from the top down with the seam line before the first level below the seam, and the hull
// line. A level at which the section gives no half-breadth is left out, with a system-log line.
void AppendBlock(int64_t station, const GridSource& source, std::vector<std::string>& lines);

}  // namespace XOnYGridFile
