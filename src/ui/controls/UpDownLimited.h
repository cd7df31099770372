#pragma once

#include <cstdint>
#include <functional>

#include "ui/controls/UpDownArrows.h"

// Up/down arrows that keep a whole number, udValue, and move it at each click by a plain step,
// a Shift step or an Option step (Shift wins when both are held), held within the limits.
// The limits bind the clicks only: a value assigned directly or outside the limits is kept,
// and clicks only move it towards them. Every click raises PreClick before the value is read
// and Click after the new value is stored, also when it did not change.
class UpDownLimited : public UpDownArrows {
    Q_OBJECT
  public:
    explicit UpDownLimited(QWidget* parent = nullptr);

    // Stores the lower limit, the upper limit, then the value, unchecked.
    void InitialValueAndLimits(int64_t value, int64_t lower, int64_t upper);
    // The plain step, the Option step, then the Shift step (note the order).
    void JumpValues(int64_t plain, int64_t option, int64_t shift);

    // The current value; the owner may assign it (no limit applied, no event raised).
    int64_t udValue = 0;

    std::function<void(UpDownLimited&)> Click;
    std::function<void(UpDownLimited&)> PreClick;

  protected:
    void Event_UpPressed() override;
    void Event_DownPressed() override;

  private:
    int64_t step() const;
    void raise(const std::function<void(UpDownLimited&)>& event);

    int64_t maxAllow = 0;
    int64_t minAllow = 0;
    int64_t jump = 0;
    int64_t jumpShift = 0;
    int64_t jumpOption = 0;
};
