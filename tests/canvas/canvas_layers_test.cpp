/*
 * Checks how cnIsotropic builds, resets and empties its drawing layers, each reached through a
 * pointer-to-member from allLayers() paired with its enGroup2D_Property value. Emptying a layer
 * swaps in a fresh Group2D rather than clearing the old one, so anyone holding the earlier pointer
 * keeps its shapes; the tests therefore compare pointers as well as counts. Constructor() renews
 * every layer and the staging and dictionary containers but leaves the mapping values, stacks and
 * instance name alone. Unhandled values and null layers are skipped without any report.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"

namespace {

using Layer = cnIsotropic::enGroup2D_Property;

class LayersTest : public CanvasTest {
  protected:
    // Puts one shape into every layer.
    void fillAll(cnIsotropic& c) {
        // After this every layer holds exactly one shape, which the later expected counts of 1 and
        // 0 depend on.
        for (auto [value, layer] : allLayers()) {
            (c.*layer)->Add(block(10, 10, 4, Colors::Red));
        }
    }
};

TEST_F(LayersTest, ANewCanvasHoldsEmptyLayersAndZeroValues) {
    cnIsotropic& c = canvas();
    for (auto [value, layer] : allLayers()) {
        SCOPED_TRACE(value);
        // A null layer would make the dereference on the next line crash, so ASSERT ends this pass
        // first.
        ASSERT_NE(c.*layer, nullptr);
        EXPECT_EQ((c.*layer)->Count(), 0);
    }
    ASSERT_NE(c.lineUnderConstruction, nullptr);
    EXPECT_EQ(c.lineUnderConstruction->Count(), 0);
    ASSERT_NE(c.dObject2D, nullptr);
    EXPECT_EQ(c.dObject2D->Count(), 0u);
    ASSERT_NE(c.dGO2D_CurveShape, nullptr);
    EXPECT_EQ(c.dGO2D_CurveShape->Count(), 0u);
    ASSERT_NE(c.gpBezier, nullptr);
    EXPECT_TRUE(c.gpBezier->isEmpty());
    // The picture and D2A pointers start null, while the groups, dictionaries and path are created
    // up front.
    EXPECT_EQ(c.myPict, nullptr);
    EXPECT_EQ(c.D2A, nullptr);
    EXPECT_EQ(c.arX, (std::array<double, 2>{0, 0}));
    EXPECT_EQ(c.arY, (std::array<double, 2>{0, 0}));
    EXPECT_TRUE(c.ao2D_Stack.empty());
    EXPECT_TRUE(c.apPoints.empty());
    EXPECT_EQ(c.xMin, 0);
    EXPECT_EQ(c.yMax, 0);
    EXPECT_EQ(c.xZeroPix, 0);
    EXPECT_EQ(c.yToPixel, 0);
    EXPECT_EQ(c.pixelToX, 0);
    EXPECT_EQ(c.indexDotM_Hit, 0);
    EXPECT_EQ(c.nameInstance, "");
    EXPECT_EQ(c.backgroundColor, cnIsotropic::SystemFillColor());
    // Every layer is an object of its own.
    for (auto [a, first] : allLayers()) {
        for (auto [b, second] : allLayers()) {
            if (a != b) {
                // Comparing every ordered pair proves that no two layer members share one Group2D,
                // so replacing one layer can never empty another.
                EXPECT_NE(c.*first, c.*second);
            }
        }
    }
}

TEST_F(LayersTest, RunningTheConstructorAgainEmptiesTheVectorContentOnly) {
    cnIsotropic& c = canvas();
    fillAll(c);
    c.dObject2D->Set(Value("dot"), block(1, 1, 1, Colors::Red));
    c.dGO2D_CurveShape->Set(Value("curve"), std::make_shared<Group2D>());
    c.lineUnderConstruction->Add(block(1, 1, 1, Colors::Red));
    c.gpBezier->lineTo(10, 10);
    c.ao2D_Stack.push_back(block(1, 1, 1, Colors::Red));
    c.apPoints.push_back({1, 2});
    c.xMin = -5;
    c.xToPixel = 2.5;
    c.nameInstance = "kept";
    c.backgroundColor = Colors::Red;
    // Kept so the test can prove the layer object was replaced rather than emptied in place.
    const Group2DPtr oldPolylines = c.g2D_Polylines;

    // On a live canvas, the layers, dictionaries, staging line and Bézier path are renewed. The
    // stack, points, mapping values and name set above survive, and the background returns to the
    // system fill colour.
    c.Constructor();

    for (auto [value, layer] : allLayers()) {
        SCOPED_TRACE(value);
        EXPECT_EQ((c.*layer)->Count(), 0);
    }
    EXPECT_NE(c.g2D_Polylines, oldPolylines);
    // The released polyline group still holds the shape that fillAll put in it.
    EXPECT_EQ(oldPolylines->Count(), 1);
    EXPECT_EQ(c.dObject2D->Count(), 0u);
    EXPECT_EQ(c.dGO2D_CurveShape->Count(), 0u);
    EXPECT_EQ(c.lineUnderConstruction->Count(), 0);
    EXPECT_TRUE(c.gpBezier->isEmpty());
    EXPECT_EQ(c.ao2D_Stack.size(), 1u);
    EXPECT_EQ(c.apPoints.size(), 1u);
    EXPECT_EQ(c.xMin, -5);
    EXPECT_EQ(c.xToPixel, 2.5);
    EXPECT_EQ(c.nameInstance, "kept");
    EXPECT_EQ(c.backgroundColor, cnIsotropic::SystemFillColor());
}

TEST_F(LayersTest, EachValueEmptiesItsOwnLayerOnly) {
    for (auto [value, layer] : allLayers()) {
        SCOPED_TRACE(value);
        // Each pass needs a fresh canvas: fillAll adds another shape on every call, and the
        // other-layer checks below expect exactly one.
        cnIsotropic& c = canvas();
        fillAll(c);
        const Group2DPtr before = c.*layer;
        // Clears by the same number that allLayers() pairs with the member.
        c.ClearGroup2D(static_cast<Layer>(value));
        EXPECT_EQ((c.*layer)->Count(), 0);
        EXPECT_NE(c.*layer, before);
        // Whoever still holds the old group keeps seeing its shapes.
        EXPECT_EQ(before->Count(), 1);
        for (auto [other, otherLayer] : allLayers()) {
            if (other != value) {
                EXPECT_EQ((c.*otherLayer)->Count(), 1) << "layer " << other;
            }
        }
    }
}

TEST_F(LayersTest, AllShapeLayersEmptiesTheTwelveAndKeepsLinesAndOvals) {
    cnIsotropic& c = canvas();
    fillAll(c);
    c.ClearGroup2D(Layer::AllShapeLayers);
    for (auto [value, layer] : allLayers()) {
        SCOPED_TRACE(value);
        // Layers numbered 0 to 11 are emptied by AllShapeLayers; layers with higher values keep
        // their one shape.
        EXPECT_EQ((c.*layer)->Count(), value <= 11 ? 0 : 1);
    }
}

TEST_F(LayersTest, OtherValuesChangeNothingAndReportNothing) {
    cnIsotropic& c = canvas();
    fillAll(c);
    std::vector<Group2DPtr> before;
    for (auto [value, layer] : allLayers()) {
        before.push_back(c.*layer);
    }
    // None of -1, 16 and 100 names a layer here. Each cast must leave every pointer as it was and
    // produce no message, log line or error report.
    for (int64_t v : {-1, 16, 100}) {
        c.ClearGroup2D(static_cast<Layer>(v));
    }
    std::size_t i = 0;
    for (auto [value, layer] : allLayers()) {
        // Same pointer, not only same count: an ignored value must not even swap in a new group.
        EXPECT_EQ(c.*layer, before[i++]);
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().logLines.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(LayersTest, AMissingLayerStaysMissingAndTheOthersAreStillEmptied) {
    cnIsotropic& c = canvas();
    fillAll(c);
    c.g2D_Draw = nullptr;
    // Clearing a null layer, alone or through AllShapeLayers, leaves it null instead of creating a
    // group. The remaining layers are still emptied, with no error report.
    c.ClearGroup2D(Layer::g2D_Draw);
    EXPECT_EQ(c.g2D_Draw, nullptr);
    c.ClearGroup2D(Layer::AllShapeLayers);
    EXPECT_EQ(c.g2D_Draw, nullptr);
    EXPECT_EQ(c.g2D_StraightLines->Count(), 0);
    EXPECT_EQ(c.g2D_BezSeg->Count(), 0);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(LayersTest, ClearingLeavesEverythingButTheLayerAlone) {
    cnIsotropic& c = canvas();
    c.xToPixel = 3;
    c.backgroundColor = Colors::Green;
    c.lineUnderConstruction->Add(block(1, 1, 1, Colors::Red));
    // A staging shape and a dictionary entry give non-zero counts that clearing must not touch.
    c.dObject2D->Set(Value(1), block(1, 1, 1, Colors::Red));
    c.ClearGroup2D(Layer::AllShapeLayers);
    EXPECT_EQ(c.xToPixel, 3);
    EXPECT_EQ(c.backgroundColor, Colors::Green);
    EXPECT_EQ(c.lineUnderConstruction->Count(), 1);
    EXPECT_EQ(c.dObject2D->Count(), 1u);
}

TEST_F(LayersTest, APolylineGoesAsOneGroupAndALaterOneLandsInTheNewLayer) {
    cnIsotropic& c = canvas();
    // Three nodes yield one group holding two segments; the layer counts the group, not its
    // segments.
    c.PolylineAdd(polyline({{0, 0}, {10, 10}, {20, 0}}), false, 100, Colors::Black, 1);
    EXPECT_EQ(c.g2D_Polylines->Count(), 1);
    c.ClearGroup2D(Layer::g2D_Polylines);
    EXPECT_EQ(c.g2D_Polylines->Count(), 0);
    c.PolylineAdd(polyline({{0, 0}, {5, 5}}), false, 100, Colors::Black, 1);
    ASSERT_EQ(c.g2D_Polylines->Count(), 1);
    // Two nodes give one segment inside the single group stored in the replacement layer.
    EXPECT_EQ(shapeAs<Group2D>(c.g2D_Polylines->Item(0))->Count(), 1);
}

}  // namespace
