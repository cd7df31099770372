/*
 * A widget that hands painting and mouse presses to callbacks its window sets.
 */
#include "ui/help/PaintCanvas.h"

#include <QMouseEvent>
#include <QPainter>

PaintCanvas::PaintCanvas(QWidget* parent) : QWidget(parent) {}

void PaintCanvas::paintEvent(QPaintEvent*) {
    if (onPaint) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        onPaint(painter);
    }
}

void PaintCanvas::mousePressEvent(QMouseEvent* event) {
    // With no handler, or a handler that returns false, the press is ignored and goes on to the
    // parent widget.
    pressClaimed_ = onMouseDown && onMouseDown();
    event->setAccepted(pressClaimed_);
}

void PaintCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (pressClaimed_ && onMouseUp) {
        // The flag is cleared before the handler runs, so each claimed press produces only one
        // onMouseUp.
        pressClaimed_ = false;
        onMouseUp();
    }
}
