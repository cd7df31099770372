#pragma once

#include <QPointF>
#include <QRectF>

#include "platform/core/shapes/Object2D.h"

// A rectangle placed by its centre (X, Y). A negative width or height draws the same rectangle
// as its absolute value.
class RectShape : public Object2D {
  public:
    static constexpr std::string_view kTypeName = "RectShape";
    std::string_view typeName() const override { return kTypeName; }
    void paint(QPainter& painter) const override;

    // Whether the point, in the pixels of X and Y, lies inside the shape or on its edge.
    virtual bool Contains(double x, double y) const;

    double Width = 0;
    double Height = 0;

  protected:
    // The bounding rectangle in the shape's own frame, centred on its origin.
    QRectF localBounds() const;
    // The point in the shape's own frame; nothing when the shape is scaled to nothing.
    bool toLocal(double x, double y, QPointF& local) const;
};
