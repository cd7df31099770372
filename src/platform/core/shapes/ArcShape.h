#pragma once

#include "platform/core/shapes/OvalShape.h"

// A part of an oval: the outline runs from StartAngle through ArcAngle (radians, 0 at the
// oval's right-hand end, positive clockwise on screen, so a start of 0 and an arc of pi is the
// lower half). The fill is the wedge between the arc and the centre.
class ArcShape : public OvalShape {
  public:
    static constexpr std::string_view kTypeName = "ArcShape";
    std::string_view typeName() const override { return kTypeName; }
    void paint(QPainter& painter) const override;

    double StartAngle = 0;
    double ArcAngle = 0;
};
