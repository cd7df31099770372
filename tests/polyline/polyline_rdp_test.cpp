#include <pthread.h>

#include <cmath>
#include <optional>

#include "platform/core/Exceptions.h"
#include "polyline/PolylineTestSupport.h"
#include "polyline/RamerDouglasPeucker.h"

// Ramer-Douglas-Peucker simplification to an exact node count, with and without anchors.

namespace {

using Chain = std::vector<Point>;
using Anchors = std::vector<int64_t>;
namespace RDP = RamerDouglasPeucker;

const Chain kZigzag = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}};

Chain alongX(int count) {
    Chain v;
    for (int i = 0; i < count; ++i) {
        v.push_back({double(i), 0});
    }
    return v;
}

}  // namespace

using RdpTest = PolylineTest;

TEST_F(RdpTest, DistanceIsToTheClosedSegment) {
    struct Case {
        Point p, a, b;
        double want;
    };
    const std::vector<Case> cases = {
        {{0.5, 2}, {0, 0}, {1, 0}, 4},  // above the segment
        {{3, 0}, {0, 0}, {1, 0}, 4},    // beyond its end: measured to the end
        {{-2, 1}, {0, 0}, {1, 0}, 5},   // before its start
        {{3, 4}, {1, 1}, {1, 1}, 13},   // coincident ends: distance to that point
        {{1, 1}, {0, 0}, {4, 0}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(RDP::perpDistance2(c.p, c.a, c.b), c.want) << c.p.X << "," << c.p.Y;
    }
}

TEST_F(RdpTest, ToleranceKeepsOnlyNodesStrictlyFartherThanIt) {
    struct Case {
        Chain points;
        double tolerance;
        Chain want;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}}, 0, {{0, 0}, {2, 0}, {2, 1}, {3, 1}}},
        // (1, 1) lies exactly 1 from the chord: dropped at tolerance 1, kept just below.
        {{{0, 0}, {1, 1}, {2, 0}}, 1, {{0, 0}, {2, 0}}},
        {{{0, 0}, {1, 1}, {2, 0}}, 0.999, {{0, 0}, {1, 1}, {2, 0}}},
        {{{0, 0}, {1, 1}, {2, 0}}, -0.999, {{0, 0}, {1, 1}, {2, 0}}},  // squared: sign is lost
        {{{0, 0}, {5, 5}}, 0, {{0, 0}, {5, 5}}},
        {{}, 0, {}},
        // A closed chain: every node measured to the one start-and-end point.
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1.2, {{0, 0}, {1, 1}, {0, 0}}},
        // Tie at squared distance 1: the lower index splits first; then (2, 0) and (3, 1) tie
        // at 0.4 from the new chord, and once one is kept the other lies 1 from its chord.
        {kZigzag, 0.7, {{0, 0}, {1, 1}, {4, 0}}},
        {kZigzag, 0.6, kZigzag},
    };
    for (const Case& c : cases) {
        expectNodes(RDP::simplify(c.points, c.tolerance), c.want, 0);
    }
}

TEST_F(RdpTest, ToCountExactExamples) {
    struct Case {
        Chain points;
        int64_t n;
        int64_t limit;
        Chain want;
    };
    const std::vector<Case> cases = {
        {kZigzag, 3, 30, {{0, 0}, {1, 1}, {4, 0}}},
        // Four cannot be reached (the count jumps from 3 to 5): three, then a midpoint.
        {kZigzag, 4, 30, {{0, 0}, {1, 1}, {2.5, 0.5}, {4, 0}}},
        // No bisection step: the try at 0.9 × the diagonal keeps the ends, then two midpoints.
        {kZigzag, 4, -1, {{0, 0}, {1, 0}, {2, 0}, {4, 0}}},
        {kZigzag, 2, 30, {{0, 0}, {4, 0}}},
        {kZigzag, 1, 30, {{0, 0}}},
        {kZigzag, 5, 30, kZigzag},
        {kZigzag, 8, 30, kZigzag},  // not filled up to 8
        {{}, 3, 30, {}},
        // All at one place: the bracket is 0 to 1, the ends stay, equal segments fill first.
        {Chain(5, Point{1, 1}), 4, 3, Chain(4, Point{1, 1})},
        // A closed chain from a corner of its box: no bisection step reaches the two ends.
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 2, 30, {{0, 0}, {0, 0}}},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 3, 30, {{0, 0}, {1, 1}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " limit " << c.limit);
        const std::optional<Chain> got =
            PolylineG().SimplifyRDP_ToCountExact(c.points, c.n, c.limit);
        ASSERT_TRUE(got.has_value());
        expectNodes(*got, c.want, 0);
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(RdpTest, ToCountExactRefusesCountsAtOrBelowZero) {
    for (int64_t n : {0, -1, -100}) {
        EXPECT_FALSE(PolylineG().SimplifyRDP_ToCountExact(kZigzag, n, 30).has_value());
        expectRefused(
            "SimplifyRDP_ToCountExact",
            "The node count asked for is " + std::to_string(n) + ": it must be at least 1.");
    }
}

TEST_F(RdpTest, PaddingHalvesTheLongestSegmentFirst) {
    struct Case {
        Chain points;
        int64_t n;
        Chain want;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {4, 0}}, 4, {{0, 0}, {1, 0}, {2, 0}, {4, 0}}},
        {{{0, 0}, {1, 0}, {5, 0}}, 5, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}}},
        // Equal segments: the first along the chain first.
        {{{0, 0}, {2, 0}, {4, 0}}, 4, {{0, 0}, {1, 0}, {2, 0}, {4, 0}}},
        {{{0, 0}, {2, 0}, {4, 0}}, 6, {{0, 0}, {0.5, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {{{0, 0}, {0, 0}, {0, 0}}, 5, Chain(5, Point{0, 0})},
        // Never shortened.
        {{{0, 0}, {1, 0}}, 1, {{0, 0}, {1, 0}}},
        {{{0, 0}, {1, 0}}, -4, {{0, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        Chain v = c.points;
        RDP::padToExactCount(v, c.n);
        expectNodes(v, c.want, 0);
    }
    Chain one = {{1, 1}};
    EXPECT_THROW(RDP::padToExactCount(one, 3), OutOfBoundsException);
}

TEST_F(RdpTest, AnchoredExamples) {
    const Chain eleven = alongX(11);
    struct Case {
        Chain points;
        int64_t n;
        Anchors anchors;
        Chain want;
    };
    const std::vector<Case> cases = {
        {{}, 4, {2}, {}},
        {alongX(5), 8, {}, alongX(5)},  // no anchors: not filled up
        // Asking for as many nodes as there are gives the chain unchanged, anchors or not.
        {alongX(5), 5, {2}, alongX(5)},
        {{{0, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}},
         5,
         {1},
         {{0, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}},
        // Both stretches come back whole; two midpoints fill up in the longest segments.
        {alongX(5), 7, {2}, {{0, 0}, {0.5, 0}, {1, 0}, {1.5, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {eleven, 5, {8, 2, 5, 5, 40}, {{0, 0}, {2, 0}, {5, 0}, {8, 0}, {10, 0}}},
        // Arc lengths 3 and 7 share 3 nodes as 1 and 2: each stretch is then filled by halving.
        {eleven, 6, {3}, {{0, 0}, {1.5, 0}, {3, 0}, {4.75, 0}, {6.5, 0}, {10, 0}}},
        // All at one place, more nodes than stretches: shared evenly, then filled.
        {Chain(3, Point{1, 1}), 5, {1}, Chain(5, Point{1, 1})},
        {Chain(3, Point{1, 1}), 6, {1}, Chain(6, Point{1, 1})},
        // Without anchors it is the plain simplification.
        {kZigzag, 3, {}, {{0, 0}, {1, 1}, {4, 0}}},
        {kZigzag, 2, {}, {{0, 0}, {4, 0}}},
        {kZigzag, 4, {-7, 99}, {{0, 0}, {1, 1}, {2.5, 0.5}, {4, 0}}},
        // The first stretch cannot be cut to three nodes (its count jumps from 2 to 4): two,
        // then a midpoint.
        {kZigzag, 4, {3}, {{0, 0}, {1.5, 0.5}, {3, 1}, {4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " of " << c.points.size());
        const std::optional<Chain> got =
            PolylineG().SimplifyRDP_ToCountExact_Anchored(c.points, c.n, c.anchors);
        ASSERT_TRUE(got.has_value());
        expectNodes(*got, c.want, 0);
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(RdpTest, AnchoredRefusals) {
    const Chain eleven = alongX(11);
    struct Case {
        Chain points;
        int64_t n;
        Anchors anchors;
        std::string message;
    };
    const std::vector<Case> cases = {
        {eleven, 0, {}, "The node count asked for is 0: it must be at least 1."},
        {eleven, -2, {3}, "The node count asked for is -2:"},
        {eleven,
         1,
         {},
         "The node count asked for is 1, below the 2 anchor nodes that must be kept."},
        {eleven, 3, {8, 2, 5, 5, 40}, "The node count asked for is 3, below the 5 anchor nodes"},
        {{{4, 4}}, 3, {0}, "A chain of one node cannot be spread over 3 nodes."},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(PolylineG().SimplifyRDP_ToCountExact_Anchored(c.points, c.n, c.anchors));
        expectRefused("SimplifyRDP_ToCountExact_Anchored", c.message);

        PolylineG p = make(c.points);
        const auto before = p.apNuck;
        p.SimplifyRDP_ToCountExact_AnchoredInSitu(c.n, c.anchors);
        EXPECT_EQ(p.apNuck, before);
        EXPECT_EQ(*p.apNuck, c.points);
        expectRefused("SimplifyRDP_ToCountExact_AnchoredInSitu", c.message);
    }
    // The same one-node chain without anchors comes back as it is.
    const std::optional<Chain> single =
        PolylineG().SimplifyRDP_ToCountExact_Anchored({{4, 4}}, 3, {});
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(*single, (Chain{{4, 4}}));
}

TEST_F(RdpTest, InSituFormPutsTheReturnedNodesInANewArray) {
    const Chain eleven = alongX(11);
    PolylineG p = make(eleven);
    p.CalcAncillaryData();
    const auto before = p.apNuck;
    const Chain want = *p.SimplifyRDP_ToCountExact_Anchored(eleven, 6, {3});
    EXPECT_EQ(*p.apNuck, eleven);

    p.SimplifyRDP_ToCountExact_AnchoredInSitu(6, {3});
    EXPECT_EQ(*p.apNuck, want);
    EXPECT_NE(p.apNuck, before);
    EXPECT_EQ(*before, eleven);
    EXPECT_EQ(p.lenSeg.size(), 10u);  // still the old nodes' data
    EXPECT_EQ(p.maxX_Index, 10);
    p.CalcAncillaryData();
    EXPECT_EQ(p.lenSeg.size(), 5u);
    EXPECT_EQ(p.maxX_Index, 5);

    for (int64_t n : {11, 20}) {  // as many as there are; more without anchors
        PolylineG q = make(eleven);
        const auto array = q.apNuck;
        q.SimplifyRDP_ToCountExact_AnchoredInSitu(n, {});
        EXPECT_EQ(q.apNuck, array);
    }
}

namespace {

// Each split of this chain cuts off a single node, so a recursive simplification would nest
// once per node.
Chain splitsOneNodeAtATime(int count) {
    Chain v;
    double r = 1.0;
    for (int i = 0; i < count; ++i) {
        v.push_back({double(i), (i % 2 ? -r : r)});
        r *= 0.9999;
    }
    return v;
}

void* simplifyOnSmallStack(void* arg) {
    auto* chain = static_cast<Chain*>(arg);
    const std::optional<Chain> got = RDP::toCountExact(*chain, 50, 30);
    *chain = got ? *got : Chain{};
    return nullptr;
}

}  // namespace

TEST_F(RdpTest, DeepSplitsNeedNoDeepStack) {
    Chain chain = splitsOneNodeAtATime(6000);
    const Chain input = chain;
    // 64 KiB of stack: far less than 6000 nested calls would need.
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 64 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr, simplifyOnSmallStack, &chain), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    ASSERT_EQ(chain.size(), 50u);
    EXPECT_EQ(chain.front(), input.front());
    EXPECT_EQ(chain.back(), input.back());
}
