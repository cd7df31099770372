/*
 * Exercises a pop-up message window: its height bands, its default layout, and what ShowToast does
 * with the message, title, display time and parent, plus the hide action and a missing icon. The
 * fixture keeps a guarded pointer to each window it makes; tear-down closes the survivors and runs
 * pending deletions before the services fixture is torn down.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <string>

#include "support/TestEnvironment.h"
#include "ui/help/PaintCanvas.h"
#include "ui/help/ProgramPictures.h"
#include "ui/help/winToast.h"

namespace {

class ToastTest : public ServicesTest {
  protected:
    // With a null receiver sendPostedEvents runs every queued deleteLater; the tests spin no event
    // loop that would, and this has to happen before the services fixture is torn down.
    void TearDown() override {
        for (QPointer<winToast>& toast : toasts_) {
            if (toast) {
                toast->close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ServicesTest::TearDown();
    }
    // The raw pointer is good only until the window is released; the guarded copy kept here turns
    // null at that point instead of dangling.
    winToast* newToast() {
        auto* toast = new winToast();
        toasts_.emplace_back(toast);
        return toast;
    }

  private:
    std::vector<QPointer<winToast>> toasts_;
};

// Each band is 100 characters wide and adds 60: 250 characters falls in the third band, 100 + 2 ×
// 60 = 220; from 500 up the height stays at 400.
TEST(ToastHeight, BandsOfTheMessageLength) {
    struct Case {
        int64_t characters;
        int height;
    };
    const Case cases[] = {{0, 100},   {99, 100},  {100, 160}, {199, 160}, {200, 220}, {299, 220},
                          {300, 280}, {399, 280}, {400, 340}, {499, 340}, {500, 400}, {600, 400}};
    for (const Case& c : cases) {
        EXPECT_EQ(winToast::HeightForMessage(c.characters, 100), c.height) << c.characters;
    }
}

TEST_F(ToastTest, LayoutOfTheWindow) {
    winToast* toast = newToast();
    EXPECT_EQ(toast->windowTitle(), "Toast Win!");
    EXPECT_EQ(toast->size(), QSize(360, 100));
    EXPECT_EQ(toast->labMessage()->text(), "Untitled");
    EXPECT_EQ(toast->labMessage()->geometry(), QRect(67, 20, 273, 62));
    EXPECT_EQ(toast->cnvIcon()->geometry(), QRect(7, 7, 48, 48));
    EXPECT_FALSE(toast->HideTimer()->isActive());
    EXPECT_NE(toast->iconPic, nullptr);
}

// The spaced row shows the length is taken after trimming: its 100 raw characters would give 160,
// not 100. Text from 100 characters on is not centred, and 700 characters are cut to 600.
TEST_F(ToastTest, MessageLengthSetsHeightAndAlignment) {
    struct Case {
        std::string message;
        int height;
        bool centred;
        int shownLength;
    };
    const Case cases[] = {
        {"", 100, true, 0},
        {"   ", 100, true, 0},
        {std::string(99, 'x'), 100, true, 99},
        {" " + std::string(98, 'x') + " ", 100, true, 98},
        {std::string(100, 'x'), 160, false, 100},
        {std::string(300, 'x'), 280, false, 300},
        {std::string(600, 'x'), 400, false, 600},
        {std::string(700, 'x'), 400, false, 600},
    };
    for (const Case& c : cases) {
        winToast* toast = newToast();
        toast->ShowToast(c.message, "T", 7, nullptr);
        EXPECT_EQ(toast->height(), c.height) << c.message.size();
        EXPECT_EQ(toast->labMessage()->alignment() == Qt::AlignCenter, c.centred)
            << c.message.size();
        EXPECT_EQ(toast->labMessage()->text().size(), c.shownLength);
        // The label keeps 20 above and 18 below.
        EXPECT_EQ(toast->labMessage()->geometry(), QRect(67, 20, 273, c.height - 38));
        EXPECT_TRUE(toast->isVisible());
    }
}

TEST_F(ToastTest, TitleBarFollowsTheTitle) {
    struct Case {
        std::string title;
        bool titleBar;
        const char* shown;
    };
    const Case cases[] = {
        {"", false, "Toast Win!"},
        {"   ", false, "Toast Win!"},
        {"  Word  ", true, "Word"},
        {"Be Patient", true, "Be Patient"},
    };
    for (const Case& c : cases) {
        winToast* toast = newToast();
        toast->ShowToast("Message", c.title, 7, nullptr);
        EXPECT_EQ(toast->hasTitleBar(), c.titleBar) << c.title;
        EXPECT_EQ(toast->windowTitle(), c.shown) << c.title;
    }
}

TEST_F(ToastTest, DisplayTimeIsHeldBetweenTwoAndSixtySeconds) {
    struct Case {
        double seconds;
        double held;
        int period;
    };
    const Case cases[] = {{0, 2, 2000}, {-4, 2, 2000},   {1.9, 2, 2000},  {2.5, 2.5, 2500},
                          {7, 7, 7000}, {60, 60, 60000}, {61, 60, 60000}, {1e12, 60, 60000}};
    for (const Case& c : cases) {
        winToast* toast = newToast();
        toast->ShowToast("Message", "T", c.seconds, nullptr);
        EXPECT_EQ(toast->timeoutSeconds, c.held) << c.seconds;
        EXPECT_EQ(toast->HideTimer()->interval(), c.period) << c.seconds;
        EXPECT_TRUE(toast->HideTimer()->isActive());
        EXPECT_TRUE(toast->HideTimer()->isSingleShot());
    }
}

// Centred on the parent with halves rounded down: x = 100 + (800 − 360) / 2 = 320, and width 801
// gives 220.5, still 320. A smaller parent gives negative halves, 500 + (200 − 360) / 2 = 420.
// Without a parent x is centred, 270, but y is 400, below the centred 300.
TEST_F(ToastTest, PlacedOverItsParentOrLowOnTheMainDisplay) {
    QWidget parent;
    parent.setGeometry(100, 50, 800, 600);
    winToast* over = newToast();
    over->ShowToast("This may take several minutes to compute.", "Be Patient", 7, &parent);
    EXPECT_EQ(over->geometry(), QRect(320, 300, 360, 100));

    parent.setGeometry(100, 50, 801, 600);
    winToast* odd = newToast();
    odd->ShowToast("short", "T", 7, &parent);
    EXPECT_EQ(odd->geometry().x(), 320);

    // A parent smaller than the toast: it sticks out evenly on both sides.
    parent.setGeometry(500, 400, 200, 50);
    winToast* wider = newToast();
    wider->ShowToast(std::string(150, 'x'), "T", 7, &parent);
    EXPECT_EQ(wider->geometry(), QRect(420, 345, 360, 160));

    svc().screen = {0, 0, 900, 700};
    winToast* alone = newToast();
    alone->ShowToast("short", "T", 7, nullptr);
    EXPECT_EQ(alone->geometry(), QRect(270, 400, 360, 100));
}

// The action is called directly; the guarded pointer is null once pending deletions run, so the
// window is released, not only hidden.
TEST_F(ToastTest, HideTimerClosesAndReleasesTheWindow) {
    QPointer<winToast> toast = newToast();
    toast->ShowToast("Message", "", 2, nullptr);
    EXPECT_TRUE(toast->isVisible());
    toast->HideTimer_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(toast.isNull());
}

// The loader is swapped before the window is built, which is when iconPic is filled; grab() runs
// the canvas paint code with the null picture.
TEST_F(ToastTest, MissingIconLeavesTheCanvasBlank) {
    ProgramPictures::SetResourceLoader([](std::string_view) { return QImage(); });
    winToast* toast = newToast();
    EXPECT_EQ(toast->iconPic, nullptr);
    toast->ShowToast("Message", "T", 7, nullptr);
    toast->cnvIcon()->grab();
    EXPECT_TRUE(svc().errorReports.empty());
    ProgramPictures::SetResourceLoader({});
}

}  // namespace
