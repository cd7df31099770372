/*
 * Builds the font for a device and draws the text line by line in its local frame. Each line's
 * start comes from the horizontal alignment and the first baseline from the vertical alignment.
 * Later lines step down by the font's line spacing.
 */
#include "platform/core/shapes/TextShape.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

QFont TextShape::font(const QPaintDevice* device) const {
    QFont f = (FontName.empty() || FontName == "System")
                  ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                  : QFont(QString::fromStdString(FontName));
    if (FontSize > 0 && std::isfinite(FontSize)) {
        // Point size for which one point is one device pixel.
        const int dpi = device ? device->logicalDpiY() : 72;
        // At 96 dpi, a FontSize of 12 becomes 9 points, which the device renders 12 pixels tall. A
        // missing device or a non-positive dpi falls back to 72.
        f.setPointSizeF(FontSize * 72.0 / (dpi > 0 ? dpi : 72));
    }
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    return f;
}

namespace {
// The x of a line's start relative to the anchor.
double lineStart(int64_t alignment, double width) {
    switch (alignment) {
        case TextShape::kAlignStart:
            return 0;
        case TextShape::kAlignEnd:
            return -width;
        default:
            return -width / 2;
    }
}

// The y of the first line's baseline relative to the anchor.
double firstBaseline(int64_t alignment, const QFontMetricsF& metrics, qsizetype lineCount) {
    // The height taken by the lines after the first.
    const double below = metrics.lineSpacing() * static_cast<double>(lineCount - 1);
    switch (alignment) {
        case TextShape::kAlignTop:
            return metrics.ascent();
        case TextShape::kAlignBottom:
            // Lifts the first baseline so that the last line's descent ends at the anchor.
            return -(metrics.descent() + below);
        default:
            return 0;
    }
}
}  // namespace

void TextShape::paint(QPainter& painter) const {
    const QColor colour = colorAtOpacity(FillColor, FillOpacity);
    // Empty text or a fully transparent colour draws nothing, so the frame and font work is
    // skipped.
    if (!drawable() || Text.empty() || colour.alpha() == 0) {
        return;
    }
    LocalFrame frame(painter, *this);
    const QFont f = font(painter.device());
    const QFontMetricsF metrics(f, painter.device());
    // Static, so the pattern is compiled once. CR LF is tried first, so it makes one break, not
    // two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = QString::fromStdString(Text).split(lineEnd);

    painter.setFont(f);
    painter.setPen(colour);
    double baseline = firstBaseline(VerticalAlignment, metrics, lines.size());
    for (const QString& line : lines) {
        painter.drawText(
            QPointF(lineStart(HorizontalAlignment, metrics.horizontalAdvance(line)), baseline),
            line);
        baseline += metrics.lineSpacing();
    }
}
