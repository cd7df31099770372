/*
 * Checks Catmull::CatmullSegment in its point-vector and Dou2Array forms on one four-point
 * segment. The fixture swaps ListBoxDisplayArrays::showWindow for a counter, so trace windows are
 * counted and not shown, and it resets the class in TearDown. The tests count samples, trace
 * windows and trace files on the desktop, and check that refusals come before any output.
 */
#include <cmath>

#include "diagnostics/ListBoxDisplayArrays.h"
#include "hull/spline/Catmull.h"
#include "support/TestEnvironment.h"
#include "util/Dou2Array.h"

namespace {

// Counts the list windows the single-segment forms show for their trace.
class CatmullSegmentTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The hook captures this, so TearDown resets ListBoxDisplayArrays before the base teardown
        // and the hook does not outlive the fixture.
        ListBoxDisplayArrays::showWindow = [this] { ++listWindows; };
    }
    void TearDown() override {
        ListBoxDisplayArrays::Reset();
        ServicesTest::TearDown();
    }
    int listWindows = 0;
};

TEST_F(CatmullSegmentTest, PointFormSamplesOneSegmentAndShowsItsTrace) {
    std::vector<Point> curve;
    // Even with 1 as its last argument the point form yields five samples, starting at P1's x of
    // 10 and ending at P2's y of 3.
    Catmull().CatmullSegment(0, 0, 10, 5, 20, 3, 30, 8, 5, curve, 1);
    ASSERT_EQ(curve.size(), 5u);
    EXPECT_NEAR(curve.front().X, 10, 1e-9);
    EXPECT_NEAR(curve.back().Y, 3, 1e-9);
    EXPECT_EQ(listWindows, 1);
    const auto files = listFolder(desktop() + "/DeBug_Pelk");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].find("_Duo3Array"), std::string::npos);
}

TEST_F(CatmullSegmentTest, ColumnFormAlsoWritesItsOutput) {
    Dou2Array curve;
    Catmull().CatmullSegment(0, 0, 10, 5, 20, 3, 30, 8, 5, curve, 5000);
    // A last argument of 5000 gives 2000 columns, and this form writes a second trace file.
    EXPECT_EQ(curve.NumElement(), 2000);
    EXPECT_EQ(listFolder(desktop() + "/DeBug_Pelk").size(), 2u);
}

// Order is checked pair by pair with a strict greater-than, so equal x values (P1 and P2 at x =
// 10) pass that check and are caught as duplicate points. Each refusal posts the same message once
// per form, leaves both outputs as passed and opens no window.
TEST_F(CatmullSegmentTest, RefusalsComeBeforeAnyOutput) {
    struct Case {
        double x0, y0, x1, y1, x2, y2, x3, y3;
        const char* message;
    };
    const Case cases[] = {
        {5, 0, 0, 0, 10, 0, 20, 0,
         "CatmullSegment passed values not in order along the x axis: x0 > x1"},
        {0, 0, 10, 0, 5, 0, 20, 0,
         "CatmullSegment passed values not in order along the x axis: x1 > x2"},
        {0, 0, 10, 0, 20, 0, 15, 0,
         "CatmullSegment passed values not in order along the x axis: x2 > x3"},
        {0, 0, 10, 1, 10, 1, 20, 0,
         "CatmullSegment passed two consecutive control points at the same place (P1 and P2)."},
        {0, 0, 10, 1, 20, 1, 20, 1,
         "CatmullSegment passed two consecutive control points at the same place (P2 and P3)."},
    };
    for (const Case& c : cases) {
        svc().messages.clear();
        std::vector<Point> points{{7, 7}};
        Catmull().CatmullSegment(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 0, points, 10);
        EXPECT_EQ(points, (std::vector<Point>{{7, 7}}));
        Dou2Array columns(0);
        Catmull().CatmullSegment(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 5, columns, 10);
        // A Dou2Array built with 0 reports one element, and it still does after the refusal.
        EXPECT_EQ(columns.NumElement(), 1);
        EXPECT_EQ(svc().messages, (std::vector<std::string>{c.message, c.message}));
    }
    EXPECT_EQ(listWindows, 0);
}

}  // namespace
