/*
 * Checks what each clearing call of cnIsotropic throws away and what it keeps. Every test starts
 * from the busy() canvas, which has a shape, record or nonzero value in nearly every field. It
 * then calls ClearAllVectorDrawings, ErasePictureReadyToDraw, SizeAdjustPict,
 * ClearDictionaryObject2D, NilAll or StartOver. Afterwards it checks which objects were emptied in
 * place, replaced, kept or set to null, and sometimes what the rendered image shows.
 * expectArraysKept and expectEmptyVectorState hold the checks the tests share.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "util/Dou2Array.h"

namespace {

class ClearingTest : public CanvasTest {
  protected:
    // An opened, mapped canvas with a shape in every layer, both dictionaries, the line under
    // construction and the path, and a record in every array.
    cnIsotropic& busy() {
        // The origin is pixel (100, 50) at 2 pixels per world unit; a later test reads these back
        // as xZeroPix 100 and xToPixel 2.
        cnIsotropic& c = mappedCanvas(200, 100, 100, 50, 2);
        c.xMin = -40;
        c.xMax = 40;
        c.yMin = -20;
        c.yMax = 20;
        c.nameInstance = "cnvCX";
        // allLayers() yields a name and a member pointer for each layer. The name labels failures
        // and the pointer reaches the layer, which gets one red block here.
        for (auto [value, layer] : allLayers()) {
            (c.*layer)->Add(block(100, 50, 20, Colors::Red));
        }
        c.dObject2D->Set(Value("named"), block(100, 50, 20, Colors::Red));
        c.dGO2D_CurveShape->Set(Value("curves"), std::make_shared<Group2D>());
        c.lineUnderConstruction->Add(block(1, 1, 1, Colors::Red));
        c.gpBezier->lineTo(10, 10);
        c.ao2D_Stack.push_back(block(20, 20, 10, Colors::Blue));
        c.aBS.push_back(std::make_shared<BezSeg>());
        c.aDM.push_back(std::make_shared<DotMobile>());
        c.aOneLines.push_back(std::make_shared<OneLine>(100, Colors::Red, 1));
        c.apPoints.push_back({1, 2});
        c.arX = {3, 4};
        c.arY = {5, 6};
        c.D2A = std::make_shared<Dou2Array>();
        // These mapping and mouse values are nonzero, so StartOver can be seen keeping them and
        // NilAll can be seen zeroing them.
        c.pixelToX = 7;
        c.xMouseUp = 8;
        c.indexDotM_Hit = 2;
        return c;
    }

    // Each of the five vectors must still hold the one record busy() pushed into it.
    static void expectArraysKept(const cnIsotropic& c) {
        EXPECT_EQ(c.ao2D_Stack.size(), 1u);
        EXPECT_EQ(c.aBS.size(), 1u);
        EXPECT_EQ(c.aDM.size(), 1u);
        EXPECT_EQ(c.aOneLines.size(), 1u);
        EXPECT_EQ(c.apPoints.size(), 1u);
    }

    // A failing ASSERT_NE ends only this helper, before Count() would dereference a null layer;
    // the calling test goes on.
    static void expectEmptyVectorState(const cnIsotropic& c) {
        for (auto [value, layer] : allLayers()) {
            ASSERT_NE(c.*layer, nullptr) << value;
            EXPECT_EQ((c.*layer)->Count(), 0) << value;
        }
        EXPECT_EQ(c.dObject2D->Count(), 0u);
        EXPECT_EQ(c.dGO2D_CurveShape->Count(), 0u);
        EXPECT_EQ(c.lineUnderConstruction->Count(), 0);
        EXPECT_TRUE(c.gpBezier->isEmpty());
    }
};

TEST_F(ClearingTest, ClearingTheVectorDrawingsKeepsArraysPictureAndMapping) {
    cnIsotropic& c = busy();
    // This pixel is painted on the picture away from every shape, so later it shows whether the
    // picture survived.
    c.myPict->setPixelColor(150, 80, QColor(Qt::green));
    const auto picture = c.myPict;
    const Group2DPtr oldDraw = c.g2D_Draw;
    // The old g2D_Draw group is replaced, not emptied: oldDraw still counts its one block.
    c.ClearAllVectorDrawings();
    expectEmptyVectorState(c);
    EXPECT_NE(c.g2D_Draw, oldDraw);
    EXPECT_EQ(oldDraw->Count(), 1);
    expectArraysKept(c);
    EXPECT_EQ(c.myPict, picture);
    EXPECT_EQ(c.backdrop(), picture);
    EXPECT_EQ(c.backgroundColor, Colors::White);
    EXPECT_EQ(c.xToPixel, 2);
    EXPECT_NE(c.D2A, nullptr);
    // What shows: the background, the picture and the stacked shapes.
    const QImage image = rendered(c);
    // busy() put a red block at (100, 50) in every layer, so white there means the layers were
    // emptied. The blue ao2D_Stack block at (20, 20) still renders.
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(150, 80), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::blue));
}

TEST_F(ClearingTest, PictureResetsMakeANewTransparentPictureOfTheControlsSize) {
    cnIsotropic& c = busy();
    // With origin (100, 50) at 2 px per unit, pixel (115, 45) is world (7.5, 2.5). That point lies
    // inside this triangle because y is below x.
    c.DrawFillPoly(std::vector<Point>{{-10, -10}, {10, -10}, {10, 10}}, Colors::Green);
    const auto painted = c.myPict;
    c.resize(300, 120);

    // The system's fill colour is not painted, so the backdrop shows.
    c.backgroundColor = cnIsotropic::SystemFillColor();

    // The new picture takes the size set by resize, not the old 200 by 100.
    c.ErasePictureReadyToDraw();
    EXPECT_NE(c.myPict, painted);
    EXPECT_EQ(*c.myPict, Picture(300, 120));
    // The backdrop keeps the picture it was given, with the fill in it.
    EXPECT_EQ(c.backdrop(), painted);
    EXPECT_EQ(rendered(c).pixelColor(115, 45), QColor(Qt::green));

    // Unlike ErasePictureReadyToDraw, SizeAdjustPict points the backdrop at the new picture, so
    // the green fill no longer shows.
    c.SizeAdjustPict();
    EXPECT_EQ(*c.myPict, Picture(300, 120));
    EXPECT_EQ(c.backdrop(), c.myPict);
    EXPECT_EQ(rendered(c).pixelColor(115, 45), kUnpainted);
    expectArraysKept(c);
    // Neither picture reset touches the vector layers or the arrays.
    EXPECT_EQ(c.g2D_Draw->Count(), 1);
}

TEST_F(ClearingTest, ClearingTheNamedShapesTouchesNothingElse) {
    cnIsotropic& c = busy();
    c.dObject2D->Set(Value("second"), block(1, 1, 1, Colors::Red));
    c.dObject2D->Set(Value("third"), block(1, 1, 1, Colors::Red));
    const auto dictionary = c.dObject2D;
    // The dictionary is emptied in place: the same object stays, and the curve dictionary and the
    // layers keep their entries.
    c.ClearDictionaryObject2D();
    EXPECT_EQ(c.dObject2D, dictionary);
    EXPECT_EQ(c.dObject2D->Count(), 0u);
    EXPECT_EQ(c.dGO2D_CurveShape->Count(), 1u);
    EXPECT_EQ(c.g2D_Draw->Count(), 1);
    // Clearing a dictionary that is already empty raises no error report.
    c.ClearDictionaryObject2D();
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(ClearingTest, NilAllLetsGoOfEverythingButTheName) {
    cnIsotropic& c = busy();
    const auto backdrop = c.backdrop();
    // The second pass checks that NilAll on an already nulled canvas reports nothing and leaves
    // the same state.
    for (int pass = 0; pass < 2; ++pass) {
        c.NilAll();
        for (auto [value, layer] : allLayers()) {
            EXPECT_EQ(c.*layer, nullptr) << value;
        }
        EXPECT_EQ(c.dObject2D, nullptr);
        EXPECT_EQ(c.dGO2D_CurveShape, nullptr);
        EXPECT_EQ(c.lineUnderConstruction, nullptr);
        EXPECT_EQ(c.gpBezier, nullptr);
        EXPECT_EQ(c.myPict, nullptr);
        EXPECT_EQ(c.D2A, nullptr);
        EXPECT_TRUE(c.ao2D_Stack.empty());
        EXPECT_TRUE(c.aBS.empty());
        EXPECT_TRUE(c.aDM.empty());
        EXPECT_TRUE(c.aOneLines.empty());
        EXPECT_TRUE(c.apPoints.empty());
        // The two fixed-size arrays cannot shrink, so NilAll zeroes their elements instead.
        EXPECT_EQ(c.arX, (std::array<double, 2>{0, 0}));
        EXPECT_EQ(c.arY, (std::array<double, 2>{0, 0}));
        EXPECT_EQ(c.backgroundColor, Colors::Black);
        for (int64_t v : {c.xMax, c.xMin, c.yMax, c.yMin, c.xZeroPix, c.yZeroPix, c.xMouseUp,
                          c.yMouseUp, c.indexDotM_Hit}) {
            EXPECT_EQ(v, 0);
        }
        for (double v : {c.xToPixel, c.yToPixel, c.pixelToX, c.pixelToY}) {
            EXPECT_EQ(v, 0);
        }
        EXPECT_EQ(c.nameInstance, "cnvCX");
        EXPECT_EQ(c.backdrop(), backdrop);
    }
    EXPECT_TRUE(svc().errorReports.empty());
    // The emptied arrays take new records at once; what needs a layer reports its absence.
    c.aDM.push_back(std::make_shared<DotMobile>());
    // With dObject2D null, the clear is caught and reported once, naming a NilObjectException.
    c.ClearDictionaryObject2D();
    EXPECT_TRUE(
        reportedOnce("cnIsotropic.ClearDictionaryObject2D\n\nCUSTOM CONTROL NAME: "
                     "cnIsotropic\nMETHOD NAME: ClearDictionaryObject2D"));
    EXPECT_NE(svc().errorReports[0].find("NilObjectException"), std::string::npos);
}

TEST_F(ClearingTest, StartingOverAfterNilAllGivesFreshStateOnAZeroMapping) {
    cnIsotropic& c = busy();
    c.NilAll();
    c.resize(250, 90);
    svc().logLines.clear();
    // StartOver rebuilds the layers, the dictionaries, the line and the path, sets a white
    // background and makes a picture of the control's current size. It does all this between a
    // start log line and an end log line.
    c.StartOver();
    EXPECT_EQ(svc().logLines, (std::vector<std::string>{"cnIsotropic:StartOver:Start",
                                                        "cnIsotropic:StartOver:End"}));
    expectEmptyVectorState(c);
    EXPECT_EQ(c.backgroundColor, Colors::White);
    ASSERT_NE(c.myPict, nullptr);
    EXPECT_EQ(c.myPict->size(), QSize(250, 90));
    EXPECT_EQ(c.backdrop(), c.myPict);
    // StartOver does not rebuild the mapping or D2A, so the zeroed mapping stays zero and D2A
    // stays null.
    EXPECT_EQ(c.xToPixel, 0);
    EXPECT_EQ(c.D2A, nullptr);
    // With xToPixel and xZeroPix both 0, world x 10 lands on pixel 0, and drawing still raises no
    // report.
    c.DrawCircleCenterRadius(10, 10, 5, false, 100, Colors::Red, 1, 100, Colors::Red);
    EXPECT_EQ(c.g2D_Draw->Item(0)->X, 0);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(ClearingTest, StartingOverAWorkingCanvasKeepsItsArraysAndMapping) {
    cnIsotropic& c = busy();
    // On a canvas that was never nulled, StartOver empties only the vector state. The mapping,
    // mouse values, arrays, name and D2A all stay.
    c.StartOver();
    expectEmptyVectorState(c);
    expectArraysKept(c);
    EXPECT_EQ(c.xToPixel, 2);
    EXPECT_EQ(c.xZeroPix, 100);
    EXPECT_EQ(c.pixelToX, 7);
    EXPECT_EQ(c.indexDotM_Hit, 2);
    EXPECT_EQ(c.nameInstance, "cnvCX");
    EXPECT_NE(c.D2A, nullptr);
}

}  // namespace
