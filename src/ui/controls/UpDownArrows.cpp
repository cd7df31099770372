/*
 * Two child arrow buttons share the widget's area. Each click is passed to the matching
 * std::function when one is set.
 */
#include "ui/controls/UpDownArrows.h"

#include <QResizeEvent>
#include <QToolButton>

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
    // The button is parented to the widget, so Qt deletes it with the widget.
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent),
      up_(arrowButton(Qt::UpArrow, this)),
      down_(arrowButton(Qt::DownArrow, this)) {
    setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { Event_UpPressed(); });
    connect(down_, &QToolButton::clicked, this, [this] { Event_DownPressed(); });
}

void UpDownArrows::Event_Opening() {
    if (Opening) {
        Opening(*this);
    }
}

void UpDownArrows::Event_UpPressed() {
    if (UpPressed) {
        UpPressed(*this);
    }
}

void UpDownArrows::Event_DownPressed() {
    if (DownPressed) {
        DownPressed(*this);
    }
}

void UpDownArrows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // With an odd height the lower arrow gets the extra pixel. Height 21 makes the up arrow 10
    // high and the down arrow 11, starting at y 10.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}
