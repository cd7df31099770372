/*
 * Fills in caller-made shapes for the print module: each builder copies position, styling and
 * geometry onto the shape it is given and creates none. The oval builder turns a top-left corner
 * into a centre. The polygon builder stores segments relative to the figure's position. The text
 * builder narrows alignment codes to those TextShape knows.
 */
#include "print/ShapeBuilders.h"

#include "platform/core/shapes/FigureShape.h"
#include "platform/core/shapes/OvalShape.h"
#include "platform/core/shapes/TextShape.h"
#include "print/PP.h"

namespace PP {

void Obj2D_Oval(OvalShape& oval, double wthPix, double htPix, double xPix, double yPix,
                bool bTopLeft, double borderOpacity, Color borderColor, double borderWidth,
                double fillOpacity, Color fillColor) {
    oval.Width = wthPix;
    oval.Height = htPix;
    oval.BorderOpacity = borderOpacity;
    oval.BorderColor = borderColor;
    oval.BorderWidth = borderWidth;
    oval.FillOpacity = fillOpacity;
    oval.FillColor = fillColor;
    // An oval is placed by its centre.
    oval.X = bTopLeft ? xPix + oval.Width / 2 : xPix;
    // Width and Height are set first because the centre is derived from them: a 40 by 20 oval with
    // top-left corner (100, 50) is centred at (120, 60).
    oval.Y = bTopLeft ? yPix + oval.Height / 2 : yPix;
}

void Obj2D_Polygon(FigureShape& shape, const std::vector<Point>& points, double xPix, double yPix,
                   double borderOpacity, Color borderColor, double borderWidth, double fillOpacity,
                   Color fillColor) {
    shape.X = xPix;
    shape.Y = yPix;
    // X and Y are already set, so a rejected figure still sits at (xPix, yPix), with no segment
    // and no styling.
    if (points.size() < 4) {
        Complain("2025 § 06/23/25 0849 ¢ • ", "PP.Obj2D_Polygon: not enough points passed",
                 "PP.Obj2D_Polygon: not passed enough points. Cannot draw.");
        return;
    }
    // The figure draws its segments from its position, so they are stored relative to it.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // n points give n − 1 segments, from point i to i + 1, and the closing one is left to the
        // figure. Point (150, 80) on a figure at (100, 50) is stored as (50, 30).
        shape.AddLine(points[i].X - xPix, points[i].Y - yPix, points[i + 1].X - xPix,
                      points[i + 1].Y - yPix);
    }
    shape.BorderOpacity = borderOpacity;
    shape.BorderColor = borderColor;
    shape.BorderWidth = borderWidth;
    shape.FillOpacity = fillOpacity;
    shape.FillColor = fillColor;
}

void Obj2D_TextShape(TextShape& shape, const std::string& text, double xPix, double yPix,
                     int64_t hAlign, int64_t vAlign, double fillOpacity, Color fillColor) {
    shape.Text = text;
    shape.X = xPix;
    shape.Y = yPix;
    const bool startOrEnd = hAlign == TextShape::kAlignStart || hAlign == TextShape::kAlignEnd;
    // Any code but start or end becomes centre, so an unknown code never reaches the shape; the
    // vertical code falls back to baseline the same way.
    shape.HorizontalAlignment = startOrEnd ? hAlign : TextShape::kAlignCentre;
    const bool topOrBottom = vAlign == TextShape::kAlignTop || vAlign == TextShape::kAlignBottom;
    shape.VerticalAlignment = topOrBottom ? vAlign : TextShape::kAlignBaseline;
    shape.FillOpacity = fillOpacity;
    shape.FillColor = fillColor;
}

}  // namespace PP
