#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Point.h"

class FigureShape;
class OvalShape;
class TextShape;

// The print module's shape builders: the caller makes the shape, the builder only sets its
// geometry and styling (opacities in percent, widths in printer pixels).
namespace PP {

// Sizes, styles and places an oval; with bTopLeft (xPix, yPix) is the top-left corner of its
// bounding box, else its centre.
void Obj2D_Oval(OvalShape& oval, double wthPix, double htPix, double xPix, double yPix,
                bool bTopLeft, double borderOpacity, Color borderColor, double borderWidth,
                double fillOpacity, Color fillColor);

// Places a figure at (xPix, yPix) and gives it one straight segment from each point to the next;
// the figure closes from the last point back to the first by itself. The points are page pixels
// and land on exactly those pixels, wherever the figure is placed. Fewer than four points: a log
// line and a message, and the figure keeps no segment and no styling.
void Obj2D_Polygon(FigureShape& shape, const std::vector<Point>& points, double xPix, double yPix,
                   double borderOpacity, Color borderColor, double borderWidth, double fillOpacity,
                   Color fillColor);

// Sets a text shape's text, position, alignment and fill. Horizontal codes: 0 the text starts at
// xPix, 4 it ends there, any other centres it; vertical codes: 1 its top at yPix, 5 its bottom,
// any other its first baseline. The caller sets the font.
void Obj2D_TextShape(TextShape& shape, const std::string& text, double xPix, double yPix,
                     int64_t hAlign, int64_t vAlign, double fillOpacity, Color fillColor);

}  // namespace PP
