#pragma once

#include <cstdint>

#include "platform/core/shapes/Group2D.h"

class QPainter;

// The waterline marks of a printed page: cyan double rings around the section origin (where the
// centreline crosses the waterline) and up to seven green double rings around the point 200 mm
// above it, their radii taken from one table of paper millimetres up to the section's largest
// extent less 125 mm.
namespace PP {

// The ring radii, paper millimetres; the green rings use the first seven.
inline constexpr int64_t kRingRadiiMm[] = {1,   4,   10,  16,  26,  42,  68,  110,
                                           160, 220, 290, 370, 460, 560, 670, 790};
inline constexpr int kGreenRingCount = 7;

// The largest ring radius drawn: the largest of deck height, hull height (with its sign) and
// seam half-width, truncated, less 125 (paper mm).
int64_t RingLimit();

// Two ovals per ring (a wide faint one under a thin opaque one), cyan rings first, then green.
// Reads rezX and the station's values of the print module.
Group2DPtr WaterCircleGroup(int64_t offsetX, int64_t offsetY);
void DrawWaterCircleCrossSec(QPainter& surface, int64_t offsetX, int64_t offsetY);

}  // namespace PP
