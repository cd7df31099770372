#include "ui/main/ControlStyle.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace ControlStyle {

QFont SmallSystemFont() {
    QFont font = QApplication::font();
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
    button.setIcon(button.style()->standardIcon(QStyle::SP_DialogHelpButton));
    button.setFlat(true);
}

void SetTextColor(QLabel& label, Color color) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color.toQColor());
    label.setPalette(palette);
}

}  // namespace ControlStyle
