#pragma once

#include <cstdint>

#include "ui/controls/EventLabel.h"

// A small label that opens help topic ID when clicked, leaving the lookup to the help module.
// No hover colours and no modifier rule.
class labInfo : public EventLabel {
    Q_OBJECT
  public:
    explicit labInfo(QWidget* parent = nullptr);

    int64_t ID = 0;

  protected:
    bool Event_MouseDown(int64_t x, int64_t y) override;
    // Opens the topic wherever the button is released.
    void Event_MouseUp(int64_t x, int64_t y) override;
};
