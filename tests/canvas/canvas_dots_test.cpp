/*
 * Tests the movable dots of cnIsotropic: a DotMobile record holds a dot's world point, pixel
 * point, radius and colours, and the canvas keeps records in aDM and one oval per record in
 * g2D_DotM, built by SyncDM_g2D_DM from each record's GetShape. Hit testing, moves by world or
 * pixel coordinates and the text reports are checked against this pairing, including what happens
 * when record and shape fall out of step. Most tests use withDots, a canvas mapped at 2 pixels per
 * world unit about pixel (100, 50).
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "diagnostics/ColorTools.h"

namespace {

// World and pixel points are given separately, so the caller keeps them in step with the canvas
// mapping.
std::shared_ptr<DotMobile> dot(double xReal, double yReal, int64_t xPix, int64_t yPix,
                               int64_t radius) {
    auto d = std::make_shared<DotMobile>();
    d->xReal = xReal;
    d->yReal = yReal;
    d->xPix = xPix;
    d->yPix = yPix;
    d->radius = radius;
    d->fillCol = Colors::Red;
    d->fillOpa = 100;
    return d;
}

class DotRecordTest : public CanvasTest {};

TEST_F(DotRecordTest, ANewRecordGivesABlackDotAtTheOrigin) {
    DotMobile d;
    auto oval = d.GetShape();
    EXPECT_EQ(oval->X, 0);
    EXPECT_EQ(oval->Y, 0);
    EXPECT_EQ(oval->Width, 0);
    EXPECT_EQ(oval->BorderOpacity, 0);
    EXPECT_EQ(oval->FillOpacity, 0);
    EXPECT_EQ(oval->BorderColor, Colors::Black);
    EXPECT_EQ(oval->FillColor, Colors::Black);
    // Pixel pair first, then world pair.
    EXPECT_EQ(d.rsXY_PixReal(), "PixXY\tRealXY\t0\t0\t0\t0");
}

TEST_F(DotRecordTest, TheOvalSitsAtThePixelCentreAndKeepsNoLink) {
    DotMobile d;
    d.xReal = 99;
    d.yReal = -99;
    d.xPix = 40;
    d.yPix = -3;
    d.radius = 7;
    d.borderOpa = 80;
    d.borderCol = Colors::Blue;
    d.borderWid = 2;
    d.fillCol = Colors::Red;
    d.fillOpa = 150;  // passed on unchecked
    auto first = d.GetShape();
    EXPECT_EQ(first->X, 40);
    EXPECT_EQ(first->Y, -3);
    // Width and height are twice the radius (7 gives 14), and X and Y are the stored pixel point.
    EXPECT_EQ(first->Width, 14);
    EXPECT_EQ(first->Height, 14);
    EXPECT_EQ(first->BorderOpacity, 80);
    EXPECT_EQ(first->BorderColor, Colors::Blue);
    EXPECT_EQ(first->BorderWidth, 2);
    EXPECT_EQ(first->FillOpacity, 150);
    EXPECT_EQ(first->FillColor, Colors::Red);
    EXPECT_EQ(first->Rotation, 0);
    d.fillCol = Colors::Green;
    auto second = d.GetShape();
    // Each call returns a new oval, and later changes to the record leave earlier ovals as they
    // were.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->FillColor, Colors::Red);
    EXPECT_EQ(second->FillColor, Colors::Green);
}

TEST_F(DotRecordTest, TextReportsWriteIntegersPlainAndDoublesShortest) {
    DotMobile d;
    d.xPix = -12;
    d.yPix = 1234567;
    d.xReal = -0.5;
    d.yReal = 2.25;
    d.radius = 3;
    d.borderCol = Color(20, 220, 225);
    // Integers print plain with no grouping (1234567), doubles in shortest form (-0.5, 2.25).
    EXPECT_EQ(d.rsXY_PixReal(), "PixXY\tRealXY\t-12\t1234567\t-0.5\t2.25");
    const std::string text = d.DebugProperties();
    // Columns are name:type pairs in alphabetical order; the header ends with a line feed and the
    // values line does not, so the text holds exactly one.
    const std::string header =
        "borderCol:Color\tborderOpa:Integer\tborderWid:Integer\tfillCol:Color\tfillOpa:Integer\t"
        "radius:Integer\txPix:Integer\txReal:Double\tyPix:Integer\tyReal:Double\n";
    ASSERT_EQ(text.substr(0, header.size()), header);
    const std::string described =
        ColorTools::GetNameRGB_DescString(d.borderCol, ColorTools::ColorCollection::AppleSimple);
    EXPECT_EQ(text.substr(header.size()),
              described + "\t0\t0\t" +
                  ColorTools::GetNameRGB_DescString(Colors::Black,
                                                    ColorTools::ColorCollection::AppleSimple) +
                  "\t0\t3\t-12\t-0.5\t1234567\t2.25");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    // The description begins with the colour in hex, then its three components as zero-padded
    // decimals.
    EXPECT_TRUE(described.starts_with("14DCE1•020,220,225")) << described;
}

class DotsTest : public CanvasTest {
  protected:
    // A canvas mapped at 2 pixels per unit about (100, 50) with three dots in step.
    cnIsotropic& withDots() {
        cnIsotropic& c = mappedCanvas(200, 100, 100, 50, 2);
        // World to pixel at 2 per unit about (100, 50), y upward: (5, 0) gives (110, 50) and (-30,
        // 10) gives (40, 30).
        c.aDM = {dot(0, 0, 100, 50, 10), dot(5, 0, 110, 50, 10), dot(-30, 10, 40, 30, 4)};
        c.SyncDM_g2D_DM();
        return c;
    }

    static OvalShape& shapeOf(cnIsotropic& c, int64_t k) {
        return *shapeAs<OvalShape>(c.g2D_DotM->Item(k));
    }
};

TEST_F(DotsTest, SyncingMakesOneOvalPerRecordInOrder) {
    cnIsotropic& c = withDots();
    const Group2DPtr first = c.g2D_DotM;
    ASSERT_EQ(c.g2D_DotM->Count(), 3);
    EXPECT_EQ(shapeOf(c, 2).X, 40);
    EXPECT_EQ(shapeOf(c, 2).Width, 8);
    c.SyncDM_g2D_DM();
    // Each sync builds a new group rather than refilling the old one.
    EXPECT_NE(c.g2D_DotM, first);
    c.aDM.clear();
    c.SyncDM_g2D_DM();
    EXPECT_EQ(c.g2D_DotM->Count(), 0);
    EXPECT_EQ(c.DotHit(100, 50), -1);
    EXPECT_EQ(c.rsDotData(), "");

    // A record added by its caller shows once its shape is added.
    c.AddDM_g2D_DM(dot(1, 1, 102, 48, 3));
    EXPECT_EQ(c.g2D_DotM->Count(), 1);
    EXPECT_TRUE(c.aDM.empty());
}

TEST_F(DotsTest, HitsAtInsideAndJustOutsideTheRadius) {
    cnIsotropic& c = opened(200, 100);
    c.aDM = {dot(0, 0, 40, 50, 10)};
    c.SyncDM_g2D_DM();
    struct Row {
        int64_t px, py, hit;
    };
    // A hit needs a distance to the centre no greater than the radius: (46, 58) is exactly 10 away
    // (6 and 8) and hits, while (48, 58) is about 11.3 away and misses.
    for (const Row& r :
         {Row{40, 50, 0}, Row{47, 50, 0}, Row{50, 50, 0}, Row{40, 40, 0}, Row{46, 58, 0},
          Row{51, 50, -1}, Row{40, 61, -1}, Row{48, 58, -1}, Row{29, 50, -1}}) {
        EXPECT_EQ(c.DotHit(r.px, r.py), r.hit) << r.px << "," << r.py;
    }
}

TEST_F(DotsTest, OverlappingDotsGoToTheNearestCentreAndTiesToTheLowerIndex) {
    cnIsotropic& c = withDots();
    struct Row {
        int64_t px, py, hit;
    };
    // Dots 0 (centre 100) and 1 (centre 110) overlap from 100 to 110; pixel 105 is as far
    // from both.
    for (const Row& r : {Row{101, 50, 0}, Row{104, 50, 0}, Row{105, 50, 0}, Row{106, 50, 1},
                         Row{118, 50, 1}, Row{92, 50, 0}, Row{40, 30, 2}, Row{150, 50, -1}}) {
        EXPECT_EQ(c.DotHit(r.px, r.py), r.hit) << r.px << "," << r.py;
    }
    // indexDotM_Hit still reads 0 afterwards, though the last calls returned 2 and -1.
    EXPECT_EQ(c.indexDotM_Hit, 0);
}

TEST_F(DotsTest, AFailedHitTestAnswersNoDot) {
    cnIsotropic& c = withDots();
    c.aDM.pop_back();
    c.aDM.pop_back();  // dot 1 overlaps dot 0 but has no record any more
    // Pixel 105 lies in ovals 0 and 1, and oval 1 has no record left: one report and -1.
    EXPECT_EQ(c.DotHit(105, 50), -1);
    EXPECT_TRUE(
        reportedOnce("cnIsotropic.DotHit\n\nCUSTOM CONTROL: cnIsotropic\nMETHOD NAME: DotHit"));
    svc().errorReports.clear();
    c.g2D_DotM->Add(block(100, 50, 4, Colors::Red));  // not an oval
    // Even at a pixel near no dot, a non-oval in the dot layer gives one report and -1.
    EXPECT_EQ(c.DotHit(0, 0), -1);
    EXPECT_EQ(svc().errorReports.size(), 1u);
}

TEST_F(DotsTest, WorldMovesKeepRecordAndShapeInStep) {
    cnIsotropic& c = withDots();
    // x 7.3 gives 100 + 14.6 = 114.6, stored as 115; y -4.1 gives 50 + 8.2 = 58.2, stored as 58,
    // so pixels are rounded.
    c.PositionRealModifyDM(2, 7.3, -4.1);
    const DotMobile& d = *c.aDM[2];
    EXPECT_EQ(d.xReal, 7.3);
    EXPECT_EQ(d.yReal, -4.1);
    EXPECT_EQ(d.xPix, 115);
    EXPECT_EQ(d.yPix, 58);
    EXPECT_EQ(shapeOf(c, 2).X, 115);
    EXPECT_EQ(shapeOf(c, 2).Y, 58);
    EXPECT_EQ(shapeOf(c, 2).Width, 8);

    // The no-change value keeps its coordinate; both together change nothing.
    c.PositionRealModifyDM(2, cnIsotropic::kNoChange, 1);
    EXPECT_EQ(d.xReal, 7.3);
    // y = 1 gives 50 - 2 = 48.
    EXPECT_EQ(d.yPix, 48);
    c.PositionRealModifyDM(2, -99987.0, -99987.0);
    EXPECT_EQ(d.xReal, 7.3);
    EXPECT_EQ(d.yReal, 1);

    // Its own world position changes nothing, not even after the mapping moved.
    setMapping(c, 0, 0, 10);
    c.PositionRealModifyDM(2, 7.3, 1);
    // The new mapping would place the dot elsewhere, but a call with the record's current world
    // point leaves both pixels and shape as they were.
    EXPECT_EQ(d.xPix, 115);
    EXPECT_EQ(shapeOf(c, 2).X, 115);
}

TEST_F(DotsTest, PixelMovesStoreTheWorldPointOfThePixel) {
    cnIsotropic& c = withDots();
    c.PositionPixModifyDM(1, 131, 21);
    const DotMobile& d = *c.aDM[1];
    EXPECT_EQ(d.xPix, 131);
    EXPECT_EQ(d.yPix, 21);
    EXPECT_EQ(d.xReal, c.xWorldFromX(131));
    EXPECT_EQ(d.yReal, c.yWorldFromY(21));
    // (131 - 100) / 2 = 15.5 and (50 - 21) / 2 = 14.5.
    EXPECT_EQ(d.xReal, 15.5);
    EXPECT_EQ(d.yReal, 14.5);
    EXPECT_EQ(shapeOf(c, 1).X, 131);
    EXPECT_EQ(shapeOf(c, 1).Y, 21);
    // The stored pixels change nothing, world values included.
    c.aDM[1]->xReal = 1000;
    c.PositionPixModifyDM(1, 131, cnIsotropic::kNoChange);
    EXPECT_EQ(d.xReal, 1000);
    EXPECT_EQ(d.yPix, 21);
}

TEST_F(DotsTest, ImpossibleIndexesAreRefusedWithTheirMessage) {
    // -1 and 3 (one past the last of three records) are both refused with a message, not an error
    // report, and dot 2 keeps its pixels.
    for (int64_t index : {-1, 3}) {
        svc().messages.clear();
        cnIsotropic& c = withDots();
        c.PositionRealModifyDM(index, 1, 1);
        c.PositionPixModifyDM(index, 1, 1);
        EXPECT_EQ(svc().messages,
                  (std::vector<std::string>{"PositionRealModifyDM passed impossible index",
                                            "PositionPixModifyDM passed impossible index"}));
        EXPECT_EQ(c.aDM[2]->xPix, 40);
        EXPECT_TRUE(svc().errorReports.empty());
    }
}

TEST_F(DotsTest, AMoveWithoutItsShapeChangesNothing) {
    cnIsotropic& c = withDots();
    c.aDM.push_back(dot(1, 1, 102, 48, 3));  // a record whose shape was never added
    c.PositionRealModifyDM(3, 20, 20);
    c.PositionPixModifyDM(3, 20, 20);
    EXPECT_EQ(c.aDM[3]->xReal, 1);
    EXPECT_EQ(c.aDM[3]->xPix, 102);
    // Each move raises one report and leaves the record unchanged.
    EXPECT_EQ(svc().errorReports.size(), 2u);
}

TEST_F(DotsTest, DotDataListsOneLinePerDot) {
    cnIsotropic& c = withDots();
    c.aDM.resize(2);
    EXPECT_EQ(c.rsDotData(), "PixXY\tRealXY\t100\t50\t0\t0\nPixXY\tRealXY\t110\t50\t5\t0\n");
    c.aDM.push_back(nullptr);
    // One null record empties the whole report instead of skipping its line.
    EXPECT_EQ(c.rsDotData(), "");
    EXPECT_TRUE(reportedOnce("cnIsotropic.rsDotData\n\nCLASS: cnIsotropic\nMETHOD: rsDotData"));
}

TEST_F(DotsTest, DotsArePaintedOverEverything) {
    cnIsotropic& c = withDots();
    c.g2D_Draw->Add(block(40, 30, 30, Colors::Blue));
    // Dots are painted after g2D_Draw: (40, 30), dot 2's centre, shows red over the blue block;
    // (40, 40), 10 away and past radius 4, shows the block; (100, 65), 15 from dot 0, shows the
    // white background.
    const QImage image = rendered(c);
    EXPECT_EQ(image.pixelColor(40, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(95, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 65), QColor(Qt::white));
}

}  // namespace
