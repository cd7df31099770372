/*
 * Tests UpDownLimited, an arrow pair that steps the 64-bit udValue within stored limits and picks
 * the step from the Shift and Option state held by the test services. The fixture's press sets
 * those flags, clicks one arrow button and clears them, so each click sees only the keys it was
 * given. A table test checks stepping and clamping, including values already outside the limits.
 * Other tests check the PreClick then Click order, set-ups with no steps or inverted limits,
 * extreme values, real mouse clicks, error reporting and the plain UpDownArrows base, which passes
 * its arrow events on.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "support/TestEnvironment.h"
#include "ui/controls/UpDownLimited.h"

namespace {

enum class Arrow { Up, Down };
// Bit flags: Both is Shift and Option together, and press tests each bit on its own.
enum Keys { None = 0, Shift = 1, Option = 2, Both = 3 };

class UpDownLimitedTest : public ServicesTest {
  protected:
    // The skin-thickness set-up: 10 within 0 .. 35, steps 2, Option 1, Shift 5.
    void configureAsSkin() {
        // Value 10 within 0 and 35; the step order is plain, Option, Shift, so from 10 the table
        // expects 12, 11 and 15.
        arrows.InitialValueAndLimits(10, 0, 35);
        arrows.JumpValues(2, 1, 5);
    }

    void press(Arrow arrow, int keys = None) {
        svc().shift = keys & Shift;
        svc().option = keys & Option;
        (arrow == Arrow::Up ? arrows.upArrow() : arrows.downArrow())->click();
        // Cleared so no later click or test inherits a held key.
        svc().shift = false;
        svc().option = false;
    }

    UpDownLimited arrows;
};

TEST_F(UpDownLimitedTest, ClicksStepWithinTheLimits) {
    struct Row {
        const char* what;
        int64_t from;
        Arrow arrow;
        int keys;
        int64_t to;
    };
    // Worked rules: Both gives the Shift step; 33 plus 5 would be 38 and is held at 35; from 40,
    // above the limit, up keeps 40 while down steps once to 38 without being pulled to 35; from -4
    // a Shift up gives 1 rather than 0.
    const Row rows[] = {
        {"plain up", 10, Arrow::Up, None, 12},
        {"Option up", 10, Arrow::Up, Option, 11},
        {"Shift up", 10, Arrow::Up, Shift, 15},
        {"Shift wins over Option", 10, Arrow::Up, Both, 15},
        {"up to the limit", 34, Arrow::Up, None, 35},
        {"Shift up is held at the limit", 33, Arrow::Up, Shift, 35},
        {"at the upper limit", 35, Arrow::Up, Shift, 35},
        {"plain down", 10, Arrow::Down, None, 8},
        {"Shift down", 10, Arrow::Down, Shift, 5},
        {"Option down", 10, Arrow::Down, Option, 9},
        {"down to the limit", 1, Arrow::Down, None, 0},
        {"at the lower limit", 0, Arrow::Down, Shift, 0},
        {"no snapping to the step", 11, Arrow::Up, None, 13},
        {"above the upper limit an up click keeps it", 40, Arrow::Up, None, 40},
        {"above the upper limit a down click steps once", 40, Arrow::Down, None, 38},
        {"below the lower limit a down click keeps it", -4, Arrow::Down, None, -4},
        {"below the lower limit an up click steps once", -4, Arrow::Up, Shift, 1},
    };
    configureAsSkin();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Setting udValue directly raises nothing, so each row starts from exactly its from value.
        arrows.udValue = r.from;
        press(r.arrow, r.keys);
        EXPECT_EQ(arrows.udValue, r.to);
    }
}

TEST_F(UpDownLimitedTest, EveryClickRaisesPreClickThenClickEvenAtALimit) {
    configureAsSkin();
    std::vector<std::string> events;
    arrows.PreClick = [&](UpDownLimited& raised) {
        EXPECT_EQ(&raised, &arrows);
        events.push_back("PreClick " + std::to_string(raised.udValue));
    };
    arrows.Click = [&](UpDownLimited& raised) {
        events.push_back("Click " + std::to_string(raised.udValue));
    };
    // At each limit the value does not move, yet PreClick and Click are both raised, PreClick
    // first and both seeing the same value.
    arrows.udValue = 35;
    press(Arrow::Up);
    arrows.udValue = 0;
    press(Arrow::Down);
    EXPECT_EQ(events,
              (std::vector<std::string>{"PreClick 35", "Click 35", "PreClick 0", "Click 0"}));
}

TEST_F(UpDownLimitedTest, AnUnconfiguredControlStaysAtZeroAndStillReports) {
    int clicks = 0;
    arrows.Click = [&](UpDownLimited&) { ++clicks; };
    for (Arrow a : {Arrow::Up, Arrow::Down, Arrow::Up}) {
        // With no limits and no steps, even Shift clicks leave 0, but Click is still raised once
        // per press.
        press(a, Shift);
    }
    EXPECT_EQ(arrows.udValue, 0);
    EXPECT_EQ(clicks, 3);

    // With limits but no steps, a click leaves the value where it is.
    arrows.InitialValueAndLimits(5, 0, 10);
    press(Arrow::Up);
    EXPECT_EQ(arrows.udValue, 5);
}

TEST_F(UpDownLimitedTest, APreClickHandlerMayChangeWhatTheClickUses) {
    configureAsSkin();
    arrows.udValue = 35;
    // PreClick raises the upper limit to 50 before the step is applied, so 35 plus 2 gives 37
    // instead of being held at 35.
    arrows.PreClick = [](UpDownLimited& u) { u.InitialValueAndLimits(u.udValue, 0, 50); };
    press(Arrow::Up);
    EXPECT_EQ(arrows.udValue, 37);

    // The new plain step of 10 takes 37 to 47.
    arrows.PreClick = [](UpDownLimited& u) { u.JumpValues(10, 1, 5); };
    press(Arrow::Up);
    EXPECT_EQ(arrows.udValue, 47);
}

TEST_F(UpDownLimitedTest, SetUpStoresUncheckedAndRaisesNothing) {
    int events = 0;
    arrows.PreClick = [&](UpDownLimited&) { ++events; };
    arrows.Click = [&](UpDownLimited&) { ++events; };
    // A lower limit above the upper one is stored as it is.
    arrows.InitialValueAndLimits(50, 30, 20);
    arrows.JumpValues(4, 1, 9);
    EXPECT_EQ(arrows.udValue, 50);
    EXPECT_EQ(events, 0);
    press(Arrow::Down);
    EXPECT_EQ(arrows.udValue, 46);
}

TEST_F(UpDownLimitedTest, ExtremeValuesNeitherOverflowNorWrap) {
    // Adding 10 to INT64_MAX - 1 would overflow; the test expects the value held at INT64_MAX, and
    // likewise INT64_MIN on the way down.
    arrows.InitialValueAndLimits(INT64_MAX - 1, INT64_MIN, INT64_MAX);
    arrows.JumpValues(10, 10, 10);
    press(Arrow::Up);
    EXPECT_EQ(arrows.udValue, INT64_MAX);
    arrows.udValue = INT64_MIN + 1;
    press(Arrow::Down);
    EXPECT_EQ(arrows.udValue, INT64_MIN);
}

TEST_F(UpDownLimitedTest, AMouseClickOnAnArrowCounts) {
    configureAsSkin();
    // Sized and shown so the mouse clicks land on the arrow buttons.
    arrows.resize(13, 23);
    arrows.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&arrows));
    QTest::mouseClick(arrows.upArrow(), Qt::LeftButton);
    EXPECT_EQ(arrows.udValue, 12);
    QTest::mouseClick(arrows.downArrow(), Qt::LeftButton);
    QTest::mouseClick(arrows.downArrow(), Qt::LeftButton);
    EXPECT_EQ(arrows.udValue, 8);
    // Neither the control nor its arrows are expected to take keyboard focus.
    EXPECT_EQ(arrows.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(arrows.upArrow()->focusPolicy(), Qt::NoFocus);
}

TEST_F(UpDownLimitedTest, AFailingHandlerIsReportedUnderTheArrowEvent) {
    configureAsSkin();
    // The value has already moved to 12 when Click throws, and the error is reported under
    // UpPressed.
    arrows.Click = [](UpDownLimited&) { throw OutOfBoundsException("handler"); };
    press(Arrow::Up);
    EXPECT_EQ(arrows.udValue, 12);
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find("UpDownLimited.UpPressed\n\nCUSTOM CONTROL NAME: "
                                         "UpDownLimited\nEVENT HANDLER: UpPressed"),
              std::string::npos);
    EXPECT_EQ(svc().logLines.back(), "Exception - UpDownLimited.UpPressed");
}

TEST_F(UpDownLimitedTest, PlainArrowsPassTheirClicksToTheWindow) {
    UpDownArrows plain;
    std::vector<std::string> seen;
    plain.Opening = [&](UpDownArrows&) { seen.push_back("Opening"); };
    plain.UpPressed = [&](UpDownArrows&) { seen.push_back("Up"); };
    plain.DownPressed = [&](UpDownArrows&) { seen.push_back("Down"); };
    plain.Event_Opening();
    plain.downArrow()->click();
    plain.upArrow()->click();
    EXPECT_EQ(seen, (std::vector<std::string>{"Opening", "Down", "Up"}));

    // The bounded arrows keep the two arrow events for themselves.
    int passedOn = 0;
    // The handler is set on the bounded control through the base event, and the test expects it
    // never to run.
    arrows.UpPressed = [&](UpDownArrows&) { ++passedOn; };
    press(Arrow::Up);
    EXPECT_EQ(passedOn, 0);
}

}  // namespace
