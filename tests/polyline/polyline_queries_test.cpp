/*
 * Checks the read-only queries of PolylineG: turning angles at vertices, length between node
 * indices, the point at a distance along the chain, and extremes by axis name. The length queries
 * sum the lengths stored by CalcAllSegLength, not the current nodes, so a node moved or added
 * without a refresh changes what they return. PointAtDistance refreshes those stored values only
 * when the distance lies within the stored total.
 */
#include <cmath>
#include <limits>

#include "polyline/PolylineTestSupport.h"

TEST_F(PolylineTest, TurningAngles) {
    // Expected angles use this truncated 2π because turns outside the half-turn range are brought
    // back by adding or subtracting it, and the comparisons are exact.
    const double wrap = 6.28318530717958;
    const double pi = 3.141592653589793;
    struct Case {
        std::vector<Point> nodes;
        std::vector<double> want;
    };
    // Fewer than three nodes give no angle. Heading π then -π/2 gives a raw -3π/2, reported as
    // wrap - 3π/2; a reversal from heading 0 to π gives π - wrap. A zero-length segment counts as
    // heading 0, so the repeated node yields -π/2 then π/2.
    const std::vector<Case> cases = {
        {{}, {}},
        {{{0, 0}}, {}},
        {{{0, 0}, {1, 0}}, {}},
        {{{0, 0}, {1, 0}, {2, 0}}, {0}},
        {{{0, 0}, {1, 0}, {1, 1}}, {pi / 2}},
        {{{0, 0}, {1, 0}, {1, -1}}, {-pi / 2}},
        {{{0, 0}, {-1, 0}, {-1, -1}}, {wrap - 3 * pi / 2}},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, {pi / 2, pi / 2, wrap - 3 * pi / 2}},
        {{{0, 0}, {1, 0}, {0, 0}}, {pi - wrap}},
        {{{0, 0}, {0, 1}, {0, 0}}, {wrap - pi}},
        {{{0, 0}, {0, 1}, {0, 1}, {0, 2}}, {-pi / 2, pi / 2}},
    };
    for (const auto& c : cases) {
        const PolylineG p = make(c.nodes);
        EXPECT_EQ(p.AngularChangesAtVertices(), c.want);
    }
}

TEST_F(PolylineTest, LengthBetweenIndices) {
    PolylineG p = make({{0, 0}, {10, 0}, {10, 10}});
    p.CalcAllSegLength();
    struct Case {
        int64_t from, to;
        double want;
    };
    // Indices outside the nodes are clamped (-3 to 99 spans the whole chain), equal indices give
    // 0, and a reversed pair gives 0 rather than a negative length.
    for (const Case& c :
         std::vector<Case>{{0, 2, 20}, {1, 2, 10}, {-3, 99, 20}, {2, 2, 0}, {2, 0, 0}}) {
        EXPECT_EQ(p.CalcLengthBetweenIndices(c.from, c.to), c.want) << c.from << " " << c.to;
    }
    EXPECT_EQ(p.CalcLengthBetweenIndices(0, 2), p.lenPolyline);

    (*p.apNuck)[2].Y = 50;  // moved without a refresh: the old lengths are summed
    EXPECT_EQ(p.CalcLengthBetweenIndices(0, 2), 20);
    // Adding a node leaves one stored length too few for the nodes, and the query then answers -1;
    // below, one node gives 0 and no nodes give -1.
    p.AddOnePoint({0, 0});
    EXPECT_EQ(p.CalcLengthBetweenIndices(0, 1), -1);

    PolylineG one = make({{1, 1}});
    EXPECT_EQ(one.CalcLengthBetweenIndices(0, 5), 0);
    PolylineG none;
    EXPECT_EQ(none.CalcLengthBetweenIndices(0, 5), -1);
}

TEST_F(PolylineTest, PointAtDistance) {
    PolylineG p = make({{0, 0}, {10, 0}, {10, 10}});
    p.CalcAllSegLength();
    struct Case {
        double d;
        Point want;
    };
    // Distances are clamped to the chain: below 0 gives the first node and past the total 20 gives
    // the last; 15 lies 5 into the second segment, at (10, 5).
    for (const Case& c : std::vector<Case>{{0, {0, 0}},
                                           {-1, {0, 0}},
                                           {10, {10, 0}},
                                           {5, {5, 0}},
                                           {15, {10, 5}},
                                           {20, {10, 10}},
                                           {25, {10, 10}}}) {
        EXPECT_EQ(p.PointAtDistance(c.d), c.want) << c.d;
    }

    PolylineG one = make({{3, 3}});
    one.CalcAllSegLength();
    EXPECT_EQ(one.PointAtDistance(7), (Point{3, 3}));
    EXPECT_EQ(one.PointAtDistance(0), (Point{3, 3}));

    // Distance 10 ends at a zero-length segment, and the query gives its shared point without an
    // error.
    PolylineG repeated = make({{0, 0}, {10, 0}, {10, 0}, {10, 10}});
    repeated.CalcAllSegLength();
    EXPECT_EQ(repeated.PointAtDistance(10), (Point{10, 0}));
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(PolylineTest, PointAtDistanceRefreshesStaleLengths) {
    PolylineG p = make({{0, 0}, {10, 0}});
    p.CalcAllSegLength();
    // Distance 5 is within the stored total 10, so the whole derived data is refreshed: two
    // lengths, total 20 and maxY_Index 2.
    p.AddOnePoint({10, 10});
    EXPECT_EQ(p.PointAtDistance(5), (Point{5, 0}));
    EXPECT_EQ(p.lenSeg.size(), 2u);  // refreshed
    EXPECT_EQ(p.lenPolyline, 20);
    EXPECT_EQ(p.maxY_Index, 2);

    PolylineG q = make({{0, 0}, {10, 0}});
    q.CalcAllSegLength();
    q.AddOnePoint({10, 10});
    EXPECT_EQ(q.PointAtDistance(15), (Point{10, 10}));  // above the stored total: no refresh
    EXPECT_EQ(q.lenSeg.size(), 1u);
}

TEST_F(PolylineTest, PointAtDistanceBeyondAShrunkenChainGivesTheLastNode) {
    // The stored total is longer than the nodes after the refresh.
    PolylineG p = make({{0, 0}, {10, 0}, {10, 10}});
    p.CalcAllSegLength();
    // The stored total is 20 and the changed nodes measure 12, so after the refresh 15 lies past
    // the end and the last node comes back without an error.
    p.apNuck->back() = {10, 1};
    p.apNuck->push_back({10, 2});
    const auto r = p.PointAtDistance(15);
    EXPECT_EQ(r, (Point{10, 2}));
    EXPECT_TRUE(svc().errorReports.empty());

    // A polyline that never had nodes yields no point and a reported failure.
    PolylineG none;
    EXPECT_FALSE(none.PointAtDistance(1).has_value());
    EXPECT_TRUE(reportedFailure("PointAtDistance"));
}

// Without nodes there is no point at any distance, whatever lengths were stored before the
// nodes went: the call fails with the out-of-range error of every other index outside the nodes
// and gives no point.
TEST_F(PolylineTest, PointAtDistanceWithoutNodesIsOutOfRange) {
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        bool refreshedBeforeEmptying;  // the stored total stays 20 after the nodes go
        double d;
    };
    for (const Case& c : std::vector<Case>{{"emptied, inside the stored total", true, 5},
                                           {"emptied, at the stored total", true, 20},
                                           {"emptied, beyond the stored total", true, 25},
                                           {"emptied, before the start", true, -1},
                                           {"emptied, not a number", true, notANumber},
                                           {"never measured, not a number", false, notANumber}}) {
        PolylineG p = make({{0, 0}, {10, 0}, {10, 10}});
        if (c.refreshedBeforeEmptying) {
            p.CalcAllSegLength();
        }
        // EmptyAll removes the nodes; the cases cover distances inside, at and beyond the stored
        // total, before the start and NaN.
        p.EmptyAll();
        EXPECT_FALSE(p.PointAtDistance(c.d).has_value()) << c.what;
        ASSERT_EQ(svc().errorReports.size(), 1u) << c.what;
        EXPECT_EQ(
            svc().errorReports[0].rfind("OutOfBoundsException in PolylineG.PointAtDistance", 0), 0u)
            << c.what;
        EXPECT_TRUE(reportedFailure("PointAtDistance")) << c.what;
        // Clears the captured reports and log so the next case again expects exactly one.
        svc().errorReports.clear();
        svc().logLines.clear();
    }
}

TEST_F(PolylineTest, ExtremesByName) {
    const PolylineG p = make({{1, 4}, {7, 2}, {7, 9}, {3, 9}});
    struct Case {
        const char* name;
        double index, value;
    };
    for (const Case& c :
         std::vector<Case>{{"X", 1, 7}, {"Y", 2, 9}, {"", 1, 7}, {"Z", 1, 7}, {"y", 1, 7}}) {
        EXPECT_EQ(p.riMaxValueIdx(c.name), c.index) << c.name;
        EXPECT_EQ(p.rdMaxValue(c.name), c.value) << c.name;
    }
    const PolylineG below = make({{-5, -3}, {-2, -8}});
    EXPECT_EQ(below.riMaxValueIdx("X"), 1);
    EXPECT_EQ(below.rdMaxValue("Y"), -3);
    const PolylineG empty;
    // With no nodes the value is -2147483648 and the index -1.
    EXPECT_EQ(empty.rdMaxValue("X"), -2147483648.0);
    EXPECT_EQ(empty.riMaxValueIdx("X"), -1);
}
