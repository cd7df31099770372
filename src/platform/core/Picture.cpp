/*
 * Makes premultiplied-alpha pictures cleared to transparent, and fills paths antialiased in the
 * drawing colour; a null image, such as one of zero size, draws nothing.
 */
#include "platform/core/Picture.h"

#include <QPainter>
#include <QPainterPath>

Picture::Picture(int width, int height)
    : QImage(width, height, QImage::Format_ARGB32_Premultiplied) {
    fill(Qt::transparent);
}

void Picture::FillPath(const QPainterPath& path) {
    if (isNull()) {
        return;
    }
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath closed = path;
    closed.closeSubpath();
    g.fillPath(closed, DrawingColor.toQColor());
}
