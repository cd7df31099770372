/*
 * Converts between the toolkit's transparency and Qt's opacity by 255 − alpha in either direction,
 * and writes the text form from toHex.
 */
#include "platform/core/Color.h"

#include <QColor>
#include <cstdio>

QColor Color::toQColor() const { return QColor(red, green, blue, 255 - alpha); }

Color Color::fromQColor(const QColor& c) {
    return Color(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()), uint8_t(255 - c.alpha()));
}

std::string Color::toText() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "&h%08X", static_cast<unsigned>(toHex()));
    return buf;
}
