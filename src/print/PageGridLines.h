#pragma once

#include <cstdint>

#include "platform/core/shapes/Group2D.h"

class QPainter;

// The reference lines of a printed page, aligned with the section's centreline and waterline:
// the waterline across the page, a grey grid of 50 paper-millimetre squares with black diagonals
// through its cells, and the seam line between the two seam points.
namespace PP {

inline constexpr int64_t kGridPitchMm = 50;

// The lines in drawing order: waterline band and line, rows below then above the waterline,
// columns right and left in pairs, the centreline, the diagonals, seam band and line. Reads
// rezX, paperWthPix, paperHtPix and the station's values of the print module.
Group2DPtr GridGroup(int64_t offsetX, int64_t offsetY);
void DrawGridCrossSec(QPainter& surface, int64_t offsetX, int64_t offsetY);

}  // namespace PP
