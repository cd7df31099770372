#pragma once

#include "platform/core/shapes/RectShape.h"

// A rectangle with rounded corners; each corner is a quarter of an ellipse of CornerWidth ×
// CornerHeight.
class RoundRectShape : public RectShape {
  public:
    static constexpr std::string_view kTypeName = "RoundRectShape";
    std::string_view typeName() const override { return kTypeName; }
    void paint(QPainter& painter) const override;

    double CornerWidth = 10;
    double CornerHeight = 10;
};
