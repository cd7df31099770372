/*
 * Provides the drawing helpers shared by all shapes. colorAtOpacity applies a percent opacity to a
 * colour, drawable checks that the placement is finite, and LocalFrame moves the painter into the
 * shape's frame and restores it afterwards. borderPen and fillBrush give NoPen or NoBrush when
 * nothing would be visible, so invisible parts are skipped.
 */
#include "platform/core/shapes/Object2D.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

QColor colorAtOpacity(const Color& color, double opacity) {
    QColor c = color.toQColor();
    // A NaN or infinite opacity counts as 0. For example, alpha 255 at 50 percent gives
    // lround(127.5), which is 128.
    double share = std::isfinite(opacity) ? std::clamp(opacity, 0.0, 100.0) / 100.0 : 0.0;
    c.setAlpha(static_cast<int>(std::lround(c.alpha() * share)));
    return c;
}

bool Object2D::drawable() const {
    return std::isfinite(X) && std::isfinite(Y) && std::isfinite(Rotation) && std::isfinite(Scale);
}

Object2D::LocalFrame::LocalFrame(QPainter& painter, const Object2D& shape) : painter_(painter) {
    painter_.save();
    // The painter is translated first and then rotated and scaled, so rotation and scale act about
    // (X, Y).
    painter_.translate(shape.X, shape.Y);
    if (shape.Rotation != 0) {
        // Radians are turned into degrees. With Y pointing down, a positive angle turns clockwise
        // on screen.
        painter_.rotate(shape.Rotation * 180.0 / std::numbers::pi);
    }
    if (shape.Scale != 1) {
        painter_.scale(shape.Scale, shape.Scale);
    }
}

Object2D::LocalFrame::~LocalFrame() {
    painter_.restore();
}

QPen Object2D::borderPen(Qt::PenCapStyle cap, Qt::PenJoinStyle join) const {
    QColor c = colorAtOpacity(BorderColor, BorderOpacity);
    // !(BorderWidth > 0) rejects zero, negative values and NaN alike.
    if (!(BorderWidth > 0) || !std::isfinite(BorderWidth) || c.alpha() == 0) {
        return QPen(Qt::NoPen);
    }
    return QPen(QBrush(c), BorderWidth, Qt::SolidLine, cap, join);
}

QBrush Object2D::fillBrush() const {
    QColor c = colorAtOpacity(FillColor, FillOpacity);
    if (c.alpha() == 0) {
        return QBrush(Qt::NoBrush);
    }
    return QBrush(c);
}
