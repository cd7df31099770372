#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>

#include "platform/core/shapes/Object2D.h"

// A white picture that shapes are painted into, without antialiasing so that pixels are
// exactly the shape's colours, and helpers to read it.
struct ShapeImage {
    explicit ShapeImage(int width = 200, int height = 200)
        : image(width, height, QImage::Format_ARGB32) {
        image.fill(Qt::white);
    }

    void paint(const Object2D& shape) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        shape.paint(painter);
    }

    QColor at(int x, int y) const { return image.pixelColor(x, y); }
    bool isWhite(int x, int y) const { return at(x, y) == QColor(Qt::white); }

    // The smallest rectangle holding every pixel that is not white (empty when none is).
    QRect inked() const {
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!isWhite(x, y)) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return box;
    }

    QImage image;
};
