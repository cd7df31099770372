#pragma once

#include <QSlider>
#include <cstdint>
#include <functional>

// A slider that reports to its owner only the changes the user makes (dragging, clicking the
// groove, the mouse wheel or the keyboard), never a value that code assigns, such as the starting
// value the owner sets while the window opens.
class SliderNoChange : public QSlider {
    Q_OBJECT
  public:
    explicit SliderNoChange(QWidget* parent = nullptr);

    // True while the pointer is over the slider; the owner may read and assign it. It no
    // longer decides what is reported: a keyboard change counts wherever the pointer is, and
    // a change made by code never counts.
    bool respondToChange = false;
    // Part of the control's settings; nothing reads it.
    int64_t value2Real = 0;

    std::function<void(SliderNoChange&)> Instance_ValueChanged;
    std::function<void(SliderNoChange&)> Instance_Opening;

    // The control's opening: the window calls it once, after all its controls exist.
    void Event_Opening();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void Event_MouseEnter();
    void Event_MouseExit();
    void Event_ValueChanged();
    void noteUserAction();

    // Set when a user action is about to change the value, taken by the change it brings.
    bool userChangePending_ = false;
};
