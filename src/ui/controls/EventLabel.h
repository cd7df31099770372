#pragma once

#include <QLabel>
#include <cstdint>

#include "platform/core/Color.h"

// A label with the mouse events of the design toolkit's label: mouse-down, which claims the
// press by returning true, so that the matching mouse-up comes to this label wherever the button
// is released; mouse-enter and mouse-exit; and a text colour set at run time. Positions are in
// the label's own pixels. The control classes override the events they handle.
class EventLabel : public QLabel {
    Q_OBJECT
  public:
    explicit EventLabel(QWidget* parent = nullptr);

    Color TextColor() const;
    void setTextColor(Color color);

  protected:
    virtual bool Event_MouseDown(int64_t x, int64_t y) { return false; }
    virtual void Event_MouseUp(int64_t x, int64_t y) {}
    virtual void Event_MouseEnter() {}
    virtual void Event_MouseExit() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    bool pressClaimed_ = false;
};
