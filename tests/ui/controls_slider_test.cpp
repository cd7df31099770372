/*
 * Tests SliderNoChange, whose owner is expected to hear through Instance_ValueChanged about
 * changes the user makes but never about values set by code. The fixture sets up a 0..100 slider
 * and appends every reported value to reported in order, so each test compares that list with what
 * its input should give. Pointer enter and leave events are sent directly to drive the
 * respondToChange flag. Keyboard, drag, groove-click and wheel input arrive through QTest or
 * sendEvent, and the last test checks how a throwing owner handler is reported.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <vector>

#include "platform/core/Exceptions.h"
#include "support/TestEnvironment.h"
#include "ui/controls/SliderNoChange.h"

namespace {

class SliderNoChangeTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The detail slider's settings.
        slider.setRange(0, 100);
        // With a single step of 1 and a page step of 20, Right from 50 gives 51, then PageDown
        // gives 31 and Home gives 0, which are the values the keyboard test expects.
        slider.setSingleStep(1);
        slider.setPageStep(20);
        slider.setTracking(true);
        slider.resize(200, 30);
        // Checks that the raising instance is this slider and records its value at the moment of
        // the call, so reported keeps the order in which changes were raised.
        slider.Instance_ValueChanged = [this](SliderNoChange& raised) {
            EXPECT_EQ(&raised, &slider);
            reported.push_back(raised.value());
        };
    }

    void pointerEnters() {
        // All three positions lie inside the 200x30 widget, and sendEvent delivers synchronously,
        // so respondToChange is already updated when this returns.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&slider, &enter);
    }
    void pointerLeaves() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&slider, &leave);
    }

    // Fills the style option from the slider's current range, steps and position, so that
    // subControlRect returns the handle where it is drawn now; the drag test presses there to grab
    // the handle rather than click the groove.
    QPoint handleCentre() {
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = slider.orientation();
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = slider.sliderPosition();
        option.sliderValue = slider.value();
        option.singleStep = slider.singleStep();
        option.pageStep = slider.pageStep();
        return slider.style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
            .center();
    }

    SliderNoChange slider;
    std::vector<int> reported;
};

TEST_F(SliderNoChangeTest, TheOpeningSetUpIsNotReported) {
    bool flagDuringOpening = true;
    // Set to true first so that the captured value proves Event_Opening cleared it before running
    // the opening handler.
    slider.respondToChange = true;
    slider.Instance_Opening = [&](SliderNoChange& s) {
        flagDuringOpening = s.respondToChange;
        s.respondToChange = false;
        // The handler sets the value while the flag is off, and the test expects no report for it.
        s.setValue(50);
    };
    slider.Event_Opening();
    EXPECT_FALSE(flagDuringOpening);
    EXPECT_EQ(slider.value(), 50);
    EXPECT_TRUE(reported.empty());
}

TEST_F(SliderNoChangeTest, ChangesByCodeAreNeverReported) {
    slider.setValue(10);
    // Entering sets the flag, but setValue and setSliderPosition afterwards are still not
    // reported, so the flag alone does not turn a change by code into a reported one.
    pointerEnters();
    EXPECT_TRUE(slider.respondToChange);
    slider.setValue(20);
    slider.setSliderPosition(20);
    pointerLeaves();
    EXPECT_FALSE(slider.respondToChange);
    slider.setValue(30);
    EXPECT_TRUE(reported.empty());
}

TEST_F(SliderNoChangeTest, KeyboardChangesAreReportedWhereverThePointerIs) {
    slider.setValue(50);
    // No pointer enter is sent before these keys, and they are still reported.
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_PageDown);
    pointerEnters();
    QTest::keyClick(&slider, Qt::Key_Home);
    EXPECT_EQ(reported, (std::vector<int>{51, 31, 0}));

    // A key that cannot move the value reports nothing, and the next change by code neither.
    QTest::keyClick(&slider, Qt::Key_Home);
    // The second Home leaves the value at 0, and setValue(7) is code, so the count is still the
    // three keyboard changes.
    slider.setValue(7);
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(SliderNoChangeTest, ADragReportsEveryIntermediateValue) {
    // The slider must be shown and exposed so that style geometry and mouse positions match real
    // pixels.
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    slider.setValue(50);
    pointerEnters();
    const QPoint start = handleCentre();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, start);
    // Each move moves the handle with tracking on, giving two rising reports; the release at the
    // same point changes nothing and adds none.
    QTest::mouseMove(&slider, start + QPoint(20, 0));
    QTest::mouseMove(&slider, start + QPoint(40, 0));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 0));
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_GT(reported[0], 50);
    EXPECT_GT(reported[1], reported[0]);
    EXPECT_EQ(reported.back(), slider.value());
}

TEST_F(SliderNoChangeTest, GrooveClicksAndTheWheelAreUserChanges) {
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    slider.setValue(0);
    // The point is near the right end of the groove and far from the handle at 0, so the click
    // moves the value up by paging rather than grabbing the handle.
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(195, 15));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_GT(slider.value(), 0);

    // An angle delta of 120 is one wheel notch; the test expects exactly one more report from it.
    QWheelEvent wheel(QPointF(100, 15), slider.mapToGlobal(QPointF(100, 15)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &wheel);
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(SliderNoChangeTest, APointerLeavingClearsTheFlag) {
    pointerEnters();
    EXPECT_TRUE(slider.respondToChange);
    pointerLeaves();
    EXPECT_FALSE(slider.respondToChange);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(SliderNoChangeTest, AFailingOwnerHandlerIsReported) {
    // A throwing owner handler is expected to produce one error report naming the control and the
    // ValueChanged handler, and a matching last log line.
    slider.Instance_ValueChanged = [](SliderNoChange&) { throw OutOfBoundsException("owner"); };
    QTest::keyClick(&slider, Qt::Key_Right);
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find("SliderNoChange.ValueChanged\n\nCUSTOM CONTROL NAME: "
                                         "SliderNoChange\nEVENT HANDLER: ValueChanged"),
              std::string::npos);
    EXPECT_EQ(svc().logLines.back(), "Exception - SliderNoChange.ValueChanged");
}

}  // namespace
