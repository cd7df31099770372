/*
 * Builds fonts and control looks from the application font and a widget's palette: a reduced and a
 * bold system font, a drawn help badge for flat buttons, and a label text colour.
 */
#include "ui/main/ControlStyle.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace ControlStyle {

namespace {

// A round "?" badge drawn here, so that the button looks alike on every desktop theme.
QIcon helpIcon(const QPalette& palette) {
    constexpr int kSide = 18;
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(palette.color(QPalette::Mid), 1));
    g.setBrush(palette.color(QPalette::Button));
    // The 0.5 inset puts the 1-pixel pen on pixel centres, so the circle is not cut at the
    // pixmap's edges.
    g.drawEllipse(QRectF(0.5, 0.5, kSide - 1, kSide - 1));
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(12);
    g.setFont(font);
    g.setPen(palette.color(QPalette::ButtonText));
    g.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(picture);
}

}  // namespace

QFont SmallSystemFont() {
    QFont font = QApplication::font();
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead: 13 pt
    // becomes 11 pt, 15 px becomes 165 / 13 = 12 px, and the max keeps at least 1 px.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 11.0 / 13.0);
    } else {
        font.setPixelSize(std::max(1, font.pixelSize() * 11 / 13));
    }
    return font;
}

QFont BoldSystemFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

void MakeHelpButton(QPushButton& button) {
    button.setText(QString());
    // The badge takes the button's palette at this call, so a later palette change does not redraw
    // it.
    button.setIcon(helpIcon(button.palette()));
    button.setFlat(true);
}

void SetTextColor(QLabel& label, Color color) {
    QPalette palette = label.palette();
    // WindowText is the role a QLabel draws its text in.
    palette.setColor(QPalette::WindowText, color.toQColor());
    label.setPalette(palette);
}

}  // namespace ControlStyle
