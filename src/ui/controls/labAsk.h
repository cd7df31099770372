#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Color.h"
#include "ui/controls/EventLabel.h"

// A caption that doubles as a help link: its text takes enterColor while the pointer is over
// it and exitColor after, and a click opens help topic ID at the topic's size, looked up in the
// help dictionary here. requireModifierKey can make the click open help only with a key held.
class labAsk : public EventLabel {
    Q_OBJECT
  public:
    explicit labAsk(QWidget* parent = nullptr);

    // Help topic number.
    int64_t ID = 0;
    Color enterColor = Colors::Black;
    Color exitColor = Colors::Black;
    // Stored only; the font weight never changes.
    bool turnBold = false;
    // 0 always; 1 Shift; 2 Option; 3 Control; 4 Command; 5 Option or Shift. Other values open
    // nothing and say so.
    int64_t requireModifierKey = 0;

  protected:
    bool Event_MouseDown(int64_t x, int64_t y) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    // Opens the topic wherever the button is released.
    void Event_MouseUp(int64_t x, int64_t y) override;

  private:
    // Whether the key that requireModifierKey names is held; nothing when the value names none.
    std::optional<bool> requiredKeyHeld() const;
};
