#pragma once

#include <chrono>

class QWidget;

// The "Be Patient" notice (winWorkNotice) of the work that runs while no window of the program is
// on screen: from the moment the open dialog returns a design until the refusal's message or the
// main window shows. It rides on the work's pulses (WorkNotice): once the work has run for kDelay,
// the next pulse shows the notice with a wait cursor, and later pulses keep it painted; work that
// ends sooner shows nothing. Between pulses nothing else of the program runs, so a pulse handles
// only what the display asks (showing, painting), never the user's keys or clicks, nor timers.
namespace WorkNoticeWindow {

using Clock = std::chrono::steady_clock;

// Ordinary designs are checked and open within this, so that their opening shows no notice that
// flashes up and goes; the rest of half a second leaves room for the notice to reach the screen.
inline constexpr Clock::duration kDelay = std::chrono::milliseconds(250);
// How often a shown notice is painted again (another window may have covered it meanwhile).
inline constexpr Clock::duration kRepaintPeriod = std::chrono::milliseconds(100);

// The clock the work is timed on; tests replace it.
extern Clock::time_point (*now)();

// Lets WorkNotice's beginning, pulses and end drive the notice. The program calls it once at
// start-up; tests that look at the notice call it themselves, the others show none.
void Install();

// The notice while it is shown, or nothing.
QWidget* Shown();

}  // namespace WorkNoticeWindow
