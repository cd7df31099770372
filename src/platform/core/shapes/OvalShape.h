#pragma once

#include <cstdint>

#include "platform/core/shapes/RectShape.h"

// An ellipse filling the rectangle of Width × Height centred on (X, Y).
class OvalShape : public RectShape {
  public:
    static constexpr std::string_view kTypeName = "OvalShape";
    std::string_view typeName() const override { return kTypeName; }
    void paint(QPainter& painter) const override;
    bool Contains(double x, double y) const override;

    // How many straight pieces approximate the outline; 0 lets the drawing surface choose.
    // Kept for the callers that copy and list it; the drawing is always smooth.
    int64_t Segments = 0;
};
