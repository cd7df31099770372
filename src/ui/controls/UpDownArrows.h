#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

// The design toolkit's up/down arrows: two small arrow buttons, one above the other, that take
// no keyboard focus and report each click on either arrow. The window handles UpPressed and
// DownPressed; a derived class may handle them itself instead (Event_UpPressed ...).
class UpDownArrows : public QWidget {
    Q_OBJECT
  public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    // The window's handlers of the control's events (none: raised to no effect).
    std::function<void(UpDownArrows&)> Opening;
    std::function<void(UpDownArrows&)> UpPressed;
    std::function<void(UpDownArrows&)> DownPressed;

    // The control's opening: the window calls it once, after all its controls exist.
    void Event_Opening();

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

  protected:
    virtual void Event_UpPressed();
    virtual void Event_DownPressed();

    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};
