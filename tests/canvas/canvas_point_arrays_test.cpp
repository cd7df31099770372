/*
 * Tests how cnIsotropic turns arrays of world points into chains of straight CurveShape segments.
 * A chain of n points is mapped to pixels and joined into n − 1 segments inside one Group2D. That
 * group is either added to g2D_CurveLines1 or stored by name in dGO2D_CurveShape. Named groups can
 * later be copied and recoloured onto the fade layer or, through the deprecated call, shared onto
 * g2D_CurveLines1. Resizing apPoints and the reports made when a layer, dictionary or array is
 * missing are covered too.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"

namespace {

using Ends = std::vector<std::array<double, 4>>;

class PointArraysTest : public CanvasTest {
  protected:
    // The mapping puts 2 pixels in each world unit, with world (0, 0) at pixel (100, 50).
    cnIsotropic& mapped() { return mappedCanvas(200, 100, 100, 50, 2); }

    // Lists each member's pixel end points and checks that every segment has Order 0.
    static Ends ends(const Object2DPtr& group) {
        Ends rows;
        auto g = shapeAs<Group2D>(group);
        for (int64_t i = 0; i < g->Count(); ++i) {
            auto s = shapeAs<CurveShape>(g->Item(i));
            EXPECT_EQ(s->Order, 0);
            rows.push_back({s->X, s->Y, s->X2, s->Y2});
        }
        return rows;
    }

    static Group2DPtr named(cnIsotropic& c, const std::string& name) {
        return shapeAs<Group2D>(c.dGO2D_CurveShape->Value(Value(name)));
    }
};

TEST_F(PointArraysTest, ResizingGivesFreshPointsAtTheOrigin) {
    cnIsotropic& c = mapped();
    c.apPoints = {{5, 5}};
    // The argument is the last index, so 3 leaves four points, all reset to (0, 0) rather than
    // keeping (5, 5).
    c.Resize_apPoints(3);
    EXPECT_EQ(c.apPoints, (std::vector<Point>(4, Point{0, 0})));
    // −1, or any lower value, empties the array without an error report.
    c.Resize_apPoints(-1);
    EXPECT_TRUE(c.apPoints.empty());
    c.Resize_apPoints(-7);
    EXPECT_TRUE(c.apPoints.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(PointArraysTest, ThePointChainIsDrawnOrStoredAsOneGroup) {
    struct Row {
        std::vector<Point> points;
        Ends ends;
    };
    // An empty or one-point chain still adds one group with no segments; points map as (100 + 2x,
    // 50 − 2y) rounded to whole pixels, so (0.3, 0.2) becomes (100.6, 49.6), stored as (101, 50).
    const Row rows[] = {
        {{}, {}},
        {{{1, 1}}, {}},
        {{{0, 0}, {10, 0}, {10, 10}, {0.3, 0.2}},
         {{100, 50, 120, 50}, {120, 50, 120, 30}, {120, 30, 101, 50}}},
    };
    for (const Row& r : rows) {
        cnIsotropic& c = mapped();
        c.apPoints = r.points;
        c.Draw_apPoints(70, Colors::Red, 3);
        c.AddToDictionary_apPoints("chain", 70, Colors::Red, 3);
        c.AddPointArrayToDictionary(std::make_shared<std::vector<Point>>(r.points), "passed", 70,
                                    Colors::Red, 3);
        ASSERT_EQ(c.g2D_CurveLines1->Count(), 1);
        EXPECT_EQ(ends(c.g2D_CurveLines1->Item(0)), r.ends);
        EXPECT_EQ(ends(named(c, "chain")), r.ends);
        EXPECT_EQ(ends(named(c, "passed")), r.ends);
        // None of the three calls changes apPoints.
        EXPECT_EQ(c.apPoints, r.points);
        if (!r.ends.empty()) {
            auto first = shapeAs<CurveShape>(named(c, "passed")->Item(0));
            // Each segment takes the colour, opacity and width passed in.
            EXPECT_EQ(first->BorderColor, Colors::Red);
            EXPECT_EQ(first->BorderOpacity, 70);
            EXPECT_EQ(first->BorderWidth, 3);
        }
    }
}

TEST_F(PointArraysTest, StoringAgainReplacesTheGroup) {
    cnIsotropic& c = mapped();
    const auto two = std::make_shared<std::vector<Point>>(std::vector<Point>{{0, 0}, {1, 1}});
    c.AddPointArrayToDictionary(two, "a", 100, Colors::Red, 1);
    c.apPoints = {{0, 0}, {2, 2}};
    c.AddToDictionary_apPoints("b", 100, Colors::Red, 1);
    c.AddToDictionary_apPoints("c", 100, Colors::Red, 1);
    // Removed and stored again: "b" moves to the end; assigned over: "a" keeps its place.
    c.AddToDictionary_apPoints("b", 100, Colors::Red, 1);
    c.AddPointArrayToDictionary(std::make_shared<std::vector<Point>>(1, Point{1, 1}), "a", 100,
                                Colors::Red, 1);
    // Only "b" was removed and stored again, so it alone moves behind "c".
    EXPECT_EQ(c.dGO2D_CurveShape->Keys(), (std::vector<Value>{Value("a"), Value("c"), Value("b")}));
    // The one-point array replaces the old "a" with a group that has no segments.
    EXPECT_EQ(named(c, "a")->Count(), 0);
    EXPECT_EQ(named(c, "b")->Count(), 1);
}

TEST_F(PointArraysTest, ANilPointArrayIsReportedAndStoresNothing) {
    cnIsotropic& c = mapped();
    c.AddPointArrayToDictionary(
        std::make_shared<std::vector<Point>>(std::vector<Point>{{0, 0}, {1, 1}}), "a", 100,
        Colors::Red, 1);
    // A null array is only announced, with a message, a log line and a stack trace; the stored "a"
    // stays and no error report is made.
    c.AddPointArrayToDictionary(nullptr, "a", 100, Colors::Red, 1);
    const std::string message = "cnIsotropic.AddPointArrayToDictionary passed a Nil pointArray";
    EXPECT_EQ(svc().messages, std::vector<std::string>{message});
    EXPECT_TRUE(logged(message));
    EXPECT_TRUE(std::any_of(svc().logLines.begin(), svc().logLines.end(), [](auto& l) {
        return l.find("STACK STARTS HERE") != std::string::npos;
    }));
    EXPECT_EQ(named(c, "a")->Count(), 1);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(PointArraysTest, AFadedCopyIsRecolouredAndTheNamedGroupKeepsItsColours) {
    cnIsotropic& c = mapped();
    c.apPoints = {{0, 0}, {10, 0}, {10, 10}};
    c.AddToDictionary_apPoints("keel", 100, Colors::Blue, 4);
    const Group2DPtr original = named(c, "keel");
    // Each curve is copied rather than shared, with its border colour and opacity replaced and its
    // width kept.
    c.Clone_dGO2D_ToFade("keel", Colors::Red, 30);
    ASSERT_EQ(c.g2D_FadeG2D_Lines->Count(), 1);
    auto faded = shapeAs<Group2D>(c.g2D_FadeG2D_Lines->Item(0));
    EXPECT_NE(faded, original);
    ASSERT_EQ(faded->Count(), 2);
    EXPECT_EQ(ends(faded), ends(original));
    for (int64_t i = 0; i < 2; ++i) {
        EXPECT_NE(faded->Item(i), original->Item(i));
        EXPECT_EQ(faded->Item(i)->BorderColor, Colors::Red);
        EXPECT_EQ(faded->Item(i)->BorderOpacity, 30);
        EXPECT_EQ(faded->Item(i)->BorderWidth, 4);
        EXPECT_EQ(original->Item(i)->BorderColor, Colors::Blue);
        EXPECT_EQ(original->Item(i)->BorderOpacity, 100);
    }
    // Changing the copy never reaches the original.
    faded->Item(0)->X = -50;
    // World x 0 is pixel 100, the original's unchanged start.
    EXPECT_EQ(original->Item(0)->X, 100);
    // The copy lies beneath, the named group over everything else.
    const QImage image = rendered(c);
    // At (110, 50), on the first segment, the named group's blue covers the red copy beneath it.
    EXPECT_EQ(image.pixelColor(110, 50), QColor(Qt::blue));

    // An unknown name copies nothing and, unlike a null array, shows no message.
    c.Clone_dGO2D_ToFade("absent", Colors::Red, 30);
    EXPECT_EQ(c.g2D_FadeG2D_Lines->Count(), 1);
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(PointArraysTest, AFadedCopyOfAGroupWithANonCurveFailsWhole) {
    cnIsotropic& c = mapped();
    auto group = std::make_shared<Group2D>();
    auto curve = std::make_shared<CurveShape>();
    curve->BorderColor = Colors::Blue;
    group->Add(curve);
    group->Add(block(1, 1, 1, Colors::Blue));
    c.dGO2D_CurveShape->Set(Value("mixed"), group);
    // The block makes the copy fail as a whole: no partial group reaches the fade layer and the
    // curve keeps its blue.
    c.Clone_dGO2D_ToFade("mixed", Colors::Red, 30);
    EXPECT_EQ(c.g2D_FadeG2D_Lines->Count(), 0);
    EXPECT_EQ(curve->BorderColor, Colors::Blue);
    EXPECT_TRUE(reportedOnce(
        "cnIsotropic.Clone_dGO2D_ToFade\n\nCLASS: cnIsotropic\nMETHOD: Clone_dGO2D_ToFade"));
}

TEST_F(PointArraysTest, TheDeprecatedCopyWarnsAndSharesTheRestyledShapes) {
    cnIsotropic& c = mapped();
    // The warning appears on every call, even for an unknown name that copies nothing.
    c.DictAllCurveCopyTo_g2DAllCurve("absent", 50, Colors::Red, 2);
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{"DictAllCurveCopyTo_g2DAllCurve should not be used"});
    EXPECT_EQ(c.g2D_CurveLines1->Count(), 0);

    c.apPoints = {{0, 0}, {10, 0}, {10, 10}};
    c.AddToDictionary_apPoints("keel", 80, Colors::Blue, 4);
    c.DictAllCurveCopyTo_g2DAllCurve("keel", 50, Colors::Red, 2);
    EXPECT_EQ(svc().messages.size(), 2u);
    ASSERT_EQ(c.g2D_CurveLines1->Count(), 1);
    auto shown = shapeAs<Group2D>(c.g2D_CurveLines1->Item(0));
    const Group2DPtr original = named(c, "keel");
    ASSERT_EQ(shown->Count(), 2);
    // The group on the layer holds the same shape objects, so restyling them to 50, red and 2
    // changes the named group too.
    EXPECT_EQ(shown->Item(1), original->Item(1));
    EXPECT_EQ(original->Item(1)->BorderColor, Colors::Red);
    EXPECT_EQ(original->Item(1)->BorderOpacity, 50);
    EXPECT_EQ(original->Item(1)->BorderWidth, 2);
}

TEST_F(PointArraysTest, FailuresNameTheirLabels) {
    cnIsotropic& c = mapped();
    c.g2D_CurveLines1 = nullptr;
    c.dGO2D_CurveShape = nullptr;
    c.Draw_apPoints(1, Colors::Red, 1);
    // Resizing needs neither missing container, so it succeeds without a report and leaves three
    // points.
    c.Resize_apPoints(2);
    c.DictAllCurveCopyTo_g2DAllCurve("x", 1, Colors::Red, 1);
    // Two reports: Draw_apPoints with CLASS and METHOD labels, and the deprecated copy with CUSTOM
    // CONTROL and METHOD NAME.
    ASSERT_EQ(svc().errorReports.size(), 2u);
    EXPECT_NE(svc().errorReports[0].find("CLASS: cnIsotropic\nMETHOD: Draw_apPoints"),
              std::string::npos);
    EXPECT_NE(svc().errorReports[1].find(
                  "CUSTOM CONTROL: cnIsotropic\nMETHOD NAME: DictAllCurveCopyTo_g2DAllCurve"),
              std::string::npos);
    EXPECT_EQ(c.apPoints.size(), 3u);
}

}  // namespace
