/*
 * Tests the equal-distance resampling of PolylineG nodes, the rounding of nodes and the protected
 * closest-point replacement. The resampling comes in several forms: one returns the nodes, one
 * installs a new node array, one refills the existing array, one covers an index range, and two
 * resample the stretches between fixed indices. Each test builds a polyline with make. Many attach
 * a sharer through AddPolyline(p, false), which shows afterwards whether the node array is the
 * same object. Tests also check whether lenSeg and lenPolyline are recomputed or left as they
 * were, and whether a failure was reported, through svc().errorReports and reportedFailure.
 */
#include <cmath>
#include <random>

#include "polyline/PolylineTestSupport.h"

namespace {

// Builds a random walk of count nodes from a random start, with each step drawn from [-50, 50) per
// axis. When i % 7 == 3 the point is not advanced, so for example nodes 3 and 4 coincide and the
// chain has zero-length segments.
std::vector<Point> randomChain(std::mt19937_64& random, int count) {
    std::uniform_real_distribution<double> step(-50.0, 50.0);
    std::vector<Point> nodes;
    Point p{step(random), step(random)};
    for (int i = 0; i < count; ++i) {
        nodes.push_back(p);
        if (i % 7 == 3) {
            continue;  // a repeated node now and then
        }
        p.X += step(random);
        p.Y += step(random);
    }
    return nodes;
}

// Sums the Euclidean segment lengths; this is 0 for an empty or one-node chain.
double chainLength(const std::vector<Point>& v) {
    double total = 0;
    for (std::size_t i = 1; i < v.size(); ++i) {
        total += std::hypot(v[i].X - v[i - 1].X, v[i].Y - v[i - 1].Y);
    }
    return total;
}

}  // namespace

// One generator runs through every case, so each (count, n) pair gets a fresh chain. A one-node
// chain has length 0 and spacing 0, so all n results must equal that node.
TEST_F(PolylineTest, NodesEquaDistantGivesExactlyNNodesWithExactEnds) {
    std::mt19937_64 random(7);
    for (int count : {1, 2, 3, 17, 250}) {
        for (int64_t n : {2, 3, 5, 16, 101, 999}) {
            const std::vector<Point> nodes = randomChain(random, count);
            PolylineG p = make(nodes);
            const std::vector<Point> result = p.NodesEquaDistantPoints(n);
            ASSERT_EQ(static_cast<int64_t>(result.size()), n) << count << " " << n;
            EXPECT_EQ(result.front(), nodes.front());
            EXPECT_EQ(result.back(), nodes.back());
            // A chord between neighbouring samples can never be longer than the arc between them,
            // so arc spacing bounds it. For example, length 20 and n = 5 give a spacing of 5. The
            // slack of 1e-9, relative and absolute, absorbs rounding.
            const double spacing = chainLength(nodes) / double(n - 1);
            for (std::size_t i = 1; i < result.size(); ++i) {
                const double chord =
                    std::hypot(result[i].X - result[i - 1].X, result[i].Y - result[i - 1].Y);
                EXPECT_LE(chord, spacing * (1 + 1e-9) + 1e-9);
            }
            EXPECT_EQ(*p.apNuck, nodes);  // the returning form leaves the polyline alone

            p.NodesEquaDistant(n);
            EXPECT_EQ(*p.apNuck, result);
        }
    }
}

// Any n of 1 or less gives the first node alone. A one-node chain is repeated n times. The doubled
// {10, 0} is a zero-length segment and does not shift the samples. The 4-long line with n = 9
// gives a spacing of 4 / 8 = 0.5.
TEST_F(PolylineTest, NodesEquaDistantTable) {
    struct Case {
        std::vector<Point> nodes;
        int64_t n;
        std::vector<Point> want;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {10, 0}, {10, 10}}, 5, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}},
        {{{0, 0}, {10, 0}, {10, 0}, {10, 10}}, 3, {{0, 0}, {10, 0}, {10, 10}}},
        {{{0, 0}, {10, 0}, {10, 10}}, 2, {{0, 0}, {10, 10}}},
        {{{0, 0}, {10, 0}, {10, 10}}, 1, {{0, 0}}},
        {{{0, 0}, {10, 0}, {10, 10}}, 0, {{0, 0}}},
        {{{0, 0}, {10, 0}, {10, 10}}, -5, {{0, 0}}},
        {{{2, 9}}, 4, {{2, 9}, {2, 9}, {2, 9}, {2, 9}}},
        {{{3, 4}, {3, 4}, {3, 4}}, 3, {{3, 4}, {3, 4}, {3, 4}}},
        {{{0, 0}, {4, 0}},
         9,
         {{0, 0}, {0.5, 0}, {1, 0}, {1.5, 0}, {2, 0}, {2.5, 0}, {3, 0}, {3.5, 0}, {4, 0}}},
    };
    for (const auto& c : cases) {
        PolylineG p = make(c.nodes);
        expectNodes(p.NodesEquaDistantPoints(c.n), c.want);
    }
    // An empty polyline gives an empty vector, not a copy of a first node.
    const PolylineG empty;
    EXPECT_TRUE(empty.NodesEquaDistantPoints(5).empty());
}

// The in-place form installs a new array, so the sharer keeps the three old nodes. lenSeg and
// lenPolyline keep the values computed for the old chain ({10, 10} and 20) and are not recomputed
// for the five new nodes.
TEST_F(PolylineTest, NodesEquaDistantInPlaceGivesANewArray) {
    PolylineG p = make({{0, 0}, {10, 0}, {10, 10}});
    p.CalcAllSegLength();
    PolylineG sharer;
    sharer.AddPolyline(p, false);
    p.NodesEquaDistant(5);
    expectNodes(*p.apNuck, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}});
    EXPECT_EQ(*sharer.apNuck, (std::vector<Point>{{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(p.lenSeg, (std::vector<double>{10, 10}));
    EXPECT_EQ(p.lenPolyline, 20);

    // With no nodes, the in-place form keeps the existing array object.
    PolylineG empty;
    auto* array = empty.apNuck.get();
    empty.NodesEquaDistant(5);
    EXPECT_EQ(empty.apNuck.get(), array);
    EXPECT_TRUE(empty.apNuck->empty());
}

// Rounds in the shared array, so the sharer sees the new values; for example, 1.236 to 2 places
// gives 1.24. Negative decimals act like 0 here: 7.5 gives 8, not 10 or 0. At 10 places 2 - 4e-10
// would survive exact rounding, yet 10 and 99 both give 2, as 9 does.
TEST_F(PolylineTest, RoundNodes) {
    struct Case {
        int64_t decimals;
        Point in, want;
    };
    const std::vector<Case> cases = {
        {2, {1.236, -7.891}, {1.24, -7.89}},
        {0, {2.4, -2.6}, {2, -3}},
        {-3, {2.4, 7.5}, {2, 8}},
        {9, {2 + 4e-10, 1}, {2, 1}},
        {10, {2 - 4e-10, 1}, {2, 1}},
        {99, {2 + 4e-10, 1}, {2, 1}},
    };
    for (const auto& c : cases) {
        PolylineG p = make({c.in});
        PolylineG sharer;
        sharer.AddPolyline(p, false);
        // A marker value that shows rounding does not recompute the length.
        p.lenPolyline = 3;
        p.Round_apNuck(c.decimals);
        EXPECT_EQ((*p.apNuck)[0], c.want) << c.decimals;
        EXPECT_EQ((*sharer.apNuck)[0], c.want);
        EXPECT_EQ(p.lenPolyline, 3);
    }
    PolylineG empty;
    // Rounding an empty polyline must raise no error report.
    empty.Round_apNuck(2);
    EXPECT_TRUE(svc().errorReports.empty());
}

// n below 2 and a one-node chain are refused with the nodes unchanged. A zero-length chain yields
// n copies of its one position. The marker 77 shows that lenPolyline is never recomputed.
TEST_F(PolylineTest, CappedResampling) {
    struct Case {
        std::vector<Point> nodes;
        int64_t n;
        std::vector<Point> want;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {4, 0}}, 5, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {{{0, 0}, {10, 0}, {10, 10}}, 5, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}},
        {{{0, 0}, {10, 0}, {10, 0}, {10, 10}}, 3, {{0, 0}, {10, 0}, {10, 10}}},
        {{{0, 0}, {10, 0}, {10, 10}}, 2, {{0, 0}, {10, 10}}},
        // Refused: nothing changes.
        {{{0, 0}, {10, 0}, {10, 10}}, 1, {{0, 0}, {10, 0}, {10, 10}}},
        {{{0, 0}, {10, 0}, {10, 10}}, -3, {{0, 0}, {10, 0}, {10, 10}}},
        {{{1, 1}}, 5, {{1, 1}}},
        // Zero length: a defined result, every node at the one position.
        {{{3, 4}, {3, 4}}, 4, {{3, 4}, {3, 4}, {3, 4}, {3, 4}}},
    };
    for (const auto& c : cases) {
        PolylineG p = make(c.nodes);
        p.lenPolyline = 77;
        p.ResamplePolylineEqualSegments(c.n);
        expectNodes(*p.apNuck, c.want);
        EXPECT_EQ(p.lenPolyline, 77);
    }

    // A request for 1000 nodes is capped at 500 and written into the same array object. The last
    // node still lands exactly on the chain's end.
    PolylineG big = make({{0, 0}, {10, 0}, {10, 10}});
    auto* array = big.apNuck.get();
    PolylineG sharer;
    sharer.AddPolyline(big, false);
    big.ResamplePolylineEqualSegments(1000);
    EXPECT_EQ(big.apNuck->size(), 500u);
    EXPECT_EQ(big.apNuck.get(), array);  // the same array, so the sharer sees the new nodes
    EXPECT_EQ(sharer.apNuck->size(), 500u);
    EXPECT_EQ(big.lenSeg, (std::vector<double>{10, 10}));  // the old chain's lengths
    EXPECT_EQ(big.apNuck->back(), (Point{10, 10}));
}

TEST_F(PolylineTest, ReplacePointByClosestYThenXDoesNothing) {
    // Probe subclasses PolylineG only to reach the protected ReplacePointByClosestYThenX; neither
    // the argument array nor the polyline's own nodes may change.
    struct Probe : PolylineG {
        void call(std::vector<Point>& a, const Point& p) { ReplacePointByClosestYThenX(a, p); }
    };
    Probe probe;
    probe.apNuck->push_back({1, 1});
    std::vector<Point> a{{2, 2}};
    probe.call(a, {3, 3});
    EXPECT_EQ(a, (std::vector<Point>{{2, 2}}));
    EXPECT_EQ(*probe.apNuck, (std::vector<Point>{{1, 1}}));
}

// Resamples the nodes from index `from` to `to`, both included, into n nodes. In the second
// example the length is 3 + 4 + 5 = 12 and n = 5 gives a spacing of 3. Distance 6 is 3 up the
// vertical segment, at (3, 3). Distance 9 is 2 of the final 5, a fraction of 0.4 from (3, 4)
// toward (6, 8), at (4.2, 5.6).
TEST_F(PolylineTest, SubsetResampling) {
    const PolylineG p = make({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    expectNodes(*p.NodesEquaDistantSubset(4, 0, 3), xs({0, 1, 2, 3}));
    expectNodes(*p.NodesEquaDistantSubset(7, 0, 3), xs({0, 0.5, 1, 1.5, 2, 2.5, 3}));

    const PolylineG example = make({{0, 0}, {3, 0}, {3, 4}, {6, 8}});
    expectNodes(*example.NodesEquaDistantSubset(5, 0, 3),
                {{0, 0}, {3, 0}, {3, 3}, {4.2, 5.6}, {6, 8}});

    const PolylineG repeated = make({{0, 0}, {1, 0}, {1, 0}, {2, 0}});
    // The zero-length segment between the two {1, 0} nodes does not disturb the spacing of 2 / 4 =
    // 0.5.
    expectNodes(*repeated.NodesEquaDistantSubset(5, 0, 3), xs({0, 0.5, 1, 1.5, 2}));

    const PolylineG still = make({{4, 4}, {4, 4}, {4, 4}, {4, 4}});
    expectNodes(*still.NodesEquaDistantSubset(5, 0, 3), std::vector<Point>(5, Point{4, 4}));

    // Refusals give an empty array; an index outside the nodes gives no array.
    for (auto [n, from, to] :
         std::vector<std::tuple<int64_t, int64_t, int64_t>>{{4, 0, 2}, {4, 3, 0}, {3, 0, 3}}) {
        auto r = p.NodesEquaDistantSubset(n, from, to);
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->empty());
    }
    EXPECT_TRUE(svc().errorReports.empty());
    // Index 4 is one past the last node, so there is no array and a failure is reported.
    EXPECT_FALSE(p.NodesEquaDistantSubset(4, 0, 4).has_value());
    EXPECT_TRUE(reportedFailure("NodesEquaDistantSubset"));
}

// Only nodes 1 to 4 are resampled, with length 12 into 5 nodes. They are spliced into the same
// array between the untouched outer nodes, which grows it from 7 to 8 so the sharer sees 8. lenSeg
// stays as it was before.
TEST_F(PolylineTest, SubsetResamplingInPlace) {
    PolylineG p = make({{-1, 0}, {0, 0}, {3, 0}, {3, 4}, {6, 8}, {7, 8}, {8, 8}});
    p.CalcAllSegLength();
    const auto lenBefore = p.lenSeg;
    auto* array = p.apNuck.get();
    PolylineG sharer;
    sharer.AddPolyline(p, false);
    p.NodesEquaDistSubInSitu(5, 1, 4);
    expectNodes(*p.apNuck, {{-1, 0}, {0, 0}, {3, 0}, {3, 3}, {4.2, 5.6}, {6, 8}, {7, 8}, {8, 8}});
    EXPECT_EQ(p.apNuck.get(), array);
    EXPECT_EQ(sharer.apNuck->size(), 8u);
    EXPECT_EQ(p.lenSeg, lenBefore);

    PolylineG whole = make({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    whole.NodesEquaDistSubInSitu(7, 0, 3);
    expectNodes(*whole.apNuck, xs({0, 0.5, 1, 1.5, 2, 2.5, 3}));

    PolylineG refused = make({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // These ask for 3 nodes from a 4-node range and 4 nodes from the 3-node range 1..3. Both are
    // refused quietly, unlike the out-of-range index below.
    refused.NodesEquaDistSubInSitu(3, 0, 3);
    refused.NodesEquaDistSubInSitu(4, 1, 3);
    EXPECT_EQ(*refused.apNuck, xs({0, 1, 2, 3}));
    EXPECT_TRUE(svc().errorReports.empty());

    refused.NodesEquaDistSubInSitu(4, 0, 9);
    EXPECT_EQ(*refused.apNuck, xs({0, 1, 2, 3}));
    EXPECT_TRUE(reportedFailure("NodesEquaDistSubInSitu"));
}

// Ten nodes at x = 0..9 on the x axis, so every segment has length 1. kBoth runs each case through
// both fixed-index forms.
class FixedIdxTest : public PolylineTest {
  protected:
    static PolylineG tenNodes() {
        std::vector<Point> nodes;
        for (int k = 0; k < 10; ++k) {
            nodes.push_back({double(k), 0});
        }
        return make(nodes);
    }
    using Resample = void (PolylineG::*)(int64_t, std::vector<int64_t>&, std::vector<int64_t>*);
    static constexpr Resample kBoth[] = {&PolylineG::NodesEquaDistFixedIdxInSitu,
                                         &PolylineG::NodesEquaDistFixedIdxInSitu1};
};

// fixed {5} is normalized to {0, 5, 9}. Stretch 0..5 (length 5) into 4 nodes gives steps of 5/3,
// and stretch 5..9 (length 4) gives steps of 4/3, that is 19/3 and 23/3. The shared node 5 appears
// once, so there are 7 nodes. In case 2, duplicates and the out-of-range 12 are dropped and the
// rest sorted with both ends. In case 3, skip {9, 9, 3} becomes {9} and the result ends at node 5.
TEST_F(FixedIdxTest, StretchesBetweenFixedNodes) {
    struct Case {
        int64_t n;
        std::vector<int64_t> fixed;
        std::optional<std::vector<int64_t>> skip;
        std::vector<Point> want;
        std::vector<int64_t> fixedAfter;
        std::optional<std::vector<int64_t>> skipAfter;
    };
    const double third = 1.0 / 3.0;
    const std::vector<Case> cases = {
        // The fixed node between two stretches appears once.
        {4, {5}, {}, xs({0, 5 * third, 10 * third, 5, 19 * third, 23 * third, 9}), {0, 5, 9}, {}},
        // Stretches of three nodes keep their nodes.
        {4, {7, 2, 7, 0, 12, 5}, {}, xs({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), {0, 2, 5, 7, 9}, {}},
        {4,
         {5},
         std::vector<int64_t>{9, 9, 3},
         xs({0, 5 * third, 10 * third, 5}),
         {0, 5, 9},
         std::vector<int64_t>{9}},
        {4,
         {5},
         std::vector<int64_t>{},
         xs({0, 5 * third, 10 * third, 5, 19 * third, 23 * third, 9}),
         {0, 5, 9},
         std::vector<int64_t>{}},
        // Refused: nothing changes, the arrays keep their order.
        {3,
         {7, 2},
         std::vector<int64_t>{9, 1},
         xs({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
         {7, 2},
         std::vector<int64_t>{9, 1}},
    };
    for (Resample resample : kBoth) {
        for (const auto& c : cases) {
            PolylineG p = tenNodes();
            auto* array = p.apNuck.get();
            std::vector<int64_t> fixed = c.fixed;
            std::optional<std::vector<int64_t>> skip = c.skip;
            (p.*resample)(c.n, fixed, skip ? &*skip : nullptr);
            expectNodes(*p.apNuck, c.want);
            EXPECT_EQ(fixed, c.fixedAfter);
            EXPECT_EQ(skip, c.skipAfter);
            EXPECT_EQ(p.apNuck.get(), array);
        }
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

// Both forms give the same 7 nodes. Only the first empties skip {0}, and skip {0} changes no node
// in either. The second leaves lenSeg as nine lengths of 1 and lenPolyline as 9, which belong to
// the chain before resampling.
TEST_F(FixedIdxTest, TheTwoFormsDifferInZeroSkipAndStoredLengths) {
    PolylineG a = tenNodes();
    PolylineG b = tenNodes();
    std::vector<int64_t> fixedA{5}, fixedB{5}, skipA{0}, skipB{0};
    a.NodesEquaDistFixedIdxInSitu(4, fixedA, &skipA);
    b.NodesEquaDistFixedIdxInSitu1(4, fixedB, &skipB);
    EXPECT_EQ(*a.apNuck, *b.apNuck);
    EXPECT_EQ(a.apNuck->size(), 7u);
    EXPECT_TRUE(skipA.empty());
    EXPECT_EQ(skipB, (std::vector<int64_t>{0}));
    EXPECT_TRUE(a.lenSeg.empty());
    EXPECT_EQ(b.lenSeg, std::vector<double>(9, 1.0));  // the nodes before resampling
    EXPECT_EQ(b.lenPolyline, 9);
    EXPECT_EQ(b.maxX_Index, 0);
}

// fixed {5} on a 3-node chain drops the out-of-range 5 and adds the ends, giving {0, 2}. No
// stretch is long enough, so the nodes stay. On an empty polyline the ends are 0 and size - 1 =
// -1.
TEST_F(FixedIdxTest, ShortAndEmptyPolylines) {
    for (Resample resample : kBoth) {
        PolylineG three = make(xs({0, 1, 2}));
        std::vector<int64_t> fixed{5};
        (three.*resample)(4, fixed, nullptr);
        EXPECT_EQ(*three.apNuck, xs({0, 1, 2}));  // kept, not lost
        EXPECT_EQ(fixed, (std::vector<int64_t>{0, 2}));

        PolylineG empty;
        std::vector<int64_t> anything{3, 1};
        (empty.*resample)(4, anything, nullptr);
        EXPECT_TRUE(empty.apNuck->empty());
        EXPECT_EQ(anything, (std::vector<int64_t>{0, -1}));
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

// With no fixed index the first form changes no node but still sorts skip to {2, 4}, and it
// reports a failure.
TEST_F(FixedIdxTest, NoFixedIndexIsAReportedFailure) {
    PolylineG p = tenNodes();
    std::vector<int64_t> fixed;
    std::vector<int64_t> skip{4, 2};
    p.NodesEquaDistFixedIdxInSitu(4, fixed, &skip);
    EXPECT_EQ(p.apNuck->size(), 10u);
    EXPECT_EQ(skip, (std::vector<int64_t>{2, 4}));
    EXPECT_TRUE(reportedFailure("NodesEquaDistFixedIdxInSitu"));
}
