#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "geometry/Bezier.h"
#include "xsm_fixture_test.h"

namespace {

using XsmSidePolylineTest = XsmTest;

constexpr int64_t kInside = 1000;

struct SideBuilder {
    int64_t sideType;
    void (*build)(int64_t, int64_t);
};

const std::vector<SideBuilder> kBuilders = {
    {0, XSM::CalcSideHollowBezPoly},
    {1, XSM::CalcSideStraightPoly},
    {2, XSM::CalcSideBezierPoly},
    {3, XSM::CalcSideSponsonBezPoly},
};

TEST_F(XsmSidePolylineTest, NodeCountsBySideType) {
    struct Row {
        int64_t n;
        int64_t hollow;  // also the sponson side
        int64_t straight;
        int64_t bezier;
    };
    const std::vector<Row> rows = {
        {32, 31, 32, 32}, {31, 31, 32, 31}, {120, 119, 120, 120},  {5, 9, 10, 10},
        {10, 9, 10, 10},  {33, 33, 34, 33}, {1000, 199, 200, 200},
    };
    SetStation(kInside, {300, 150, 250, -100, 300});
    Solved(kInside, 6, 0.2);
    for (const Row& row : rows) {
        for (const SideBuilder& b : kBuilders) {
            b.build(kInside, row.n);
            const int64_t expected = b.sideType == 1   ? row.straight
                                     : b.sideType == 2 ? row.bezier
                                                       : row.hollow;
            EXPECT_EQ(XSM::polySide->nodeCount(), expected)
                << "n " << row.n << " side type " << b.sideType;
        }
    }
}

TEST_F(XsmSidePolylineTest, SideRunsFromTheSeamToTheLowerEndPoint) {
    struct Row {
        int64_t station;
        Point lower;
    };
    const std::vector<Row> rows = {{kInside, {250, 0}}, {kEnter - 20, {4, -100}}};
    for (const Row& row : rows) {
        SetStation(row.station, {300, 150, 250, -100, 300});
        Solved(row.station, 6, 0.2);
        for (const SideBuilder& b : kBuilders) {
            b.build(row.station, 32);
            const std::vector<Point> nodes = Nodes(XSM::polySide);
            SCOPED_TRACE(b.sideType);
            EXPECT_EQ(nodes.front(), (Point{300, 150}));
            EXPECT_NEAR(nodes.back().X, row.lower.X, 1e-9);
            EXPECT_NEAR(nodes.back().Y, row.lower.Y, 1e-9);
            EXPECT_EQ(XSM::iPositionMostRecent, row.station);
        }
    }
}

TEST_F(XsmSidePolylineTest, SideNeverCrossesTheCentreLine) {
    // No hollowness near the bow: the apex stands straight above the keel edge, 4 mm off the
    // centre line, and the lower segment's crossbar control lies beyond the centre line.
    Set("Hollowness", 0);
    const int64_t p = kEnter - 60;
    SetStation(p, {52.45, 317.53, 0, 47.28, 360});
    Solved(p, 6, 0.177394);
    XSM::CalcSideHollowBez(p);
    const BezData& lower = *XSM::sideHollowDown;
    const std::vector<Point> curve = MathRtrnPts::BezierCreatePointArray(
        lower.endPt1, lower.endPt2, lower.controlPt1, lower.controlPt2, 16);
    ASSERT_LT(std::min_element(curve.begin(), curve.end(),
                               [](const Point& a, const Point& b) { return a.X < b.X; })
                  ->X,
              0);
    XSM::CalcSideHollowBezPoly(p, 32);
    const std::vector<Point> nodes = Nodes(XSM::polySide);
    ASSERT_EQ(nodes.size(), 31u);
    EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(), [](const Point& n) { return n.X < 0; }), 0);
    EXPECT_GT(std::count_if(nodes.begin(), nodes.end(), [](const Point& n) { return n.X == 0; }),
              0);
}

TEST_F(XsmSidePolylineTest, EachBuildReplacesTheNodeArray) {
    SetStation(1000, {300, 150, 250, -100, 300});
    SetStation(2000, {200, 120, 180, -90, 260});
    Solved(1000, 6, 0.2);
    Solved(2000, 6, 0.1);
    XSM::CalcSideHollowBezPoly(1000, 32);
    const auto first = XSM::polySide->apNuck;
    const std::vector<Point> firstNodes = *first;
    XSM::CalcSideHollowBezPoly(2000, 32);
    EXPECT_EQ(*first, firstNodes);  // a holder of the old array keeps the old nodes
    EXPECT_EQ(XSM::polySide->apNuck->front(), (Point{200, 120}));
    EXPECT_NEAR(XSM::polySide->apNuck->back().X, 180, 1e-9);
}

// Where the waterline half-breadth reaches the seam's, a side that bends at an apex (hollow,
// sponson) is the upright wall it approaches. The hull tables step by a hundredth of a millimetre;
// against the side one step inside the seam, the sides at it and one or seven hundredths outside it
// move no node further than their lower end point moved, and each runs down the wall without
// turning back up. Seam and exit angles of the built-in design widened to a wall ("MaxWtrWth" 580,
// station 2764), where a side that took the wrong end of its crossbar zigzagged 9.5 mm up the wall.
TEST_F(XsmSidePolylineTest, ApexSideAtTheSeamIsTheWallItApproaches) {
    // The rounding of coordinates near 300 mm, far below the hundredth the waterline moves.
    constexpr double kRounding = 1e-9;
    const Point seam{289.67, 206.37};
    const double approachedWaterline = seam.X - 0.01;
    const std::vector<SideBuilder> apexSides = {
        {0, XSM::CalcSideHollowBezPoly},
        {3, XSM::CalcSideSponsonBezPoly},
    };
    for (const SideBuilder& b : apexSides) {
        for (double exit : {0.0, 0.2, 0.636}) {
            Solved(kInside, 6, exit);
            for (int64_t n : {32, 120}) {
                SetStation(kInside, {seam.X, seam.Y, approachedWaterline, -100, 300});
                b.build(kInside, n);
                const std::vector<Point> approached = Nodes(XSM::polySide);
                for (double waterline : {seam.X, seam.X + 0.01, seam.X + 0.07}) {
                    SetStation(kInside, {seam.X, seam.Y, waterline, -100, 300});
                    b.build(kInside, n);
                    const std::vector<Point> wall = Nodes(XSM::polySide);
                    SCOPED_TRACE(testing::Message()
                                 << "side type " << b.sideType << ", exit " << exit << ", n " << n
                                 << ", waterline " << waterline);
                    ASSERT_EQ(wall.size(), approached.size());
                    for (std::size_t i = 0; i < wall.size(); ++i) {
                        EXPECT_LE(
                            std::hypot(wall[i].X - approached[i].X, wall[i].Y - approached[i].Y),
                            waterline - approachedWaterline + kRounding)
                            << "node " << i;
                        if (i > 0) {
                            EXPECT_LT(wall[i].Y, wall[i - 1].Y) << "node " << i;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
