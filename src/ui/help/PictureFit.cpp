/*
 * Scales a picture to fit a surface, keeping its proportions, and draws it there.
 */
#include "ui/help/PictureFit.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

QRectF FittedPictureRect(double pw, double ph, double gw, double gh) {
    // Example: a 64 x 32 picture on a 200 x 200 surface gets scale min(3.125, 6.25) = 3.125 and is
    // drawn as 200 x 100 at (0, 50).
    const double scale = std::min(gw / pw, gh / ph);
    const double w = scale * pw;
    const double h = scale * ph;
    return {(gw - w) / 2, (gh - h) / 2, w, h};
}

void DrawPictureFitted(QPainter& painter, const QImage* picture, double gw, double gh) {
    if (picture == nullptr || picture->isNull()) {
        return;
    }
    const double pw = picture->width();
    const double ph = picture->height();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(FittedPictureRect(pw, ph, gw, gh), *picture, QRectF(0, 0, pw, ph));
}
