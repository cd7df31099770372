#include "ui/startup/WorkNoticeWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QWindow>
#include <thread>

#include "platform/core/ModuleState.h"
#include "platform/core/WorkNotice.h"
#include "ui/help/winWorkNotice.h"

namespace WorkNoticeWindow {

Clock::time_point (*now)() = &Clock::now;

namespace {

// What a pulse lets run: the display's requests to show and paint the notice. The user's input
// waits for the windows that follow (the work cannot take it), and timers wait as well, since the
// program's half-made windows own them.
constexpr QEventLoop::ProcessEventsFlags kDisplayOnly =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;

// A display that has not shown the notice after this many short waits gets it painted on a later
// pulse instead: the work goes on.
constexpr int kExposureWaits = 100;
constexpr std::chrono::milliseconds kExposureWait(1);

struct Notice {
    bool armed = false;
    Clock::time_point armedAt;
    Clock::time_point paintedAt;
    // Deleted when the work ends, never left to the end of the program, when the application
    // object that its destruction needs is gone.
    winWorkNotice* window = nullptr;
};
Notice notice;

void close() {
    notice.armed = false;
    if (notice.window != nullptr) {
        delete notice.window;
        notice.window = nullptr;
        QApplication::restoreOverrideCursor();
    }
}

void arm() {
    close();
    notice.armed = true;
    notice.armedAt = now();
}

// Shown and painted before the work goes on: a notice still waiting for its first paint would be
// no more than an empty frame.
void show() {
    notice.window = new winWorkNotice();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    notice.window->show();
    for (int wait = 0; wait < kExposureWaits; ++wait) {
        QCoreApplication::processEvents(kDisplayOnly);
        if (notice.window->windowHandle()->isExposed()) {
            break;
        }
        std::this_thread::sleep_for(kExposureWait);
    }
    QCoreApplication::processEvents(kDisplayOnly);
}

void pulse() {
    if (!notice.armed) {
        return;
    }
    const Clock::time_point time = now();
    if (notice.window == nullptr) {
        if (time - notice.armedAt < kDelay) {
            return;
        }
        show();
    } else if (time - notice.paintedAt >= kRepaintPeriod) {
        QCoreApplication::processEvents(kDisplayOnly);
    } else {
        return;
    }
    notice.paintedAt = time;
}

void reset() {
    close();
    now = &Clock::now;
}
[[maybe_unused]] const bool registered = ModuleState::Register(&reset);

}  // namespace

void Install() {
    WorkNotice::pulser = pulse;
    WorkNotice::beginner = arm;
    WorkNotice::ender = close;
}

QWidget* Shown() {
    return notice.window;
}

}  // namespace WorkNoticeWindow
