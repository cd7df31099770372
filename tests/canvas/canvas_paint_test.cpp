/*
 * Tests how cnIsotropic opens and paints itself with Qt. Opening clears the layers, makes the
 * background white and creates a picture the size of the canvas before it raises Open_Instance.
 * Painting draws the layers in a fixed order, then the named dictionaries and dots, with the
 * picture over them, and raises Paint_Instance and then PaintDot. Each test renders into an image
 * and reads single pixels. Failures are checked through the error reports and log lines that the
 * test service collects.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "CanvasTestSupport.h"
#include "platform/core/Exceptions.h"

namespace {

class PaintTest : public CanvasTest {
  protected:
    // An opened canvas of 200 × 100 pixels.
    cnIsotropic& opened() {
        cnIsotropic& c = canvas(200, 100);
        // Tests that need the system fill colour or a canvas without a picture call canvas()
        // directly instead.
        c.Event_Opening();
        return c;
    }
};

TEST_F(PaintTest, OpeningResetsThenHandsOverToTheWindow) {
    cnIsotropic& c = canvas(200, 100);
    c.g2D_Ovals->Add(disc(10, 10, 5, Colors::Red));
    std::vector<std::string> seen;
    c.Open_Instance = [&](cnIsotropic& raised) {
        EXPECT_EQ(&raised, &c);
        // By the time the window's handler runs, the reset has already cleared the layers and made
        // the background white.
        EXPECT_EQ(c.g2D_Ovals->Count(), 0);
        EXPECT_EQ(c.backgroundColor, Colors::White);
        seen.push_back("Open_Instance");
    };
    c.Event_Opening();
    EXPECT_EQ(seen, std::vector<std::string>{"Open_Instance"});
    EXPECT_EQ(svc().logLines,
              (std::vector<std::string>{"cnIsotropic:Opening:Start", "cnIsotropic:Opening:End"}));
    ASSERT_NE(c.myPict, nullptr);
    EXPECT_EQ(c.myPict->size(), QSize(200, 100));
    // The backdrop is the same picture object, not a copy.
    EXPECT_EQ(c.backdrop(), c.myPict);
}

TEST_F(PaintTest, AFailureWhileOpeningIsReportedAsTheOpening) {
    cnIsotropic& c = canvas(200, 100);
    c.Open_Instance = [](cnIsotropic&) { throw OutOfBoundsException("window handler"); };
    // The exception thrown by the handler is caught within the opening and turned into one error
    // report.
    c.Event_Opening();
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find("cnIsotropic.Opening\n\nCLASS: cnIsotropic\nEVENT "
                                         "HANDLER: cnIsotropic\nEVENT NAME: Opening"),
              std::string::npos);
    // The exception line takes the place of the End line, so a failed opening logs two lines in
    // all.
    EXPECT_EQ(svc().logLines, (std::vector<std::string>{"cnIsotropic:Opening:Start",
                                                        "Exception - cnIsotropic.Opening"}));
    // The reset before the handler is complete.
    EXPECT_EQ(c.backgroundColor, Colors::White);
}

TEST_F(PaintTest, OpeningEventCodeAloneRaisesNothing) {
    cnIsotropic& c = opened();
    int raised = 0;
    c.Open_Instance = [&](cnIsotropic&) { ++raised; };
    c.g2D_Polylines->Add(std::make_shared<Group2D>());
    c.dObject2D->Set(Value("x"), block(1, 1, 1, Colors::Red));
    c.backgroundColor = Colors::Red;
    // OpeningEventCode performs the reset alone; Open_Instance is raised only through
    // Event_Opening.
    c.OpeningEventCode();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(c.g2D_Polylines->Count(), 0);
    EXPECT_EQ(c.dObject2D->Count(), 0u);
    EXPECT_EQ(c.backgroundColor, Colors::White);
}

TEST_F(PaintTest, AnOpenedCanvasPaintsWhite) {
    // White must differ from the system fill colour, or this test could not tell an opened canvas
    // from an unopened one.
    ASSERT_NE(cnIsotropic::SystemFillColor(), Colors::White);
    cnIsotropic& c = opened();
    QImage image = rendered(c);
    for (QPoint p : {QPoint(0, 0), QPoint(199, 99), QPoint(100, 50)}) {
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white));
    }
}

TEST_F(PaintTest, TheSystemFillColourIsNotPainted) {
    cnIsotropic& c = canvas(200, 100);
    // Before opening, the background holds the system fill colour, which painting skips, leaving
    // the kUnpainted pixel; any other colour is painted.
    EXPECT_EQ(rendered(c).pixelColor(100, 50), kUnpainted);
    c.backgroundColor = Colors::Blue;
    EXPECT_EQ(rendered(c).pixelColor(100, 50), QColor(Qt::blue));
}

TEST_F(PaintTest, LayersStackInTheFixedOrder) {
    struct Row {
        const char* what;
        Group2DPtr cnIsotropic::*below;
        Group2DPtr cnIsotropic::*above;
    };
    // Each row names a lower and an upper layer; the blue 40-pixel block centred at (100, 50)
    // shows around the red 20-pixel block above it, so pixel 84 is blue and 100 is red.
    const Row rows[] = {
        {"drawings over fading shapes", &cnIsotropic::g2D_FadeShapes, &cnIsotropic::g2D_Draw},
        {"rectangles over the background layer", &cnIsotropic::g2D_Draw,
         &cnIsotropic::g2D_Rectangles},
        {"ovals over vertical lines", &cnIsotropic::g2D_VerticalLines, &cnIsotropic::g2D_Ovals},
        {"rectangles over horizontal lines", &cnIsotropic::g2D_HorizontalLines,
         &cnIsotropic::g2D_Rectangles},
        {"vertical over horizontal lines", &cnIsotropic::g2D_HorizontalLines,
         &cnIsotropic::g2D_VerticalLines},
        {"curves over ovals", &cnIsotropic::g2D_Ovals, &cnIsotropic::g2D_CurveLines1},
        {"polylines over drawings", &cnIsotropic::g2D_Draw, &cnIsotropic::g2D_Polylines},
        {"polylines over the general curves", &cnIsotropic::g2D_CurveLinesGeneral,
         &cnIsotropic::g2D_Polylines},
        {"Bezier layer over polylines", &cnIsotropic::g2D_Polylines, &cnIsotropic::g2D_BezSeg},
        {"dots over everything", &cnIsotropic::g2D_BezSeg, &cnIsotropic::g2D_DotM},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The upper shape is added first, so only the order of painting can put it on top.
        cnIsotropic& c = opened();
        (c.*(r.above))->Add(block(100, 50, 20, Colors::Red));
        (c.*(r.below))->Add(block(100, 50, 40, Colors::Blue));
        QImage image = rendered(c);
        EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(84, 50), QColor(Qt::blue));
        EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
    }
}

TEST_F(PaintTest, AnOvalOnAVerticalLineStaysOnTop) {
    cnIsotropic& c = opened();
    c.g2D_Ovals->Add(disc(100, 50, 20, Colors::Red));
    // The line is added after the oval yet drawn beneath it, because ovals paint over vertical
    // lines.
    c.DrawVerticalLine(int64_t{100}, Colors::Blue, 100, 6);
    QImage image = rendered(c);
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 5), QColor(Qt::blue));
}

TEST_F(PaintTest, DictionariesStackAndTheLineUnderConstructionIsNotPainted) {
    cnIsotropic& c = opened();
    // The line under construction is kept out of painting, so its green block at (30, 30) leaves
    // white.
    c.lineUnderConstruction->Add(block(30, 30, 10, Colors::Green));
    c.ao2D_Stack.push_back(block(100, 50, 40, Colors::Blue));
    c.dGO2D_CurveShape->Set(Value("curve"), block(100, 50, 30, Colors::Green));
    c.dObject2D->Set(Value("shape"), block(100, 50, 20, Colors::Red));
    c.g2D_DotM->Add(block(100, 50, 6, Colors::Black));
    // Going by the expected pixels, the order from the top is the dot layer, dObject2D,
    // dGO2D_CurveShape, then ao2D_Stack: x 107 lies inside the 20-pixel red block but outside the
    // 6-pixel dot, 113 only inside the 30-pixel green one and 118 only inside the 40-pixel blue
    // one.
    QImage image = rendered(c);
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(107, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(113, 50), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(118, 50), QColor(Qt::blue));
}

TEST_F(PaintTest, ThePictureLiesOverTheLayers) {
    cnIsotropic& c = opened();
    c.g2D_Polylines->Add(block(100, 50, 20, Colors::Blue));
    // A pixel set in the picture covers the blue layer, while the next pixel, left untouched, lets
    // the layer through.
    c.myPict->setPixelColor(100, 50, QColor(Qt::red));
    QImage image = rendered(c);
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(101, 50), QColor(Qt::blue));
}

TEST_F(PaintTest, ANilNamedShapeIsLoggedAndSkippedOnEveryPaint) {
    cnIsotropic& c = opened();
    svc().logLines.clear();
    // A nil entry is logged on each paint and skipped; painting carries on to the other names and
    // makes no error report.
    c.dObject2D->Set(Value("ghost"), nullptr);
    c.dObject2D->Set(Value("real"), block(100, 50, 20, Colors::Red));
    QImage first = rendered(c);
    rendered(c);
    EXPECT_EQ(first.pixelColor(100, 50), QColor(Qt::red));
    // Two renders give two log lines, one per paint for the single nil entry.
    ASSERT_EQ(svc().logLines.size(), 2u);
    EXPECT_EQ(svc().logLines[0], "2025 § 07/13/25 0540 ¢ • 090504_123 • ghost is Nil");
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(PaintTest, EventsFollowTheShapesWithTheSurfaceAndAreas) {
    cnIsotropic& c = opened();
    std::vector<std::string> order;
    c.Paint_Instance = [&](cnIsotropic&) { order.push_back("Paint_Instance"); };
    // PaintDot is handed the painter and the areas being repainted; whatever it draws lands over
    // the red block on the dot layer.
    c.PaintDot = [&](cnIsotropic&, QPainter& g, const std::vector<QRect>& areas) {
        order.push_back("PaintDot");
        EXPECT_FALSE(areas.empty());
        // Drawn last, over every shape.
        g.fillRect(QRect(0, 0, 10, 10), Qt::green);
    };
    c.g2D_DotM->Add(block(5, 5, 10, Colors::Red));
    QImage image = rendered(c);
    EXPECT_EQ(order, (std::vector<std::string>{"Paint_Instance", "PaintDot"}));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::green));
}

TEST_F(PaintTest, AFailedPaintEndsAtOnceAndTheNextStartsAfresh) {
    cnIsotropic& c = opened();
    int raised = 0;
    c.Paint_Instance = [&](cnIsotropic&) { ++raised; };
    c.g2D_Draw->Add(block(100, 50, 20, Colors::Red));
    // Without the polyline layer the paint fails partway: the block on g2D_Draw, painted earlier,
    // appears, while the named shape, painted later, and Paint_Instance never run.
    c.g2D_Polylines = nullptr;
    c.dObject2D->Set(Value("later"), block(10, 10, 6, Colors::Blue));
    QImage image = rendered(c);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find(
                  "cnIsotropic.Paint\n\nCUSTOM CONTROL: cnIsotropic\nEVENT HANDLER: Paint"),
              std::string::npos);
    EXPECT_TRUE(logged("Exception - cnIsotropic.Paint"));

    // Once the layer is restored, the next paint runs to the end, so nothing from the failed paint
    // carries over.
    c.g2D_Polylines = std::make_shared<Group2D>();
    image = rendered(c);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::blue));
}

TEST_F(PaintTest, PaintFireDefersTheRepaint) {
    cnIsotropic& c = opened();
    c.show();
    // The window must be shown and exposed before a repaint request can be delivered.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    QApplication::processEvents();
    for (bool flag : {true, false}) {
        int painted = 0;
        c.Paint_Instance = [&](cnIsotropic&) { ++painted; };
        // For either argument, PaintFire only requests a repaint: nothing is painted during the
        // call, and the paint arrives later through the event loop.
        c.PaintFire(flag);
        EXPECT_EQ(painted, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return painted > 0; }, 2000));
    }
}

TEST_F(PaintTest, TheWindowReceivesClaimedMousePresses) {
    cnIsotropic& c = canvas(200, 100);
    std::vector<std::string> seen;
    c.MouseDown = [&](cnIsotropic&, int64_t x, int64_t y) {
        seen.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        // Returning true claims the press, which is what lets the release reach MouseUp; both
        // handlers receive the same widget pixel.
        return true;
    };
    c.MouseUp = [&](cnIsotropic&, int64_t x, int64_t y) {
        seen.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    EXPECT_EQ(seen, (std::vector<std::string>{"down 30,40", "up 30,40"}));

    seen.clear();
    // An unclaimed press keeps MouseUp from being called for its release.
    c.MouseDown = [&](cnIsotropic&, int64_t, int64_t) { return false; };
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    EXPECT_TRUE(seen.empty());
}

}  // namespace
