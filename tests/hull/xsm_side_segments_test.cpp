#include <cmath>
#include <string>
#include <vector>

#include "xsm_fixture_test.h"

namespace {

using XsmSideTest = XsmTest;

constexpr int64_t kInside = 1000;  // within the waterline and underwater spans

void ExpectNear(const Point& actual, const Point& expected, double tolerance) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

bool Finite(const Point& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

TEST_F(XsmSideTest, LowerEndPointFollowsTheWaterlineSpan) {
    struct Row {
        int64_t station;
        Point lower;
    };
    const std::vector<Row> rows = {
        {kEnter - 1, {4, -80}}, {kEnter, {120, 0}},     {kInside, {120, 0}},
        {kLeave, {120, 0}},     {kLeave + 1, {4, -80}},
    };
    for (const Row& row : rows) {
        SetStation(row.station, {200, 150, 120, -80, 250});
        Solved(row.station, 6, -0.25);
        Point seam{7, 7};
        Point lower{7, 7};
        double exit = 9;
        XSM::GetSideValues(row.station, seam, lower, exit);
        SCOPED_TRACE(row.station);
        EXPECT_EQ(seam, (Point{200, 150}));
        EXPECT_EQ(lower, row.lower);
        EXPECT_EQ(exit, -0.25);  // passed on unchanged, also when negative
    }
}

TEST_F(XsmSideTest, MissingDesignValueLeavesThePointsAsGiven) {
    Erase("Enter");
    Point seam{7, 7};
    Point lower{8, 8};
    double exit = 9;
    XSM::GetSideValues(kInside, seam, lower, exit);
    EXPECT_EQ(seam, (Point{7, 7}));
    EXPECT_EQ(lower, (Point{8, 8}));
    EXPECT_EQ(exit, 9);
    EXPECT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(Count(svc().logLines, "Exception - XSM.GetSideValues"), 1);
}

TEST_F(XsmSideTest, StraightStretchEnds) {
    struct Row {
        Point seam;
        double waterline;
        Point superior;
        Point inferior;
    };
    const std::vector<Row> rows = {
        {{100, 150}, 85, {99, 130}, {88, 20}},  // d = 20, dx = 2
        {{100, 50}, 90, {99, 40}, {93, 10}},    // rise 50: d = 10
        {{100, 200}, 80, {99, 180}, {83, 20}},  // rise 200: d = 20
        {{90, 150}, 90, {90, 130}, {90, 20}},   // seam straight above: dx = 0
        {{80, 150}, 95, {81, 130}, {92, 20}},   // seam inboard: dx = -2
        {{100, 0}, 90, {100, 0}, {90, 0}},      // no rise: the ends themselves
    };
    for (const Row& row : rows) {
        SetStation(kInside, {row.seam.X, row.seam.Y, row.waterline, -100, 250});
        Point superior;
        Point inferior;
        XSM::SideStraightSuperiorInferiorPt(kInside, superior, inferior);
        SCOPED_TRACE(row.seam.X + row.seam.Y);
        ExpectNear(superior, row.superior, 1e-12);
        ExpectNear(inferior, row.inferior, 1e-12);
    }
}

TEST_F(XsmSideTest, BezierSideArms) {
    struct Row {
        int64_t shallow;
        double arm;
    };
    const std::vector<Row> rows = {{4, 5}, {9, 10}, {0, 1}};
    SetStation(kInside, {100, 150, 90, -100, 250});
    Solved(kInside, 6, 0.0);
    for (const Row& row : rows) {
        Set("SideBezierShallow", row.shallow);
        XSM::CalcSideBezier(kInside);
        const BezData& b = *XSM::sideBezier;
        SCOPED_TRACE(row.shallow);
        EXPECT_EQ(b.endPt1, (Point{100, 150}));
        EXPECT_EQ(b.endPt2, (Point{90, 0}));
        ExpectNear(b.controlPt1, {100, 150 - row.arm}, 1e-12);
        ExpectNear(b.controlPt2, {90, row.arm}, 1e-12);
    }
    EXPECT_EQ(XSM::iPositionMostRecent, kInside);
}

TEST_F(XsmSideTest, HollowSideWorkedExample) {
    Set("Hollowness", 30);
    SetStation(kInside, {100, 150, 90, -100, 250});
    Solved(kInside, 6, 0.0);
    XSM::CalcSideHollowBez(kInside);
    const BezData& up = *XSM::sideHollowUp;
    const BezData& down = *XSM::sideHollowDown;
    EXPECT_EQ(up.endPt1, (Point{100, 150}));
    ExpectNear(up.endPt2, {93, 75}, 1e-12);
    ExpectNear(up.controlPt1, {100, 131.25}, 1e-12);
    EXPECT_EQ(down.endPt1, up.endPt2);  // the apex is shared
    EXPECT_EQ(down.endPt2, (Point{90, 0}));
    ExpectNear(down.controlPt2, {90, 18.75}, 1e-12);
    // The crossbar through the apex: its two ends lie 0.4 × 75 from the apex, on either side.
    EXPECT_NEAR(std::hypot(up.controlPt2.X - 93, up.controlPt2.Y - 75), 30, 1e-9);
    EXPECT_NEAR(std::hypot(down.controlPt1.X - 93, down.controlPt1.Y - 75), 30, 1e-9);
    EXPECT_NEAR(up.controlPt2.X + down.controlPt1.X, 2 * 93, 1e-9);
}

TEST_F(XsmSideTest, WaterlineControlIsHeldBelowTheApex) {
    SetStation(kInside, {100, 150, 90, -100, 250});
    for (double exit : {-0.8, -0.2, 0.0, 0.3, 0.8, 1.2, 1.5}) {
        Solved(kInside, 6, exit);
        XSM::CalcSideHollowBez(kInside);
        XSM::CalcSideSponsonBez(kInside);
        for (const BezData* lower : {XSM::sideHollowDown.get(), XSM::sideSponsonDown.get()}) {
            const Point& a = lower->endPt1;
            const Point& w = lower->endPt2;
            SCOPED_TRACE(exit);
            EXPECT_LE(lower->controlPt2.X, w.X + 0.8 * (a.X - w.X));
            EXPECT_LE(lower->controlPt2.Y, w.Y + 0.7 * (a.Y - w.Y));
        }
    }
}

TEST_F(XsmSideTest, SponsonSideIgnoresHollowness) {
    SetStation(kInside, {100, 150, 90, -100, 250});
    Solved(kInside, 6, 0.1);
    Set("Hollowness", 10);
    XSM::CalcSideSponsonBez(kInside);
    const BezData up = *XSM::sideSponsonUp;
    Set("Hollowness", 70);
    XSM::CalcSideSponsonBez(kInside);
    ExpectNear(up.endPt2, {95, 90}, 1e-12);
    EXPECT_EQ(up.controlPt1, (Point{100, up.endPt2.Y}));  // below the seam, at the apex's height
    EXPECT_EQ(XSM::sideSponsonUp->controlPt2, up.controlPt2);
    EXPECT_EQ(XSM::sideSponsonDown->endPt1, up.endPt2);
}

// The crossbar of a side that bends at an apex (hollow, sponson) lies across the angle there, along
// the outer bisector (S - A) / |S - A| - (W - A) / |W - A|, which points towards the seam whichever
// way the side leans and runs along the chord when the apex lies on it. The upper segment takes the
// end towards the seam, the lower one the other, each the side's fraction of the apex-to-seam rise
// from the apex. The hollow side at either end of its hollowness has its apex straight above the
// lower end point or straight below the seam.
TEST_F(XsmSideTest, ApexCrossbarLiesAlongTheOuterBisectorItsUpperEndTowardsTheSeam) {
    // Coordinates of a few hundred millimetres computed two ways.
    constexpr double kRounding = 1e-9;
    struct Side {
        const char* what;
        void (*build)(int64_t);
        const std::shared_ptr<BezData>* up;
        const std::shared_ptr<BezData>* down;
        double hollowness;
        double apexRun;   // fraction of the run from W
        double apexRise;  // fraction of the rise from W
        double crossbarHalf;
    };
    const std::vector<Side> sides = {
        {"sponson", XSM::CalcSideSponsonBez, &XSM::sideSponsonUp, &XSM::sideSponsonDown, 40, 0.5,
         0.6, 0.25},
        {"hollow", XSM::CalcSideHollowBez, &XSM::sideHollowUp, &XSM::sideHollowDown, 40, 0.4, 0.5,
         0.4},
        {"hollow, no hollowness", XSM::CalcSideHollowBez, &XSM::sideHollowUp, &XSM::sideHollowDown,
         0, 0, 0.5, 0.4},
        {"hollow, all hollowness", XSM::CalcSideHollowBez, &XSM::sideHollowUp, &XSM::sideHollowDown,
         100, 1, 0.5, 0.4},
    };
    struct Row {
        const char* what;
        double seamBreadth;
    };
    const std::vector<Row> rows = {
        {"flaring", 110},
        {"the waterline a hundredth inside the seam", 100.01},
        {"the seam straight above the waterline", 100},
        {"the waterline a hundredth outside the seam", 99.99},
        {"tumbling home", 90},
    };
    const auto unit = [](double x, double y) {
        const double length = std::hypot(x, y);
        return Point{x / length, y / length};
    };
    for (const Side& side : sides) {
        Set("Hollowness", side.hollowness);
        for (const Row& row : rows) {
            SetStation(kInside, {row.seamBreadth, 150, 100, -100, 250});
            Solved(kInside, 6, 0.3);
            side.build(kInside);
            const BezData& up = **side.up;
            const BezData& down = **side.down;
            const Point s{row.seamBreadth, 150};
            const Point w{100, 0};
            const Point a{w.X + side.apexRun * (s.X - w.X), w.Y + side.apexRise * (s.Y - w.Y)};
            const Point toSeam = unit(s.X - a.X, s.Y - a.Y);
            const Point toWater = unit(w.X - a.X, w.Y - a.Y);
            const Point bar = unit(toSeam.X - toWater.X, toSeam.Y - toWater.Y);
            const double halfLength = side.crossbarHalf * (s.Y - a.Y);
            SCOPED_TRACE(testing::Message() << side.what << ", " << row.what);
            ExpectNear(up.endPt2, a, kRounding);
            ExpectNear(up.controlPt2, {a.X + halfLength * bar.X, a.Y + halfLength * bar.Y},
                       kRounding);
            ExpectNear(down.controlPt1, {a.X - halfLength * bar.X, a.Y - halfLength * bar.Y},
                       kRounding);
        }
    }
}

// Near the ends of the hull the straight side is built for its own station, so that it starts at
// the seam where the deck ends and ends where the bottom strip begins (built for a station 10 mm
// further in, the section crossed itself). At the very ends the seam lies on the lower end point.
TEST_F(XsmSideTest, StraightSideNearTheEndsMeetsItsOwnSeamAndKeel) {
    struct Row {
        int64_t station;
        Point seam;
        Point lower;
    };
    const std::vector<Row> rows = {
        {3, {10, 300}, {4, -10}}, {kLength - 2, {12, 280}, {4, -20}}, {0, {0, 250}, {4, 250}}};
    for (const Row& row : rows) {
        SetStation(row.station + (row.station < 10 ? 7 : -8), {60, 200, 0, -40, 260});
        SetStation(row.station, {row.seam.X, row.seam.Y, 0, row.lower.Y, 320});
        Solved(row.station, 6, 0.2);
        XSM::CalcSideStraight(row.station);
        SCOPED_TRACE(row.station);
        EXPECT_EQ(XSM::iPositionMostRecent, row.station);
        EXPECT_EQ(XSM::sideStraightSuperior->endPt1, row.seam);
        EXPECT_EQ(XSM::sideStraightInferior->endPt2, row.lower);  // outside the span
        for (const BezData* segment :
             {XSM::sideStraightSuperior.get(), XSM::sideStraightInferior.get()}) {
            EXPECT_TRUE(Finite(segment->controlPt1) && Finite(segment->controlPt2));
            EXPECT_TRUE(Finite(segment->endPt1) && Finite(segment->endPt2));
        }
    }
}

TEST_F(XsmSideTest, StraightSideJoinsTheVerticalAndTheExitDirection) {
    SetStation(kInside, {100, 150, 85, -100, 250});
    Solved(kInside, 6, 0.0);
    XSM::CalcSideStraight(kInside);
    const BezData& up = *XSM::sideStraightSuperior;
    const BezData& down = *XSM::sideStraightInferior;
    ExpectNear(up.endPt2, {99, 130}, 1e-12);
    ExpectNear(down.endPt1, {88, 20}, 1e-12);
    // Leaves the seam straight down ...
    EXPECT_EQ(up.controlPt1.X, 100);
    EXPECT_LT(up.controlPt1.Y, 150);
    // ... and reaches the superior point along the straight stretch, from above it.
    const double cross = (up.controlPt2.X - 99) * (20 - 130) - (up.controlPt2.Y - 130) * (88 - 99);
    EXPECT_NEAR(cross, 0, 1e-9);
    EXPECT_GT(up.controlPt2.Y, 130);
    // Exit angle 0: the lower join's control above the waterline point lies on its vertical.
    EXPECT_NEAR(down.controlPt2.X, 85, 1e-12);
    EXPECT_GT(down.controlPt2.Y, 0);
    EXPECT_LT(down.controlPt1.Y, 20);
}

TEST_F(XsmSideTest, RefusedJoinsGiveStraightSegments) {
    // The seam straight above the waterline point and an exit angle of 0: the straight stretch,
    // the seam's vertical and the exit line are one line, so neither join can be formed.
    SetStation(kInside, {90, 150, 90, -100, 250});
    Solved(kInside, 6, 0.0);
    XSM::CalcSideStraight(kInside);
    const BezData& up = *XSM::sideStraightSuperior;
    const BezData& down = *XSM::sideStraightInferior;
    ExpectNear(up.controlPt1, {90, 150 - 20.0 / 3}, 1e-12);
    ExpectNear(up.controlPt2, {90, 130 + 20.0 / 3}, 1e-12);
    ExpectNear(down.controlPt1, {90, 20 - 20.0 / 3}, 1e-12);
    ExpectNear(down.controlPt2, {90, 20.0 / 3}, 1e-12);
    EXPECT_EQ(Count(svc().logLines, "MathByRef.BezierLineJoin: Passed identical lines"), 2);

    XSM::CalcSideStraightPoly(kInside, 32);
    for (const Point& p : Nodes(XSM::polySide)) {
        EXPECT_DOUBLE_EQ(p.X, 90);
    }
}

TEST_F(XsmSideTest, SeamLevelWithTheLowerEndGivesFinitePoints) {
    SetStation(kInside, {100, 0, 90, -100, 250});
    Solved(kInside, 6, 0.3);
    XSM::CalcSideStraightPoly(kInside, 32);
    const std::vector<Point> nodes = Nodes(XSM::polySide);
    ASSERT_EQ(nodes.size(), 32u);
    for (const Point& p : nodes) {
        EXPECT_TRUE(Finite(p));
    }
    EXPECT_EQ(nodes.front(), (Point{100, 0}));
    EXPECT_EQ(nodes.back(), (Point{90, 0}));
}

}  // namespace
