#pragma once

#include <QImage>
#include <cstdint>

#include "platform/core/shapes/RectShape.h"

// A picture drawn into the rectangle of Width × Height centred on (X, Y). The source rectangle
// (SourceLeft, SourceTop, SourceWidth, SourceHeight) picks the part of the image shown. A new
// shape shows the whole image at its own size. Border and fill are not drawn.
class PixmapShape : public RectShape {
  public:
    static constexpr std::string_view kTypeName = "PixmapShape";
    PixmapShape() = default;
    explicit PixmapShape(QImage image);

    std::string_view typeName() const override { return kTypeName; }
    void paint(QPainter& painter) const override;

    QImage Image;
    double SourceLeft = 0;
    double SourceTop = 0;
    int64_t SourceWidth = 0;
    int64_t SourceHeight = 0;
};
