/*
 * Exercises winTimed, the self-closing message window. Its constructor reads the delay, drawing
 * style and text-area message from App globals, starts a single-shot close timer and a repeating
 * tick timer, and each tick grows an arc on the disk canvas. Releasing the mouse on the disk
 * lengthens the delay and restarts the countdown; Done or the close timer closes the window and
 * stops both timers. The fixture sets the globals before each test and restores them, with the
 * picture loader, afterwards. Later tests check sizing for long text, how UI_Help::ShowTimed
 * chooses the label or the text area, picture fitting and icon caching.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <cmath>
#include <string>

#include "app/App.h"
#include "support/TestEnvironment.h"
#include "ui/help/PaintCanvas.h"
#include "ui/help/PictureFit.h"
#include "ui/help/ProgramPictures.h"
#include "ui/help/UI_Help.h"
#include "ui/help/winTimed.h"

namespace {

// The start angle and the growth of the arc on every tick, as the constructor and tick tests
// expect.
constexpr double kStep = 0.0490875;

class TimedTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The delay in seconds that each winTimed reads when it is built, so each window must be
        // built after this is set.
        App::iGlobalInteger = 7;
        App::fGlobalBoolean = false;
        App::sGlobalMessage.clear();
    }
    void TearDown() override {
        App::iGlobalInteger = 0;
        App::fGlobalBoolean = false;
        App::sGlobalMessage.clear();
        ProgramPictures::SetResourceLoader({});
        ServicesTest::TearDown();
    }
};

std::string words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += i ? " abcd" : "abcd";
    }
    return text;
}

TEST_F(TimedTest, CloseDelayGivesBothTimerPeriods) {
    struct Case {
        int64_t seconds;
        int closePeriod;
        int tickPeriod;
    };
    // Tick period is the close period divided by 128 and truncated: 7000 / 128 = 54.7 gives 54,
    // and 3600000 / 128 gives 28125 exactly.
    const Case cases[] = {
        {7, 7000, 54},
        {5, 5000, 39},
        {10, 10000, 78},
        {1, 1000, 7},
        {60, 60000, 468},
        // A delay of zero or less would tick without pause: it is held at one second.
        {0, 1000, 7},
        {-3, 1000, 7},
        // So large a delay would overflow the timer: it is held at one hour.
        {1'000'000'000'000LL, 3'600'000, 28125},
    };
    for (const Case& c : cases) {
        App::iGlobalInteger = c.seconds;
        winTimed window;
        EXPECT_EQ(window.howLongMillisecond, c.closePeriod) << c.seconds;
        EXPECT_EQ(window.tiAutoClose()->interval(), c.closePeriod) << c.seconds;
        EXPECT_EQ(window.tiChangeCanvas()->interval(), c.tickPeriod) << c.seconds;
        EXPECT_TRUE(window.tiAutoClose()->isActive());
        EXPECT_TRUE(window.tiAutoClose()->isSingleShot());
        EXPECT_TRUE(window.tiChangeCanvas()->isActive());
        EXPECT_FALSE(window.tiChangeCanvas()->isSingleShot());
    }
}

TEST_F(TimedTest, OpeningBuildsTheShapesInTheChosenStyle) {
    const QColor orange(0xFF, 0x93, 0x00);
    winTimed filled;
    EXPECT_FALSE(filled.edge);
    EXPECT_DOUBLE_EQ(filled.deltaCircle, kStep);
    EXPECT_DOUBLE_EQ(filled.theArc.startAngle, -1.5708);
    EXPECT_DOUBLE_EQ(filled.theArc.arcAngle, kStep);
    EXPECT_EQ(filled.theArc.width, 35);
    EXPECT_EQ(filled.theArc.height, 35);
    EXPECT_EQ(filled.theArc.fillColor, orange);
    EXPECT_EQ(filled.theArc.fillOpacity, 100);
    EXPECT_EQ(filled.theArc.borderOpacity, 0);
    EXPECT_EQ(filled.theOvalBoundary.borderWidth, 2);
    EXPECT_EQ(filled.theOvalBoundary.borderOpacity, 50);
    EXPECT_EQ(filled.theOvalBoundary.borderColor, orange);
    EXPECT_EQ(filled.theOvalBoundary.fillOpacity, 0);
    EXPECT_EQ(filled.theOvalBoundary.segments, 32);

    // Must be set before construction: the style is chosen once, when the window is built.
    App::fGlobalBoolean = true;
    winTimed outlined;
    EXPECT_TRUE(outlined.edge);
    EXPECT_EQ(outlined.theArc.fillOpacity, 0);
    EXPECT_EQ(outlined.theArc.borderColor, orange);
    EXPECT_EQ(outlined.theArc.borderWidth, 4);
    EXPECT_EQ(outlined.theArc.borderOpacity, 100);
    EXPECT_EQ(outlined.theOvalBoundary.borderWidth, 3);
    EXPECT_EQ(outlined.theOvalBoundary.borderOpacity, 25);
}

TEST_F(TimedTest, LayoutOfTheWindow) {
    winTimed window;
    EXPECT_EQ(window.windowTitle(), "Explanation");
    EXPECT_EQ(window.size(), QSize(400, 250));
    EXPECT_EQ(window.minimumSize(), QSize(200, 125));
    EXPECT_EQ(window.maximumSize(), QSize(1000, 800));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window.pbDone()->geometry(), QRect(311, 210, 69, 20));
    EXPECT_TRUE(window.pbDone()->isDefault());
    EXPECT_EQ(window.taMessage()->geometry(), QRect(90, 20, 285, 170));
    EXPECT_TRUE(window.taMessage()->isReadOnly());
    EXPECT_EQ(window.cnvDisk()->geometry(), QRect(20, 88, 48, 48));
    EXPECT_EQ(window.cnvDisk()->toolTip(),
              "You can restart the close window timer by clicking here.");
    EXPECT_EQ(window.labMessage()->geometry(), QRect(80, 40, 295, 160));
    EXPECT_EQ(window.labMessage()->text(), "labMessage text");
    EXPECT_EQ(window.cnvIcon()->geometry(), QRect(20, 20, 48, 48));
    // The text area starts with the hand-over message, which nothing writes.
    EXPECT_TRUE(window.taMessage()->toPlainText().isEmpty());
    App::sGlobalMessage = "handed over";
    winTimed second;
    EXPECT_EQ(second.taMessage()->toPlainText(), "handed over");
}

TEST_F(TimedTest, TicksGrowTheWedgeUntilItIsHeld) {
    winTimed window;
    // Each tick adds one step to a sweep that starts at one step, so after tick n it is n + 1
    // steps.
    for (int tick = 1; tick <= 124; ++tick) {
        window.tiChangeCanvas_Action();
        ASSERT_NEAR(window.theArc.arcAngle, (tick + 1) * kStep, 1e-9) << tick;
    }
    // After 125 ticks the sweep stops at 6.2732 and later ticks keep it there; the window stays
    // open.
    window.tiChangeCanvas_Action();
    EXPECT_DOUBLE_EQ(window.theArc.arcAngle, 6.2732);
    window.tiChangeCanvas_Action();
    EXPECT_DOUBLE_EQ(window.theArc.arcAngle, 6.2732);
    EXPECT_FALSE(window.isClosed());
}

TEST_F(TimedTest, ClickLengthensTheDelayAndRestartsTheCountdown) {
    winTimed window;
    for (int i = 0; i < 130; ++i) {
        window.tiChangeCanvas_Action();
    }
    // A press alone changes nothing.
    EXPECT_TRUE(window.cnvDisk_MouseDown());
    EXPECT_EQ(window.howLongMillisecond, 7000);
    EXPECT_DOUBLE_EQ(window.theArc.arcAngle, 6.2732);

    struct Step {
        double delay;
        int tick;
    };
    // Each release multiplies the delay by 1.4: 7000, 9800, 13720, 19208. The tick period follows
    // as delay / 128, truncated (76, 107, 150), and the sweep restarts at one step.
    for (Step expected : {Step{9800, 76}, Step{13720, 107}, Step{19208, 150}}) {
        window.cnvDisk_MouseUp();
        EXPECT_EQ(window.howLongMillisecond, expected.delay);
        EXPECT_EQ(window.tiAutoClose()->interval(), static_cast<int>(expected.delay));
        EXPECT_EQ(window.tiChangeCanvas()->interval(), expected.tick);
        EXPECT_TRUE(window.tiAutoClose()->isActive());
        EXPECT_DOUBLE_EQ(window.theArc.arcAngle, kStep);
        window.tiChangeCanvas_Action();
        EXPECT_NEAR(window.theArc.arcAngle, 2 * kStep, 1e-12);
    }

    // A 5 second window also goes to 7000 on its first release, 5000 * 1.4, with a tick of 54.
    App::iGlobalInteger = 5;
    winTimed five;
    five.cnvDisk_MouseUp();
    EXPECT_EQ(five.howLongMillisecond, 7000);
    EXPECT_EQ(five.tiChangeCanvas()->interval(), 54);
}

TEST_F(TimedTest, ManyClicksStayWithinTheTimersRange) {
    winTimed window;
    // 7000 * 1.4^200 would far exceed a timer's int range, so the delay is held at the one-hour
    // limit.
    for (int i = 0; i < 200; ++i) {
        window.cnvDisk_MouseUp();
    }
    EXPECT_EQ(window.howLongMillisecond, winTimed::kLongestCloseDelayMs);
    EXPECT_EQ(window.tiAutoClose()->interval(), 3'600'000);
    EXPECT_EQ(window.tiChangeCanvas()->interval(), 28125);
    EXPECT_TRUE(window.tiAutoClose()->isActive());
}

TEST_F(TimedTest, DoneSetsTheFlagAndEndsTheTimers) {
    winTimed window;
    window.show();
    window.pbDone()->click();
    EXPECT_TRUE(App::fGlobalBoolean);
    EXPECT_TRUE(window.isClosed());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.tiAutoClose()->isActive());
    EXPECT_FALSE(window.tiChangeCanvas()->isActive());
    // Done sets the flag and leaves the delay global untouched.
    EXPECT_EQ(App::iGlobalInteger, 7);
    // A tick that falls due after the close does not act.
    const double sweep = window.theArc.arcAngle;
    // Neither a late tick nor a release may change the sweep or restart the close timer once
    // closed.
    window.tiChangeCanvas_Action();
    window.cnvDisk_MouseUp();
    EXPECT_EQ(window.theArc.arcAngle, sweep);
    EXPECT_FALSE(window.tiAutoClose()->isActive());
}

TEST_F(TimedTest, CloseTimerLeavesTheFlagAsTheCallerWroteIt) {
    winTimed window;
    window.show();
    // Timed closing leaves the flag false, which lets a caller tell it from a Done press.
    window.tiAutoClose_Action();
    EXPECT_TRUE(window.isClosed());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(App::fGlobalBoolean);
    EXPECT_FALSE(window.tiChangeCanvas()->isActive());
}

TEST_F(TimedTest, WindowClosesItselfWhenItsTimeRunsOut) {
    App::iGlobalInteger = 1;
    // The clock starts before the window, whose close timer may start as soon as it exists.
    QElapsedTimer clock;
    clock.start();
    winTimed window;
    EXPECT_TRUE(window.pbDone()->isDefault());
    window.show();
    // Polls in 20 ms slices with a 5 second limit, so a window that never closes fails instead of
    // hanging.
    while (!window.isClosed() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(window.isClosed());
    // 990 rather than 1000 leaves room for timer slack.
    EXPECT_GE(clock.elapsed(), 990);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(App::fGlobalBoolean);
    // The countdown ticked in the meantime.
    EXPECT_GT(window.theArc.arcAngle, 2 * kStep);
}

TEST_F(TimedTest, DiskFillsClockwiseFromTwelve) {
    winTimed window;
    window.resize(400, 250);
    auto orangeAt = [&](int x, int y) {
        QColor c = window.cnvDisk()->grab().toImage().pixelColor(x, y);
        // Loose channel bounds around the orange (0xFF, 0x93, 0x00) used for the wedge, allowing
        // for antialiasing and opacity.
        return c.red() > 200 && c.green() > 100 && c.green() < 190 && c.blue() < 80;
    };
    // The wedge and ring are centred on (20, 20) of the canvas, 35 across.
    EXPECT_FALSE(orangeAt(28, 20));
    // The fill starts at twelve, so after 40 ticks the right point is covered and the left is not;
    // 100 more ticks reach the left.
    for (int i = 0; i < 40; ++i) {
        window.tiChangeCanvas_Action();
    }
    EXPECT_TRUE(orangeAt(28, 20));   // three o'clock: reached after a quarter turn
    EXPECT_FALSE(orangeAt(12, 20));  // nine o'clock: not yet
    for (int i = 0; i < 100; ++i) {
        window.tiChangeCanvas_Action();
    }
    EXPECT_TRUE(orangeAt(12, 20));
}

TEST_F(TimedTest, BestWidthLooksForA161To1Window) {
    struct Case {
        std::string text;
        int64_t best;
    };
    const Case cases[] = {
        {"a\nb", 265},       // best at wrap width 150, not widened
        {"a\nb\nc", 291},    // best at 150, widened
        {words(40), 456},    // best at 300
        {words(60), 515},    // best at 400
        {words(400), 1006},  // best at 800, widened
    };
    winTimed window;
    for (const Case& c : cases) {
        window.taMessage()->setPlainText(QString::fromStdString(c.text));
        EXPECT_EQ(window.BestWidth(), c.best) << c.text.substr(0, 20);
    }
}

TEST_F(TimedTest, AdjustWindowSizeSizesAndPlacesForALongMessage) {
    struct Case {
        std::string text;
        ScreenArea area;
        QRect geometry;
    };
    // Left is half the spare width, truncated: (1440 - 291) / 2 = 574. Top is a third of the spare
    // height: (900 - 164) / 3 = 245, and 25 + (875 - 319) / 3 = 210. A best width of 1006 is cut
    // to the window's maximum of 1000, giving a left of 220.
    const Case cases[] = {
        {"a\nb", {0, 0, 1440, 900}, QRect(574, 245, 291, 164)},
        {"a\nb\nc", {0, 0, 1440, 900}, QRect(560, 240, 320, 180)},
        {words(60), {0, 25, 1440, 875}, QRect(462, 210, 515, 319)},
        // The widest best width: 1006 by 624, within the window's 1000 maximum.
        {words(400), {0, 25, 1440, 875}, QRect(220, 108, 1000, 624)},
        // A low display caps the height at four fifths; the top is a third of what is left.
        {words(60), {0, 0, 1000, 300}, QRect(242, 20, 515, 240)},
    };
    for (const Case& c : cases) {
        svc().screen = c.area;
        winTimed window;
        window.taMessage()->setPlainText(QString::fromStdString(c.text));
        window.AdjustWindowSize();
        EXPECT_EQ(window.geometry(), c.geometry) << c.text.substr(0, 20);
    }
}

TEST_F(TimedTest, ShowTimedPutsShortMessagesInTheLabelAndLongOnesInTheTextArea) {
    struct Seen {
        std::string title;
        std::string label;
        std::string area;
        bool labelHidden = false;
        bool areaHidden = false;
        QSize size;
        int64_t seconds = 0;
        bool edge = false;
    };
    std::vector<Seen> seen;
    svc().onModal = [&](QWidget& w) {
        auto& window = dynamic_cast<winTimed&>(w);
        seen.push_back(
            {window.windowTitle().toStdString(), window.labMessage()->text().toStdString(),
             window.taMessage()->toPlainText().toStdString(), window.labMessage()->isHidden(),
             window.taMessage()->isHidden(), window.size(),
             static_cast<int64_t>(window.howLongMillisecond / 1000), window.edge});
    };
    // 199 characters go to the label and 200 to the text area, so these two texts sit on each side
    // of that limit.
    const std::string short199(199, 'x');
    const std::string long200 = words(40) + "a";  // 200 characters
    ASSERT_EQ(long200.size(), 200u);
    UI_Help::ShowTimed(short199, "Be Patient", false, 7);
    UI_Help::ShowTimed(long200, "Long", true, 5);
    UI_Help::ShowTimed("Dictionary ✓ keys", "Dictionary Keys", false, 5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].title, "Be Patient");
    EXPECT_EQ(seen[0].label, short199);
    EXPECT_TRUE(seen[0].areaHidden);
    EXPECT_FALSE(seen[0].labelHidden);
    EXPECT_EQ(seen[0].size, QSize(400, 250));
    EXPECT_EQ(seen[0].seconds, 7);
    EXPECT_FALSE(seen[0].edge);

    EXPECT_EQ(seen[1].area, long200);
    EXPECT_TRUE(seen[1].labelHidden);
    EXPECT_FALSE(seen[1].areaHidden);
    EXPECT_EQ(seen[1].size, QSize(456, 283));
    EXPECT_EQ(seen[1].seconds, 5);
    EXPECT_TRUE(seen[1].edge);
    // ShowTimed leaves the last delay in the global.
    EXPECT_EQ(App::iGlobalInteger, 5);

    EXPECT_EQ(seen[2].label, "Dictionary ✓ keys");
    // The count is in characters, not bytes: the mark takes three bytes in UTF-8 but counts as
    // one.
    EXPECT_EQ(UI_Help::CharacterCount("✓✓"), 2);
}

TEST(PictureFit, PictureIsCentredAndKeepsItsProportions) {
    struct Case {
        double pw, ph;
        QRectF rect;
    };
    // Scaled to fit 48 by 48 and centred: 64 by 32 scales by 0.75 to 48 by 24, and the top is (48
    // - 24) / 2 = 12; 16 by 48 keeps its size and is centred at 16.
    const Case cases[] = {
        {64, 32, QRectF(0, 12, 48, 24)},
        {32, 32, QRectF(0, 0, 48, 48)},
        {128, 128, QRectF(0, 0, 48, 48)},
        {16, 48, QRectF(16, 0, 16, 48)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittedPictureRect(c.pw, c.ph, 48, 48), c.rect);
    }
}

TEST_F(TimedTest, ProgramIconIsLoadedOnceAndRetriedWhileMissing) {
    int loads = 0;
    bool available = false;
    // Counts calls and returns a 64 by 32 image only when allowed and asked for the program icon's
    // name; otherwise it returns a null image.
    ProgramPictures::SetResourceLoader([&](std::string_view name) {
        ++loads;
        return available && name == "appIconVelmoraPrint" ? QImage(64, 32, QImage::Format_ARGB32)
                                                          : QImage();
    });
    {
        winTimed first;
        winTimed second;
        EXPECT_EQ(first.iconPic, nullptr);
        EXPECT_EQ(second.iconPic, nullptr);
        // While the picture is missing, every window calls the loader again.
        EXPECT_EQ(loads, 2);
        // No picture: the icon canvas stays blank, and nothing fails.
        first.cnvIcon()->grab();
        EXPECT_TRUE(svc().errorReports.empty());
    }
    available = true;
    winTimed third;
    winTimed fourth;
    // Once found, the picture is loaded a single time and both windows share one image.
    EXPECT_EQ(loads, 3);
    ASSERT_NE(third.iconPic, nullptr);
    EXPECT_EQ(third.iconPic.get(), fourth.iconPic.get());
    EXPECT_EQ(third.iconPic->size(), QSize(64, 32));
}

TEST_F(TimedTest, BuiltInPicturesExist) {
    ASSERT_NE(appIconVelmoraPrint(), nullptr);
    ASSERT_NE(Icon64(), nullptr);
    EXPECT_EQ(Icon64()->size(), QSize(64, 64));
    // Repeated calls return the same shared picture.
    EXPECT_EQ(appIconVelmoraPrint().get(), appIconVelmoraPrint().get());
}

}  // namespace
