#include "ui/controls/SliderNoChange.h"

#include "platform/core/ErrorHandling.h"

namespace {
constexpr std::string_view kClass = "SliderNoChange";
}  // namespace

SliderNoChange::SliderNoChange(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // Every change by the user (drag, groove click, wheel, keys) is an action of the slider,
    // announced before the value moves; a change by code (setValue) is not.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int) { noteUserAction(); });
    connect(this, &QAbstractSlider::valueChanged, this, [this](int) { Event_ValueChanged(); });
}

void SliderNoChange::noteUserAction() {
    // When the announced position equals the value, no change follows to take the mark.
    userChangePending_ = sliderPosition() != value();
}

void SliderNoChange::Event_Opening() {
    guarded(where::controlClassEvent(where::kCustomControlName, kClass, "Opening"), [&] {
        respondToChange = false;
        if (Instance_Opening) {
            Instance_Opening(*this);
        }
    });
}

void SliderNoChange::enterEvent(QEnterEvent* event) {
    QSlider::enterEvent(event);
    Event_MouseEnter();
}

void SliderNoChange::leaveEvent(QEvent* event) {
    QSlider::leaveEvent(event);
    Event_MouseExit();
}

void SliderNoChange::Event_MouseEnter() {
    guarded(where::controlClassEvent(where::kCustomControlName, kClass, "MouseEnter"),
            [&] { respondToChange = true; });
}

void SliderNoChange::Event_MouseExit() {
    guarded(where::controlClassEvent(where::kCustomControlName, kClass, "MouseExit"),
            [&] { respondToChange = false; });
}

void SliderNoChange::Event_ValueChanged() {
    guarded(where::controlClassEvent(where::kCustomControlName, kClass, "ValueChanged"), [&] {
        const bool byUser = userChangePending_;
        userChangePending_ = false;
        if (byUser && Instance_ValueChanged) {
            Instance_ValueChanged(*this);
        }
    });
}
