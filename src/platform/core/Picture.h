#pragma once

#include <QImage>

#include "platform/core/Color.h"

class QPainterPath;

// A picture with the one piece of drawing state its drawing surface keeps between uses: the
// drawing colour. A new picture is fully transparent and draws in black.
class Picture : public QImage {
  public:
    Picture(int width, int height);

    // Fills the path, closed from its last point back to its first, in the drawing colour. The
    // path is not stroked.
    void FillPath(const QPainterPath& path);

    Color DrawingColor = Colors::Black;
};
