// The "Be Patient" notice of the work between the open dialog and the main window or a refusal:
// when it shows, what it lets run while it is shown, that it is gone before anything else of the
// program shows, and what a pulse costs while no work is watched.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "MainWindowFixture.h"
#include "platform/core/WorkNotice.h"
#include "ui/help/winWorkNotice.h"
#include "ui/startup/WorkNoticeWindow.h"

namespace {

using Clock = WorkNoticeWindow::Clock;
using namespace std::chrono_literals;

// Every test's clock: it moves only when a test moves it, or by a step at every reading.
struct FakeClock {
    static inline Clock::time_point time{1h};
    static inline Clock::duration step{};
    static inline int64_t readings = 0;

    static Clock::time_point now() {
        ++readings;
        time += step;
        return time;
    }
};

int noticesOnScreen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
        return dynamic_cast<winWorkNotice*>(w) != nullptr && w->isVisible();
    }));
}

class WorkNoticeTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        WorkNoticeWindow::Install();
        FakeClock::step = {};
        FakeClock::readings = 0;
        WorkNoticeWindow::now = &FakeClock::now;
    }
    void TearDown() override {
        resetProgramState();
        ServicesTest::TearDown();
    }

    // Work begun, run for the given time, then one pulse.
    static void workFor(Clock::duration worked) {
        WorkNotice::Begin();
        FakeClock::time += worked;
        WorkNotice::Pulse();
    }
};

TEST_F(WorkNoticeTest, ShowsOnlyWhenTheWorkHasRunForTheDelayAndLeavesNothingWhenItEnds) {
    struct Case {
        const char* what;
        Clock::duration worked;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"no time", 0ns, false},
        {"a hair short of the delay", WorkNoticeWindow::kDelay - 1ns, false},
        {"the delay", WorkNoticeWindow::kDelay, true},
        {"seconds", 3s, true},
    };
    for (const Case& c : cases) {
        workFor(c.worked);
        QWidget* notice = WorkNoticeWindow::Shown();
        ASSERT_EQ(notice != nullptr, c.shown) << c.what;
        if (notice != nullptr) {
            EXPECT_TRUE(notice->isVisible()) << c.what;
            EXPECT_TRUE(notice->windowHandle()->isExposed()) << c.what << ": painted, not waiting";
            EXPECT_EQ(notice->windowTitle().toStdString(), "Be Patient");
            EXPECT_EQ(notice->findChild<QLabel*>("labMessage")->text().toStdString(),
                      "Checking and opening the design.");
            EXPECT_FALSE(notice->isModal());
            ASSERT_NE(QApplication::overrideCursor(), nullptr) << c.what;
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << c.what;
        }
        WorkNotice::End();
        EXPECT_EQ(WorkNoticeWindow::Shown(), nullptr) << c.what;
        EXPECT_EQ(noticesOnScreen(), 0) << c.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
    }
}

TEST_F(WorkNoticeTest, AWindowManagersCloseRequestLeavesItOnScreenTillTheWorkEnds) {
    workFor(1s);
    ASSERT_NE(WorkNoticeWindow::Shown(), nullptr);
    EXPECT_FALSE(WorkNoticeWindow::Shown()->close());
    EXPECT_TRUE(WorkNoticeWindow::Shown()->isVisible());
}

// While it is shown, a pulse lets the display's requests through at the repaint period and no
// more often, and never a timer: the timers belong to windows the work is still making.
TEST_F(WorkNoticeTest, APulseLetsPostedRequestsThroughAtTheRepaintPeriodButNoTimer) {
    workFor(1s);
    ASSERT_NE(WorkNoticeWindow::Shown(), nullptr);
    bool timerFired = false;
    QTimer::singleShot(1ms, [&] { timerFired = true; });
    std::this_thread::sleep_for(5ms);  // the timer is due
    int delivered = 0;
    QObject receiver;
    const auto post = [&] {
        QMetaObject::invokeMethod(
            &receiver, [&] { ++delivered; }, Qt::QueuedConnection);
    };

    post();
    FakeClock::time += WorkNoticeWindow::kRepaintPeriod - 1ns;
    WorkNotice::Pulse();
    EXPECT_EQ(delivered, 0) << "before the repaint period";
    FakeClock::time += 1ns;
    WorkNotice::Pulse();
    EXPECT_EQ(delivered, 1) << "at the repaint period";
    post();
    WorkNotice::Pulse();
    EXPECT_EQ(delivered, 1) << "right after a repaint";
    EXPECT_FALSE(timerFired);
    WorkNotice::End();
}

TEST_F(WorkNoticeTest, APulseWhileNoWorkIsWatchedReadsNoClockAndCostsNextToNothing) {
    // A pulse runs at every station the work builds, up to some 20000 of them on a 20 m hull, a
    // few times over; at this cost they add a few milliseconds at most. Pulses measure some
    // nanoseconds each: the bound leaves room for a loaded machine.
    constexpr auto kMostPerPulse = 100ns;
    constexpr int kPulses = 1'000'000;
    constexpr int kRounds = 5;

    workFor(1s);
    WorkNotice::End();  // the work that ends disarms: no pulse after it counts
    FakeClock::readings = 0;
    Clock::duration fastest = Clock::duration::max();
    for (int round = 0; round < kRounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kPulses; ++i) {
            WorkNotice::Pulse();
        }
        fastest = std::min(fastest, Clock::now() - start);
    }
    EXPECT_EQ(FakeClock::readings, 0);
    EXPECT_EQ(WorkNoticeWindow::Shown(), nullptr);
    EXPECT_LT(fastest / kPulses, kMostPerPulse);
}

// --- Through the program's opening ---------------------------------------------------------

// What shows and closes, in order, as the program opens.
class ScreenLog : public QObject {
  public:
    std::vector<std::string> events;

    explicit ScreenLog(TestServices& services) : services_(services), close_(WorkNotice::ender) {
        qApp->installEventFilter(this);
        services.onMessage = [this](const std::string&) { add("message"); };
        WorkNotice::ender = [this] {
            if (WorkNoticeWindow::Shown() != nullptr) {
                events.push_back("notice closes");
            }
            close_();
        };
    }
    ~ScreenLog() override {
        qApp->removeEventFilter(this);
        services_.onMessage = nullptr;
        WorkNotice::ender = close_;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (dynamic_cast<winWorkNotice*>(watched) != nullptr) {
                events.push_back("notice shows");
            } else if (dynamic_cast<winMain*>(watched) != nullptr) {
                add("main window shows");
            }
        }
        return false;
    }

  private:
    // What shows while a notice is still on screen says so.
    void add(const std::string& what) {
        events.push_back(what + (noticesOnScreen() > 0 ? " over the notice" : ""));
    }

    TestServices& services_;
    WorkNotice::Marker close_;
};

TEST_F(WorkNoticeTest, ClosesBeforeTheRefusalAndTheMainWindowAndShowsAgainForTheNextDesign) {
    struct Case {
        const char* what;
        Clock::duration step;  // how far the clock moves at each reading
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"quick work", 0ns, {"message", "main window shows"}},
        {"long work",
         1s,
         {"notice shows", "notice closes", "message", "notice shows", "notice closes",
          "main window shows"}},
    };
    for (const Case& c : cases) {
        resetProgramState();
        WorkNoticeWindow::Install();
        WorkNoticeWindow::now = &FakeClock::now;
        FakeClock::step = c.step;
        // A fold the check finds after it has solved the underwater sections, then the sample.
        const std::string refused =
            writeChangedSample(home(), "\"SeamHtBow\": 330", "\"SeamHtBow\": 600", "Fold");
        ASSERT_FALSE(refused.empty());
        svc().openAnswers = {refused, sampleDesignPath()};
        svc().messages.clear();
        AppOpening::EarlyStartup();
        ScreenLog log(svc());

        ASSERT_EQ(AppOpening::Event_Opening(), AppOpening::Outcome::Opened) << c.what;
        ASSERT_EQ(svc().messages.size(), 1u) << c.what;
        EXPECT_EQ(log.events, c.events) << c.what;
        EXPECT_EQ(WorkNoticeWindow::Shown(), nullptr) << c.what;
        EXPECT_EQ(noticesOnScreen(), 0) << c.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
    }
}

}  // namespace
