/*
 * Tests appending single points, arrays and whole polylines to a PolylineG, each with its own
 * repeat rule. AddOnePoint drops only exact equals, arrays drop points within 10 ULPs, and
 * AddPolyline uses a coordinate tolerance. Joining onto an empty polyline shares the other's node
 * array, so later edits through either show in both. No append refreshes the derived data.
 * ReduceNodeNum thins the same array object.
 */
#include <cmath>

#include "polyline/PolylineTestSupport.h"

// Exact means the doubles compare equal, so 0.0 and -0.0 count as a repeat. NaN never equals
// itself, so both NaN points are kept.
TEST_F(PolylineTest, AddOnePointDropsAnExactRepeatOnly) {
    PolylineG p;
    p.AddOnePoint({1, 2});
    p.AddOnePoint({1, 2});
    p.AddOnePoint({1, 3});
    expectNodes(*p.apNuck, {{1, 2}, {1, 3}}, 0);

    PolylineG q;
    q.AddOnePoint({0.3, 1});
    q.AddOnePoint({0.1 + 0.2, 1});  // the next double above 0.3: not an exact repeat
    EXPECT_EQ(q.apNuck->size(), 2u);

    PolylineG r;
    r.AddOnePoint({0.3, 1});
    std::vector<Point> more{{0.1 + 0.2, 1}};
    r.AddPoints(more);  // within 10 ULPs: a repeat
    EXPECT_EQ(r.apNuck->size(), 1u);
    // The dropped repeat is also removed from the caller's vector, leaving it empty.
    EXPECT_TRUE(more.empty());

    PolylineG z;
    z.AddOnePoint({0.0, 1});
    z.AddOnePoint({-0.0, 1});
    EXPECT_EQ(z.apNuck->size(), 1u);
    z.AddOnePoint({NAN, 1});
    z.AddOnePoint({NAN, 1});
    EXPECT_EQ(z.apNuck->size(), 3u);
}

// After four kinds of append, the lengths and max indices still describe the first two nodes, so
// callers must rerun CalcAncillaryData.
TEST_F(PolylineTest, EditsLeaveTheDerivedDataAlone) {
    PolylineG p = make({{0, 0}, {3, 4}});
    p.CalcAncillaryData();
    PolylineG other = make({{5, 5}, {6, 6}});
    std::vector<Point> more{{9, 9}};
    p.AddOnePoint({4, 4});
    p.AddPoints(more);
    p.AddPolyline(other, true);
    p.AddPolylineSmart(other, false);
    EXPECT_EQ(p.lenSeg, (std::vector<double>{5}));
    EXPECT_EQ(p.lenPolyline, 5);
    EXPECT_EQ(p.maxX_Index, 1);
    EXPECT_EQ(p.maxY_Index, 1);
}

// Points equal to the last node, and runs within the array, are dropped. The later return to {1,2}
// stays, and the caller's vector ends up holding exactly what was appended.
TEST_F(PolylineTest, AddPointsDropsLeadingRepeatsAndRuns) {
    PolylineG p = make({{0, 0}, {1, 2}});
    std::vector<Point> a{{1, 2}, {1, 2}, {3, 4}, {3, 4}, {5, 6}, {1, 2}};
    p.AddPoints(a);
    expectNodes(*p.apNuck, {{0, 0}, {1, 2}, {3, 4}, {5, 6}, {1, 2}}, 0);
    expectNodes(a, {{3, 4}, {5, 6}, {1, 2}}, 0);

    PolylineG empty;
    empty.AddPoints({{1, 2}, {1, 2}});
    expectNodes(*empty.apNuck, {{1, 2}}, 0);

    std::vector<Point> none;
    p.AddPoints(none);
    std::vector<Point> repeats{{1, 2}, {1, 2}};
    p.AddPoints(repeats);
    EXPECT_TRUE(repeats.empty());
    EXPECT_EQ(p.apNuck->size(), 5u);
}

TEST_F(PolylineTest, BothAddPointsFormsAgree) {
    const Point p{1, 1}, q{2, 3};
    PolylineG a, b;
    a.AddPoints({p, q});
    std::vector<Point> arr{p, q};
    b.AddPoints(arr);
    EXPECT_EQ(*a.apNuck, *b.apNuck);
}

// Works only on the array passed in: it keeps the first node of each run of equal neighbours, and
// the polyline's own nodes stay as they were.
TEST_F(PolylineTest, DuplicateRemoveOnAnArrayKeepsTheFirstOfEachRun) {
    PolylineG p = make({{7, 7}});
    struct Case {
        std::vector<Point> in, out;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}}, {{0, 0}, {1, 0}, {0, 0}}},
        {{}, {}},
        {{{4, 4}}, {{4, 4}}},
    };
    for (auto c : cases) {
        p.DuplicateRemove(c.in);
        EXPECT_EQ(c.in, c.out);
    }
    expectNodes(*p.apNuck, {{7, 7}}, 0);
}

// The empty receiver takes the other's array itself, without any repeat test. A node added through
// either polyline, or a polyline joined onto either, then appears in both: 3, then 4, 5 and 7
// nodes.
TEST_F(PolylineTest, JoiningOntoAnEmptyPolylineSharesTheNodeArray) {
    PolylineG first;
    PolylineG second = make({{0, 0}, {0, 0}, {1, 0}});
    first.AddPolyline(second, true);  // taken over whole: duplicates included
    EXPECT_EQ(first.apNuck, second.apNuck);
    EXPECT_EQ(first.apNuck->size(), 3u);

    second.AddOnePoint({2, 0});
    EXPECT_EQ(first.apNuck->size(), 4u);
    first.AddOnePoint({3, 0});
    EXPECT_EQ(second.apNuck->size(), 5u);
    PolylineG third = make({{4, 0}, {5, 0}});
    first.AddPolyline(third, false);
    EXPECT_EQ(second.apNuck->size(), 7u);

    // Dropping the polyline that gave its array leaves the other's nodes intact.
    {
        PolylineG owner = make({{1, 1}, {2, 2}});
        PolylineG taker;
        taker.AddPolyline(owner, false);
        // Replacing owner drops only its own reference, and the shared array lives on in taker.
        owner = PolylineG();
        expectNodes(*taker.apNuck, {{1, 1}, {2, 2}}, 0);
    }
}

TEST_F(PolylineTest, JoiningAnEmptyPolylineChangesNothing) {
    for (bool every : {false, true}) {
        PolylineG p = make({{1, 1}});
        auto* array = p.apNuck.get();
        PolylineG none;
        p.AddPolyline(none, every);
        p.AddPolylineSmart(none, every);
        EXPECT_EQ(p.apNuck.get(), array);
        EXPECT_EQ(p.apNuck->size(), 1u);
    }
    PolylineG a, b;
    a.AddPolylineSmart(b, false);
    EXPECT_NE(a.apNuck, b.apNuck);
}

// With every false, only the first incoming node is tested against the receiver's last {0,0}, so
// the second {0,0} and the repeated {5,0} stay. With every true, each incoming node is tested, so
// those go too. An offset of 0.00005 counts as equal, while 0.5 does not.
TEST_F(PolylineTest, AddPolylineTestsTheFirstOrEveryNode) {
    struct Case {
        bool every;
        std::vector<Point> other;
        std::vector<Point> appended;
    };
    const std::vector<Case> cases = {
        {true, {{0, 0}, {0, 0}, {5, 0}, {5, 0}, {9, 0}}, {{5, 0}, {9, 0}}},
        {false, {{0, 0}, {0, 0}, {5, 0}, {5, 0}, {9, 0}}, {{0, 0}, {5, 0}, {5, 0}, {9, 0}}},
        {false, {{0.00005, 0}, {1, 0}}, {{1, 0}}},  // equal within the tolerance
        {true, {{0.00005, 0}, {1, 0}}, {{1, 0}}},
        {false, {{0.5, 0}, {1, 0}}, {{0.5, 0}, {1, 0}}},
        {true, {{0.5, 0}, {1, 0}}, {{0.5, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        PolylineG p = make({{-1, 0}, {0, 0}});
        PolylineG other = make(c.other);
        p.AddPolyline(other, c.every);
        std::vector<Point> want{{-1, 0}, {0, 0}};
        want.insert(want.end(), c.appended.begin(), c.appended.end());
        expectNodes(*p.apNuck, want, 0);
        EXPECT_EQ(other.apNuck->size(), c.other.size());
    }
}

// The nodes are appended once, as they stood before the call. With every true, the trailing repeat
// of {1,0} is dropped.
TEST_F(PolylineTest, JoiningAPolylineOntoItselfAppendsItsNodesOnce) {
    PolylineG p = make({{0, 0}, {1, 0}, {2, 0}});
    p.AddPolyline(p, false);
    expectNodes(*p.apNuck, {{0, 0}, {1, 0}, {2, 0}, {0, 0}, {1, 0}, {2, 0}}, 0);

    PolylineG q = make({{0, 0}, {1, 0}, {1, 0}});
    q.AddPolyline(q, true);
    expectNodes(*q.apNuck, {{0, 0}, {1, 0}, {1, 0}, {0, 0}, {1, 0}}, 0);
}

// The distances from the receiver's last node to each end of the other decide the direction. When
// the other's last node is nearer, the other is reversed in place before appending: here {10,0} is
// 1 from {11,0} and 10 from {20,0}. Its lenSeg and maxX_Index are left as they were.
TEST_F(PolylineTest, AddPolylineSmartJoinsTheNearerEnd) {
    struct Case {
        std::vector<Point> receiver, other;
        std::vector<Point> joined, otherAfter;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {10, 0}},
         {{20, 0}, {11, 0}},
         {{0, 0}, {10, 0}, {11, 0}, {20, 0}},
         {{11, 0}, {20, 0}}},
        {{{0, 0}, {10, 0}},
         {{11, 0}, {20, 0}},
         {{0, 0}, {10, 0}, {11, 0}, {20, 0}},
         {{11, 0}, {20, 0}}},
        // A tie keeps the order.
        {{{0, 0}}, {{1, 0}, {-1, 0}}, {{0, 0}, {1, 0}, {-1, 0}}, {{1, 0}, {-1, 0}}},
        // One node is appended whatever it repeats.
        {{{0, 0}, {5, 5}}, {{5, 5}}, {{0, 0}, {5, 5}, {5, 5}}, {{5, 5}}},
    };
    for (const auto& c : cases) {
        PolylineG p = make(c.receiver);
        PolylineG other = make(c.other);
        other.CalcAncillaryData();
        const auto lenBefore = other.lenSeg;
        const int64_t maxXBefore = other.maxX_Index;
        p.AddPolylineSmart(other, false);
        expectNodes(*p.apNuck, c.joined, 0);
        expectNodes(*other.apNuck, c.otherAfter, 0);
        EXPECT_EQ(other.lenSeg, lenBefore);
        EXPECT_EQ(other.maxX_Index, maxXBefore);
    }
}

// With every false only the joining {10,0} is dropped, and the other's own repeated {12,0} stays;
// with every true it goes as well.
TEST_F(PolylineTest, AddPolylineSmartRepeatTests) {
    PolylineG p = make({{0, 0}, {10, 0}});
    PolylineG o = make({{10, 0}, {12, 0}, {12, 0}});
    p.AddPolylineSmart(o, false);
    expectNodes(*p.apNuck, {{0, 0}, {10, 0}, {12, 0}, {12, 0}}, 0);

    PolylineG q = make({{0, 0}, {10, 0}});
    PolylineG o2 = make({{10, 0}, {12, 0}, {12, 0}});
    q.AddPolylineSmart(o2, true);
    expectNodes(*q.apNuck, {{0, 0}, {10, 0}, {12, 0}}, 0);
}

// Onto an empty receiver the other is shared without being reversed, so later additions through
// the receiver appear in it.
TEST_F(PolylineTest, AddPolylineSmartOntoAnEmptyPolylineSharesWithoutReversing) {
    PolylineG p;
    PolylineG o = make({{20, 0}, {11, 0}});
    p.AddPolylineSmart(o, false);
    EXPECT_EQ(p.apNuck, o.apNuck);
    expectNodes(*o.apNuck, {{20, 0}, {11, 0}}, 0);
    p.AddOnePoint({5, 0});
    EXPECT_EQ(o.apNuck->size(), 3u);
}

// newLast is the last kept index, so newLast + 1 nodes remain, e.g. 8 of 12 for newLast 7. As
// newLast falls, leading nodes go before the trailing three, down to {17,18,19}. Refused rows
// leave the nodes unchanged and make no error report.
TEST_F(PolylineTest, ReduceNodeNumKeepsEndsAndASpread) {
    struct Case {
        int count;
        int64_t newLast;
        std::vector<double> kept;  // old indices = X of the kept nodes
    };
    const std::vector<Case> cases = {
        {12, 7, {0, 1, 2, 4, 8, 9, 10, 11}},
        {20, 9, {0, 1, 2, 4, 7, 11, 16, 17, 18, 19}},
        {11, 6, {0, 1, 2, 4, 8, 9, 10}},
        {20, 5, {0, 1, 2, 17, 18, 19}},
        {20, 4, {0, 1, 17, 18, 19}},
        {20, 3, {0, 17, 18, 19}},
        {20, 2, {17, 18, 19}},
        {12, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},  // refused: fewer than four go
        {7, 3, {0, 1, 2, 3, 4, 5, 6}},                    // refused: too few nodes
    };
    for (const auto& c : cases) {
        std::vector<Point> nodes;
        for (int i = 0; i < c.count; ++i) {
            nodes.push_back({double(i), double(i) * 2});
        }
        PolylineG p = make(nodes);
        auto* array = p.apNuck.get();
        p.ReduceNodeNum(c.newLast);
        std::vector<Point> want;
        for (double k : c.kept) {
            want.push_back({k, k * 2});
        }
        expectNodes(*p.apNuck, want, 0);
        EXPECT_EQ(p.apNuck.get(), array);
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

// Asking for fewer than three nodes is reported as an OutOfBoundsException naming the method, not
// quietly refused, and all 20 nodes stay.
TEST_F(PolylineTest, ReduceNodeNumBelowTwoIsAReportedOutOfBoundsFailure) {
    for (int64_t newLast : {1, 0, -3}) {
        svc().errorReports.clear();
        std::vector<Point> nodes;
        for (int i = 0; i < 20; ++i) {
            nodes.push_back({double(i), 0});
        }
        PolylineG p = make(nodes);
        p.ReduceNodeNum(newLast);
        EXPECT_EQ(p.apNuck->size(), 20u);
        ASSERT_EQ(svc().errorReports.size(), 1u);
        EXPECT_EQ(svc().errorReports[0].rfind("OutOfBoundsException in PolylineG.ReduceNodeNum", 0),
                  0u);
        EXPECT_TRUE(reportedFailure("ReduceNodeNum"));
    }
}
