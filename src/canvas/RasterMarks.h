#pragma once

#include <QImage>
#include <cstdint>

#include "platform/core/Color.h"

// The small pictures of the canvas's raster marks. Each starts fully transparent; the pixels
// of its pattern take the mark colour exactly (alpha byte included) or one of its opaque
// tints, the rest stay transparent. Every pattern is symmetric in rows and columns.
namespace RasterMarks {

// Each of red, green and blue half-way (v + (255 - v) / 2) or a third of the way
// (v + (255 - v) / 3) toward 255, whole numbers; the tints are opaque.
Color halfWayTint(const Color& colour);
Color thirdWayTint(const Color& colour);

// 3 × 3: a plus in the colour, the corners in the half-way tint.
QImage dot3Pixel(const Color& colour);
// 9 × 9: the square's outline.
QImage squareNine(const Color& colour);
// 15 × 15: eight arms, 7 pixels orthogonally and 6 diagonally; the centre stays transparent.
QImage star(const Color& colour);
// A round dot of diameter 1, 3, 5, 7 or 9 (5 with tinted edges).
bool isDotDiameter(int64_t diameter);
QImage dotSmallSize(int64_t diameter, const Color& colour);

}  // namespace RasterMarks
