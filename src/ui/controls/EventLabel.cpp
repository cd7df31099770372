/*
 * Passes QLabel's press, release, enter and leave on to the label's Event_ handlers, with
 * positions as whole pixels.
 */
#include "ui/controls/EventLabel.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPalette>

EventLabel::EventLabel(QWidget* parent) : QLabel(parent) {}

Color EventLabel::TextColor() const {
    return Color::fromQColor(palette().color(QPalette::WindowText));
}

void EventLabel::setTextColor(Color color) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color.toQColor());
    setPalette(colours);
}

void EventLabel::mousePressEvent(QMouseEvent* event) {
    // The flag is cleared on every press, so a right-button press also drops an earlier claim.
    pressClaimed_ = false;
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        pressClaimed_ = Event_MouseDown(at.x(), at.y());
    }
    if (pressClaimed_) {
        // Accepting the press keeps the release with this label; an ignored press goes on to the
        // parent.
        event->accept();
    } else {
        event->ignore();
    }
}

void EventLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release is handled only after a claimed left press. The flag is cleared before the handler
    // runs.
    if (!pressClaimed_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressClaimed_ = false;
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}

void EventLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    Event_MouseEnter();
}

void EventLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    Event_MouseExit();
}
