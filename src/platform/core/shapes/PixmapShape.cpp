/*
 * Sizes an image shape to its picture and draws the chosen source part of the image stretched into
 * the shape's local bounds.
 */
#include "platform/core/shapes/PixmapShape.h"

#include <QPainter>

PixmapShape::PixmapShape(QImage image) : Image(std::move(image)) {
    Width = Image.width();
    Height = Image.height();
    SourceWidth = Image.width();
    SourceHeight = Image.height();
}

void PixmapShape::paint(QPainter& painter) const {
    if (!drawable() || Image.isNull() || SourceWidth <= 0 || SourceHeight <= 0) {
        return;
    }
    LocalFrame frame(painter, *this);
    // The source is in image pixels, so a 50 × 50 source drawn into 100 × 100 bounds doubles each
    // pixel.
    QRectF source(SourceLeft, SourceTop, static_cast<double>(SourceWidth),
                  static_cast<double>(SourceHeight));
    painter.drawImage(localBounds(), Image, source);
}
