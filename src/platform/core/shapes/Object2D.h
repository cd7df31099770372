#pragma once

#include <QBrush>
#include <QPen>
#include <memory>
#include <string_view>

#include "platform/core/Color.h"

class QPainter;

// The base of the retained 2-D shapes that canvases keep in layers and printed pages draw.
// Shapes are shared (one shape may sit in several groups and dictionaries at once), so they are
// held by std::shared_ptr and changed in place; a change shows wherever the shape is drawn.
//
// Coordinates are pixels with Y downward. Opacities are percentages, 0 (invisible) to 100
// (opaque), applied on top of the colour's own transparency. Rotation (radians, clockwise on
// screen) and Scale act about the shape's position (X, Y).
class Object2D {
  public:
    virtual ~Object2D() = default;

    // The kind's name for diagnostics ("CurveShape", "Group2D" ...).
    virtual std::string_view typeName() const = 0;
    virtual void paint(QPainter& painter) const = 0;

    Color BorderColor = Colors::Black;
    double BorderOpacity = 100;
    double BorderWidth = 1;
    Color FillColor = Colors::Black;
    double FillOpacity = 100;
    double Rotation = 0;
    double Scale = 1;
    double X = 0;
    double Y = 0;

  protected:
    Object2D() = default;
    Object2D(const Object2D&) = default;
    Object2D& operator=(const Object2D&) = default;

    // False when the position, rotation or scale cannot be drawn (not finite).
    bool drawable() const;
    // While alive, the painter's origin is the shape's position (X, Y), rotated and scaled
    // there; the painter's earlier state comes back when it ends.
    class LocalFrame {
      public:
        LocalFrame(QPainter& painter, const Object2D& shape);
        ~LocalFrame();
        LocalFrame(const LocalFrame&) = delete;
        LocalFrame& operator=(const LocalFrame&) = delete;

      private:
        QPainter& painter_;
    };
    // The border pen, or Qt::NoPen when the border is invisible (no width or no opacity).
    QPen borderPen(Qt::PenCapStyle cap, Qt::PenJoinStyle join) const;
    // The fill brush, or Qt::NoBrush when the fill is invisible.
    QBrush fillBrush() const;
};

using Object2DPtr = std::shared_ptr<Object2D>;

// The Qt colour of a toolkit colour drawn at an opacity in percent (clamped to 0 .. 100).
QColor colorAtOpacity(const Color& color, double opacity);
