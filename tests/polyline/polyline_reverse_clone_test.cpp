/*
 * Tests the PolylineG operations that reverse, mirror, copy and de-duplicate nodes. For each one
 * it checks whether the change lands in the existing node array, so that every polyline sharing it
 * through AddPolyline(..., false) sees it, or in a new array. It also checks whether lenSeg,
 * lenPolyline and the extreme indices are recomputed, copied or left as they were.
 */
#include <cmath>

#include "polyline/PolylineTestSupport.h"

// Covers zero to three nodes. The pointer check shows that reversal reorders the same array object
// rather than building a new one.
TEST_F(PolylineTest, ReverseInPlace) {
    struct Case {
        std::vector<Point> in, out;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{{1, 1}}, {{1, 1}}},
        {{{1, 1}, {2, 2}}, {{2, 2}, {1, 1}}},
        {{{1, 1}, {2, 2}, {3, 3}}, {{3, 3}, {2, 2}, {1, 1}}},
    };
    for (const auto& c : cases) {
        PolylineG p = make(c.in);
        auto* array = p.apNuck.get();
        p.ReverseInPlace();
        EXPECT_EQ(*p.apNuck, c.out);
        EXPECT_EQ(p.apNuck.get(), array);
    }
}

// The lengths come from (0,0)-(9,1), which is √(81 + 1), and (9,1)-(2,2), which is √(49 + 1).
// After reversal lenSeg keeps that old order, so the derived data is not recomputed. maxX_Index
// stays 1, which is also the middle node's index in reversed order.
TEST_F(PolylineTest, ReverseInPlaceKeepsStaleExtremesAndShowsInEverySharer) {
    PolylineG source = make({{0, 0}, {9, 1}, {2, 2}});
    source.CalcAncillaryData();
    PolylineG sharer;
    sharer.AddPolyline(source, false);
    source.ReverseInPlace();
    EXPECT_EQ(source.maxX_Index, 1);
    EXPECT_EQ(source.lenSeg, (std::vector<double>{std::sqrt(82.0), std::sqrt(50.0)}));
    EXPECT_EQ(*sharer.apNuck, (std::vector<Point>{{2, 2}, {9, 1}, {0, 0}}));
}

// Reflects each x about x0 as 2·x0 − x, so x0 = 5 and x = 1 give 9. reverse also flips the order.
// The result has its own array and zeroed derived data, even though the source had
// CalcAncillaryData.
TEST_F(PolylineTest, MirrorVertX) {
    struct Case {
        double x0;
        bool reverse;
        std::vector<Point> in, out;
    };
    const std::vector<Case> cases = {
        {0, false, {{1, 2}, {3, 4}}, {{-1, 2}, {-3, 4}}},
        {0, true, {{1, 2}, {3, 4}}, {{-3, 4}, {-1, 2}}},
        {5, false, {{1, 2}}, {{9, 2}}},
        {0, false, {}, {}},
    };
    for (const auto& c : cases) {
        PolylineG p = make(c.in);
        p.CalcAncillaryData();
        PolylineG m = p.MirrorVertX(c.x0, c.reverse);
        EXPECT_EQ(*m.apNuck, c.out);
        EXPECT_EQ(*p.apNuck, c.in);
        EXPECT_NE(m.apNuck, p.apNuck);
        EXPECT_TRUE(m.lenSeg.empty());
        EXPECT_EQ(m.lenPolyline, 0);
        EXPECT_EQ(m.maxX_Index + m.maxY_Index + m.minX_Index + m.minY_Index, 0);
    }
}

// The result holds its own array with the reversed nodes, and the receiver keeps its order.
TEST_F(PolylineTest, ReverseToAnotherLeavesTheReceiver) {
    PolylineG p = make({{1, 2}, {3, 4}, {5, 6}});
    PolylineG r = p.ReverseToAnother();
    EXPECT_EQ(*r.apNuck, (std::vector<Point>{{5, 6}, {3, 4}, {1, 2}}));
    EXPECT_EQ(*p.apNuck, (std::vector<Point>{{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_NE(r.apNuck, p.apNuck);
}

// Nodes are copied by value into the receiver's existing array, along with lenSeg, the stored
// lenPolyline and the extreme indices. criticalNuckIndices and indexInflections keep the
// receiver's own values. x ties at 3 for nodes 1 and 2, and maxX_Index comes out as 1.
TEST_F(PolylineTest, ClonePolylineCopiesNodesAndDerivedData) {
    PolylineG source = make({{0, 0}, {3, 4}, {3, 0}});
    source.CalcAncillaryData();
    source.lenPolyline = 42;  // copied as it stands, stale or not

    PolylineG receiver = make({{7, 7}});
    receiver.criticalNuckIndices = {1, 2};
    receiver.indexInflections = {3};
    auto* array = receiver.apNuck.get();
    receiver.ClonePolyline(source);
    EXPECT_EQ(receiver.apNuck.get(), array);
    EXPECT_EQ(*receiver.apNuck, *source.apNuck);
    EXPECT_EQ(receiver.lenSeg, source.lenSeg);
    EXPECT_EQ(receiver.lenPolyline, 42);
    EXPECT_EQ(receiver.maxX_Index, 1);
    EXPECT_EQ(receiver.maxY_Index, 1);
    EXPECT_EQ(receiver.minX_Index, 0);
    EXPECT_EQ(receiver.minY_Index, 0);
    EXPECT_EQ(receiver.criticalNuckIndices, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(receiver.indexInflections, (std::vector<int64_t>{3}));

    (*source.apNuck)[0].X = 100;
    EXPECT_EQ((*receiver.apNuck)[0].X, 0);
}

// The refill lands in the receiver's array, so its sharer sees the source's nodes. An empty source
// empties the array and still copies lenPolyline and maxY_Index as they stand.
TEST_F(PolylineTest, ClonePolylineRefillsTheArrayEverySharerHolds) {
    PolylineG receiver = make({{7, 7}});
    PolylineG sharer;
    sharer.AddPolyline(receiver, false);
    PolylineG source = make({{1, 1}, {2, 2}});
    receiver.ClonePolyline(source);
    EXPECT_EQ(*sharer.apNuck, (std::vector<Point>{{1, 1}, {2, 2}}));

    PolylineG empty;
    empty.lenPolyline = 5;
    empty.maxY_Index = 3;
    receiver.ClonePolyline(empty);
    EXPECT_TRUE(receiver.apNuck->empty());
    EXPECT_EQ(receiver.lenPolyline, 5);
    EXPECT_EQ(receiver.maxY_Index, 3);
}

// Source and receiver use one array here, yet the nodes survive the copy. lenSeg becomes the
// sharer's empty lenSeg. Cloning the receiver into itself also keeps nodes and lenSeg.
TEST_F(PolylineTest, ClonePolylineFromASharerOfTheReceiversArrayKeepsTheNodes) {
    PolylineG receiver = make({{1, 1}, {2, 2}, {3, 3}});
    receiver.CalcAncillaryData();
    PolylineG sharer;
    sharer.AddPolyline(receiver, false);
    receiver.ClonePolyline(sharer);
    EXPECT_EQ(*receiver.apNuck, (std::vector<Point>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_TRUE(receiver.lenSeg.empty());  // the sharer's own derived data, never refreshed
    receiver.CalcAncillaryData();
    receiver.ClonePolyline(receiver);
    EXPECT_EQ(*receiver.apNuck, (std::vector<Point>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(receiver.lenSeg.size(), 2u);
    EXPECT_TRUE(svc().errorReports.empty());
}

// A new array is built, so the sharer keeps every old node and lenSeg is not recomputed. In the
// second case the middle node at 500.03 is dropped while the end node 500.06 is kept.
TEST_F(PolylineTest, RemoveIdenticalAdjacentPoints) {
    struct Case {
        std::vector<Point> in, out;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {0.00005, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
        {{{500, 0}, {500.03, 0}, {500.06, 0}}, {{500, 0}, {500.06, 0}}},
        {{{3, 1}, {3, 2}}, {{3, 1}, {3, 2}}},
        {{{1, 1}, {1, 1}, {1, 1}}, {{1, 1}}},
    };
    for (const auto& c : cases) {
        PolylineG p = make(c.in);
        PolylineG sharer;
        sharer.AddPolyline(p, false);
        p.CalcAllSegLength();
        const auto lenBefore = p.lenSeg;
        p.RemoveIdenticalAdjacentPoints();
        EXPECT_EQ(*p.apNuck, c.out);
        // A new array: the polyline that shared the old one keeps every old node.
        EXPECT_NE(p.apNuck, sharer.apNuck);
        EXPECT_EQ(*sharer.apNuck, c.in);
        EXPECT_EQ(p.lenSeg, lenBefore);
    }
    // With fewer than two nodes there is nothing to compare, and the array object stays the same.
    for (const std::vector<Point>& few : {std::vector<Point>{}, std::vector<Point>{{1, 1}}}) {
        PolylineG p = make(few);
        auto* array = p.apNuck.get();
        p.RemoveIdenticalAdjacentPoints();
        EXPECT_EQ(p.apNuck.get(), array);
    }
}

// Works in the shared array, so the sharer sees the removals, and lenSeg stays as before. Only
// neighbours are merged: the final {1, 1} survives because it follows {2, 2}. The run at 500 in
// steps of 0.004 collapses to its first node.
TEST_F(PolylineTest, DuplicateRemoveOnTheNodes) {
    struct Case {
        std::vector<Point> in, out;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{{1, 1}}, {{1, 1}}},
        {{{200, 50}, {200.001, 50}}, {{200, 50}}},
        {{{0, 0}, {0.00001, 0}}, {{0, 0}, {0.00001, 0}}},  // the test is strict
        {{{500, 0}, {500.004, 0}, {500.008, 0}, {500.012, 0}}, {{500, 0}}},
        {{{1, 1}, {1, 1}, {2, 2}, {2, 2}, {1, 1}}, {{1, 1}, {2, 2}, {1, 1}}},
    };
    for (const auto& c : cases) {
        PolylineG p = make(c.in);
        PolylineG sharer;
        sharer.AddPolyline(p, false);
        p.CalcAllSegLength();
        const auto lenBefore = p.lenSeg;
        p.DuplicateRemove();
        EXPECT_EQ(*p.apNuck, c.out);
        if (!c.in.empty()) {
            EXPECT_EQ(sharer.apNuck, p.apNuck);  // the removals show in every sharer
        }
        EXPECT_EQ(p.lenSeg, lenBefore);
    }
}
