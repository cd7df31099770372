/*
 * Checks how a PolylinePix gains and loses nodes: its starting state, appending another polyline,
 * adding points with repeat removal, adding single points, and emptying. apNuck is a copyable
 * smart pointer to the node vector. Tests can reset it to provoke reportedPixFailure, or hold a
 * copy of it to see that EmptyAll keeps the same vector. The derived fields (lenSeg, lenPolyline,
 * the extreme indices) are expected to change only through CalcAncillaryData, never through the
 * building calls.
 */
#include <cmath>
#include <limits>

#include "platform/core/shapes/Group2D.h"
#include "polyline/PolylinePixTestSupport.h"

// Building the node list of a pixel polyline.

TEST_F(PixTest, ANewPolylineHasEmptyArraysNoGroupAndZeros) {
    // Every extreme index starts at 0 and g2D_Nuck at null. EmptyAll is the call shown to create a
    // group.
    const PolylinePix p;
    ASSERT_NE(p.apNuck, nullptr);
    EXPECT_TRUE(p.apNuck->empty());
    EXPECT_TRUE(p.lenSeg.empty());
    EXPECT_TRUE(p.indexInflections.empty());
    EXPECT_EQ(p.g2D_Nuck, nullptr);
    EXPECT_EQ(p.lenPolyline, 0.0);
    EXPECT_EQ(p.maxX_Index, 0);
    EXPECT_EQ(p.maxY_Index, 0);
    EXPECT_EQ(p.minX_Index, 0);
    EXPECT_EQ(p.minY_Index, 0);
}

TEST_F(PixTest, AddPolylineAppendsCopiesOfEveryNode) {
    PolylinePix p = pix({{0, 0}, {1, 2}});
    PolylinePix other = pix({{1, 2}, {5, 5}});
    // Appending (1,2),(5,5) to nodes ending at (1,2) keeps both (1,2) nodes, four nodes in all.
    p.AddPolyline(other);
    EXPECT_EQ(*p.apNuck, (std::vector<Point>{{0, 0}, {1, 2}, {1, 2}, {5, 5}}))
        << "the joint node twice: no test for repeats";
    (*other.apNuck)[1] = {9, 9};
    other.apNuck->push_back({7, 7});
    EXPECT_EQ(p.apNuck->back(), (Point{5, 5})) << "copies, not the other's array";

    // An empty polyline adds nothing.
    p.AddPolyline(PolylinePix());
    EXPECT_EQ(p.apNuck->size(), 4u);

    PolylinePix self = pix({{0, 0}, {1, 0}, {2, 0}});
    // Appending a polyline to itself is expected to add its three nodes once, giving six, not to
    // keep growing.
    self.AddPolyline(self);
    EXPECT_EQ(*self.apNuck, (std::vector<Point>{{0, 0}, {1, 0}, {2, 0}, {0, 0}, {1, 0}, {2, 0}}));

    PolylinePix broken;
    // A null node array in the added polyline is reported and leaves p at four nodes.
    broken.apNuck.reset();
    p.AddPolyline(broken);
    EXPECT_TRUE(reportedPixFailure("AddPolyline"));
    EXPECT_EQ(p.apNuck->size(), 4u);
}

TEST_F(PixTest, AddPointsDropsRepeatsOfTheEndAndOfNeighbours) {
    struct Case {
        std::vector<Point> nodes;
        std::vector<Point> points;
        std::vector<Point> appended;
    };
    const double sum = 0.1 + 0.2;  // one unit in the last place from 0.3
    // Each row gives the starting nodes, the points passed, and what should be appended. Row one
    // drops the leading (1,2) as a repeat of the last node and the second (3,4) as a repeat of its
    // neighbour, but keeps the later (1,2). Row three drops 0.1+0.2 against 0.3, so the comparison
    // allows a few units in the last place; row four's gap of 14 units is kept.
    const std::vector<Case> cases = {
        {{{1, 2}}, {{1, 2}, {1, 2}, {3, 4}, {3, 4}, {1, 2}}, {{3, 4}, {1, 2}}},
        {{}, {{1, 2}, {1, 2}, {3, 4}}, {{1, 2}, {3, 4}}},
        {{{0.3, 1}}, {{sum, 1}, {5, 5}}, {{5, 5}}},
        {{{1.0, 1}}, {{1.0 + 3e-15, 1}}, {{1.0 + 3e-15, 1}}},  // 14 units apart: different
        {{{1, 2}}, {}, {}},
        {{{1, 2}}, {{1, 2}}, {}},
    };
    for (const Case& c : cases) {
        PolylinePix viaArray = pix(c.nodes);
        std::vector<Point> given = c.points;
        // AddPoints takes the vector by reference and is expected to leave in it only the points
        // it appended.
        viaArray.AddPoints(given);
        EXPECT_EQ(given, c.appended) << "the caller's array holds what was appended";

        std::vector<Point> want = c.nodes;
        want.insert(want.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(*viaArray.apNuck, want);
    }
    PolylinePix listed = pix({{1, 2}});
    // The braced-list call follows the same rules, with no caller's vector to rewrite.
    listed.AddPoints({{1, 2}, {1, 2}, {3, 4}, {3, 4}, {1, 2}});
    EXPECT_EQ(*listed.apNuck, (std::vector<Point>{{1, 2}, {3, 4}, {1, 2}}));
    listed.AddPoints({});
    EXPECT_EQ(listed.apNuck->size(), 3u);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(PixTest, DuplicateRemoveKeepsTheFirstOfEveryRun) {
    const Point a{1, 1}, b{2, 2};
    std::vector<Point> runs = {a, a, b, b, b, a};
    // Each run collapses to its first point, but a later return to an earlier value is kept.
    PolylinePix().DuplicateRemove(runs);
    EXPECT_EQ(runs, (std::vector<Point>{a, b, a}));

    // Each point within 10 units in the last place of the next: the drift collapses to its start.
    std::vector<Point> drift;
    double x = 1.0;
    for (int i = 0; i < 5; ++i) {
        drift.push_back({x, 0});
        // Each point is eight steps from the one before, so the first and last are 32 units apart.
        // All of them still collapse, which shows each point is compared with its neighbour, not
        // with the first kept point.
        for (int step = 0; step < 8; ++step) {
            x = std::nextafter(x, 2.0);
        }
    }
    PolylinePix().DuplicateRemove(drift);
    EXPECT_EQ(drift, (std::vector<Point>{{1.0, 0}}));
}

TEST_F(PixTest, AddOnePointComparesExactlyWithTheLastNodeOnly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PolylinePix p = pix({{0.3, 1}, {4, 4}});
    // A repeat of the last node is dropped.
    p.AddOnePoint({4, 4});
    EXPECT_EQ(p.apNuck->size(), 2u);
    p.AddOnePoint({0.3, 1});  // equal to an earlier node
    // Only the last node is compared, and exactly: 0.1+0.2 is kept beside 0.3. NaN never equals
    // itself, so both NaN points are kept, for six nodes.
    p.AddOnePoint({0.1 + 0.2, 1});
    p.AddOnePoint({nan, 1});
    p.AddOnePoint({nan, 1});
    EXPECT_EQ(p.apNuck->size(), 6u);
}

TEST_F(PixTest, EmptyAllClearsTheSameArrayAndGivesANewGroup) {
    PolylinePix p = pix({{0, 0}, {3, 4}, {6, 0}});
    p.CalcAncillaryData();
    const auto held = p.apNuck;
    // EmptyAll is expected to clear the held vector in place and make a fresh empty group on each
    // call. It leaves lenPolyline, lenSeg and the extreme indices as they were.
    p.EmptyAll();
    EXPECT_EQ(p.apNuck, held);
    EXPECT_TRUE(held->empty());
    ASSERT_NE(p.g2D_Nuck, nullptr);
    EXPECT_EQ(p.g2D_Nuck->Count(), 0);
    EXPECT_EQ(p.lenPolyline, 10.0) << "derived data stays until asked for";
    EXPECT_EQ(p.lenSeg.size(), 2u);
    EXPECT_EQ(p.maxX_Index, 2);

    const auto group = p.g2D_Nuck;
    p.EmptyAll();
    EXPECT_NE(p.g2D_Nuck, group);
}

TEST_F(PixTest, BuildingWithoutANodeArrayIsReported) {
    PolylinePix p;
    // With no node array, each building call is reported under its own name.
    p.apNuck.reset();
    std::vector<Point> points = {{1, 1}};
    p.AddPoints(points);
    EXPECT_TRUE(reportedPixFailure("AddPoints"));
    p.AddOnePoint({1, 1});
    EXPECT_TRUE(reportedPixFailure("AddOnePoint"));
    p.EmptyAll();
    EXPECT_TRUE(reportedPixFailure("EmptyAll"));
}
