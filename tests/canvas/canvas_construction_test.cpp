/*
 * Tests the line under construction. The AddLineSeg_LUC overloads append straight segments to it,
 * and LineUnderConstructAdd hands the whole group to curve layer 1, 2 or 3 and starts a new empty
 * line. LineUnderContructionTo_dGO2D instead stores the group under a name in dGO2D_CurveShape,
 * and PolylineAdd takes it as well. Further tests cover the message for an unknown layer and the
 * error reports when the line is null.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"

namespace {

class ConstructionTest : public CanvasTest {
  protected:
    // The origin is pixel (100, 200) at 2 px per world unit. So world (1.3, 2.2) becomes pixel
    // (102.6, 195.6), which rounds to (103, 196).
    cnIsotropic& mapped() { return mappedCanvas(620, 509, 100, 200, 2); }
};

TEST_F(ConstructionTest, SegmentsJoinTheLineInCallOrder) {
    cnIsotropic& c = mapped();
    // Whole-number arguments are taken as pixels, with no conversion.
    c.AddLineSeg_LUC(int64_t{10}, int64_t{20}, int64_t{30}, int64_t{40}, 70, Colors::Red, 3);
    c.AddLineSeg_LUC(Point{10.25, 3.5}, Point{7, 8}, false, 60, Colors::Blue, 2);
    // The true flag makes the Point form convert from world units, as the double form below does.
    c.AddLineSeg_LUC(Point{1.3, 2.2}, Point{1.3, 2.2}, true, 50, Colors::Green, 1);
    // World (0, 0) maps to the origin pixel (100, 200).
    c.AddLineSeg_LUC(1.3, 2.2, 0.0, 0.0, 40, Colors::Black, 4);
    Group2D& line = *c.lineUnderConstruction;
    ASSERT_EQ(line.Count(), 4);
    expectStraight(line.Item(0), 10, 20, 30, 40);
    expectStraight(line.Item(1), 10.25, 3.5, 7, 8);    // pixels as given, not rounded
    expectStraight(line.Item(2), 103, 196, 103, 196);  // a point to itself is a segment too
    expectStraight(line.Item(3), 103, 196, 100, 200);
    EXPECT_EQ(line.Item(1)->BorderColor, Colors::Blue);
    EXPECT_EQ(line.Item(1)->BorderOpacity, 60);
    EXPECT_EQ(line.Item(1)->BorderWidth, 2);
    // Nothing of it is painted.
    EXPECT_EQ(rendered(c).pixelColor(20, 30), QColor(Qt::white));
}

TEST_F(ConstructionTest, HandingOverMovesTheWholeLineAndStartsANewOne) {
    for (int64_t layerNumber : {1, 2, 3}) {
        SCOPED_TRACE(layerNumber);
        cnIsotropic& c = mapped();
        for (int i = 0; i < 3; ++i) {
            // Each segment runs from world (i, 0) to (i + 1, 0); the third, with i = 2, runs from
            // pixel (104, 200) to (106, 200).
            c.AddLineSeg_LUC(1.0 * i, 0.0, 1.0 * i + 1, 0.0, 100, Colors::Red, 1);
        }
        const Group2DPtr line = c.lineUnderConstruction;
        // The group itself, as the same pointer, becomes the chosen layer's item; the other two
        // layers stay empty.
        c.LineUnderConstructAdd(layerNumber);
        Group2DPtr layers[] = {c.g2D_CurveLines1, c.g2D_CurveLines2, c.g2D_CurveLines3};
        for (int64_t n = 1; n <= 3; ++n) {
            EXPECT_EQ(layers[n - 1]->Count(), n == layerNumber ? 1 : 0);
        }
        ASSERT_EQ(layers[layerNumber - 1]->Item(0), line);
        EXPECT_EQ(line->Count(), 3);
        expectStraight(line->Item(2), 104, 200, 106, 200);
        EXPECT_NE(c.lineUnderConstruction, line);
        EXPECT_EQ(c.lineUnderConstruction->Count(), 0);
        // An empty line is handed over too, after the first.
        c.LineUnderConstructAdd(layerNumber);
        EXPECT_EQ(layers[layerNumber - 1]->Count(), 2);
        EXPECT_EQ(shapeAs<Group2D>(layers[layerNumber - 1]->Item(1))->Count(), 0);
    }
}

TEST_F(ConstructionTest, AnUnknownLayerDropsTheLineWithAMessage) {
    for (int64_t layerNumber : {0, 4, -1}) {
        svc().messages.clear();
        cnIsotropic& c = mapped();
        c.AddLineSeg_LUC(0.0, 0.0, 1.0, 1.0, 100, Colors::Red, 1);
        // A layer number outside 1 to 3 shows one message and throws away the gathered segment:
        // the line is empty afterwards and no layer got it.
        c.LineUnderConstructAdd(layerNumber);
        EXPECT_EQ(svc().messages,
                  std::vector<std::string>{"Unexpected result: cnIsotropic.LineUnderConstructAdd"});
        EXPECT_EQ(c.lineUnderConstruction->Count(), 0);
        for (auto layer : {c.g2D_CurveLines1, c.g2D_CurveLines2, c.g2D_CurveLines3}) {
            EXPECT_EQ(layer->Count(), 0);
        }
        // Handing over to layer 1 now passes an empty group, which shows the dropped segment was
        // not kept.
        c.LineUnderConstructAdd(1);
        EXPECT_EQ(shapeAs<Group2D>(c.g2D_CurveLines1->Item(0))->Count(), 0);
    }
}

TEST_F(ConstructionTest, APolylineTakesThePiecesGatheredBeforeIt) {
    cnIsotropic& c = mapped();
    c.AddLineSeg_LUC(0.0, 0.0, 1.0, 1.0, 100, Colors::Red, 1);
    // The polyline's group counts 3: its two pieces plus the segment gathered before it. The line
    // then restarts empty, as the single-segment hand-over below shows.
    c.PolylineAdd(polyline({{0, 0}, {10, 10}, {20, 0}}), false, 100, Colors::Black, 1);
    ASSERT_EQ(c.g2D_Polylines->Count(), 1);
    EXPECT_EQ(shapeAs<Group2D>(c.g2D_Polylines->Item(0))->Count(), 3);
    c.AddLineSeg_LUC(0.0, 0.0, 2.0, 2.0, 100, Colors::Red, 1);
    c.LineUnderConstructAdd(2);
    EXPECT_EQ(shapeAs<Group2D>(c.g2D_CurveLines2->Item(0))->Count(), 1);
}

TEST_F(ConstructionTest, HandedOverLinesArePaintedInTheirLayer) {
    cnIsotropic& c = mappedCanvas(200, 100, 100, 50, 2);
    // With origin (100, 50) at 2 px per unit, this segment runs from pixel (20, 50) to (100, 50),
    // and the next from (100, 50) up to (100, 10).
    c.AddLineSeg_LUC(-40.0, 0.0, 0.0, 0.0, 100, Colors::Red, 3);
    c.AddLineSeg_LUC(0.0, 0.0, 0.0, 20.0, 100, Colors::Blue, 3);
    c.LineUnderConstructAdd(3);
    c.AddLineSeg_LUC(20.0, -20.0, 40.0, -20.0, 100, Colors::Green, 3);  // still under way
    const QImage image = rendered(c);
    EXPECT_EQ(image.pixelColor(40, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 30), QColor(Qt::blue));
    // The green segment spans pixel row 90 from x 140 to 180, but it is not yet in a layer, so
    // (160, 90) stays white.
    EXPECT_EQ(image.pixelColor(160, 90), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(150, 50), QColor(Qt::white));
}

TEST_F(ConstructionTest, NamedCurveGroupsTakeTheLineUnderConstruction) {
    cnIsotropic& c = mapped();
    c.AddLineSeg_LUC(0.0, 0.0, 1.0, 1.0, 100, Colors::Red, 1);
    const Group2DPtr first = c.lineUnderConstruction;
    c.LineUnderContructionTo_dGO2D("keel");
    // With nothing gathered, the name still gets an empty group.
    c.LineUnderContructionTo_dGO2D("empty");
    c.AddLineSeg_LUC(0.0, 0.0, 2.0, 2.0, 100, Colors::Red, 1);
    c.AddLineSeg_LUC(0.0, 0.0, 3.0, 3.0, 100, Colors::Red, 1);
    const Group2DPtr second = c.lineUnderConstruction;
    // Storing under an existing name replaces the first group and moves the key to the end; the
    // first group keeps its own segment.
    c.LineUnderContructionTo_dGO2D("keel");
    // One entry per name, the second group under "keel", moved to the end of the order.
    ASSERT_EQ(c.dGO2D_CurveShape->Count(), 2u);
    EXPECT_EQ(c.dGO2D_CurveShape->Value(Value("keel")), second);
    EXPECT_EQ(c.dGO2D_CurveShape->Keys(), (std::vector<Value>{Value("empty"), Value("keel")}));
    EXPECT_EQ(shapeAs<Group2D>(c.dGO2D_CurveShape->Value(Value("empty")))->Count(), 0);
    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(c.lineUnderConstruction->Count(), 0);
    // A new segment goes into the new line; the stored group does not change.
    c.AddLineSeg_LUC(0.0, 0.0, 4.0, 4.0, 100, Colors::Red, 1);
    EXPECT_EQ(second->Count(), 2);
}

TEST_F(ConstructionTest, WithoutALineUnderConstructionNothingIsAdded) {
    cnIsotropic& c = mapped();
    // Without a line, each call below is caught. Adding a segment reports and logs, storing by
    // name reports again and adds no entry, and handing over adds nothing to the layer.
    c.lineUnderConstruction = nullptr;
    c.AddLineSeg_LUC(0.0, 0.0, 1.0, 1.0, 100, Colors::Red, 1);
    EXPECT_TRUE(reportedOnce(
        "cnIsotropic.AddLineSeg_LUC\n\nCUSTOM CONTROL: cnIsotropic\nMETHOD NAME: AddLineSeg_LUC"));
    EXPECT_TRUE(logged("Exception - cnIsotropic.AddLineSeg_LUC"));
    c.LineUnderContructionTo_dGO2D("keel");
    EXPECT_EQ(c.dGO2D_CurveShape->Count(), 0u);
    EXPECT_EQ(svc().errorReports.size(), 2u);
    EXPECT_NE(svc().errorReports[1].find("CUSTOM CONTROL NAME: cnIsotropic\nMETHOD NAME: "
                                         "LineUnderContructionTo_dGO2D"),
              std::string::npos);
    c.LineUnderConstructAdd(1);
    EXPECT_EQ(c.g2D_CurveLines1->Count(), 0);
}

}  // namespace
