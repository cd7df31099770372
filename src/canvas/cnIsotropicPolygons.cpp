/*
 * Builds closed figures from world corner points and adds them to g2D_Draw. DrawTriangle,
 * Draw4VertexPoly and DrawPolygon convert each corner with pixelPoint and hand the list to
 * addFigure. addFigure joins consecutive corners with line pieces, applies the style, and sets the
 * figure's X and Y to the given position.
 */
#include "canvas/ShapeMaking.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/shapes/FigureShape.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::controlClassMethod(where::kCustomControl, "cnIsotropic", method);
}

}  // namespace

void cnIsotropic::addFigure(const std::vector<Point>& pixelCorners, const ShapeStyle& style,
                            double xPosition, double yPosition) {
    Group2D& layer = checked::deref(g2D_Draw);
    // With fewer than two corners the loop adds no piece, yet the figure is still styled and
    // added.
    auto figure = std::make_shared<FigureShape>();
    // No piece back to the first corner: the figure closes itself.
    for (std::size_t i = 1; i < pixelCorners.size(); ++i) {
        figure->AddLine(pixelCorners[i - 1].X, pixelCorners[i - 1].Y, pixelCorners[i].X,
                        pixelCorners[i].Y);
    }
    style.applyTo(*figure);
    // The position is stored as given, without pixelPoint, while the corners arrive already
    // converted to pixels.
    figure->X = xPosition;
    figure->Y = yPosition;
    layer.Add(figure);
}

void cnIsotropic::DrawTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                               double borderOpacity, Color borderColor, double borderWidth,
                               double fillOpacity, Color fillColor, double xPosition,
                               double yPosition) {
    guarded(at("DrawTriangle"), [&] {
        addFigure({pixelPoint({x1, y1}), pixelPoint({x2, y2}), pixelPoint({x3, y3})},
                  {borderOpacity, borderColor, borderWidth, fillOpacity, fillColor}, xPosition,
                  yPosition);
    });
}

void cnIsotropic::Draw4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3,
                                  double x4, double y4, double borderOpacity, Color borderColor,
                                  double borderWidth, double fillOpacity, Color fillColor,
                                  double xPosition, double yPosition) {
    guarded(where::classMethod("cnIsotropic", "Draw4VertexPoly"), [&] {
        addFigure({pixelPoint({x1, y1}), pixelPoint({x2, y2}), pixelPoint({x3, y3}),
                   pixelPoint({x4, y4})},
                  {borderOpacity, borderColor, borderWidth, fillOpacity, fillColor}, xPosition,
                  yPosition);
    });
}

void cnIsotropic::DrawPolygon(const std::vector<double>& nodes, double borderOpacity,
                              Color borderColor, double borderWidth, double fillOpacity,
                              Color fillColor, double xPosition, double yPosition) {
    guarded(at("DrawPolygon"), [&] {
        // Pairs of x and y, three corners at least.
        if (nodes.size() % 2 != 0 || nodes.size() < 6) {
            services().messageBox("drawPolygon passed unusable node array");
            return;
        }
        // Corner j takes nodes 2j and 2j+1, so nodes {0, 0, 4, 0, 4, 3} give corners (0, 0), (4,
        // 0) and (4, 3) before conversion.
        std::vector<Point> corners(nodes.size() / 2);
        for (std::size_t j = 0; j < corners.size(); ++j) {
            corners[j] = pixelPoint({nodes[2 * j], nodes[2 * j + 1]});
        }
        addFigure(corners, {borderOpacity, borderColor, borderWidth, fillOpacity, fillColor},
                  xPosition, yPosition);
    });
}
