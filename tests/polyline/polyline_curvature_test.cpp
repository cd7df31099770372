/*
 * Resampling places a requested node count between anchor nodes by segment weights that depend on
 * a, b, gamma and the turning of the chain. The chain's ends always act as anchors, and the given
 * anchors are sorted, deduplicated and stripped of out-of-range indices. Too small a count is
 * refused with an InvalidArgumentException report. The in-place form installs a new node array and
 * leaves derived data untouched.
 */
#include <cmath>
#include <numbers>
#include <optional>

#include "polyline/CurvatureResampling.h"
#include "polyline/PolylineTestSupport.h"

// Curvature-weighted resampling with anchors, on a given chain and on the polyline's own nodes.

namespace {

using Chain = std::vector<Point>;
using Anchors = std::vector<int64_t>;

// X runs from 0 to count-1 and Y cycles through 0, 1 and 2.
Chain line(int count) {
    Chain v;
    for (int i = 0; i < count; ++i) {
        v.push_back({double(i), double(i % 3)});
    }
    return v;
}

// Builds the expected result for rows where only the anchor nodes survive.
Chain pick(const Chain& v, std::initializer_list<int> indices) {
    Chain picked;
    for (int i : indices) {
        picked.push_back(v[static_cast<std::size_t>(i)]);
    }
    return picked;
}

}  // namespace

class CurvatureTest : public PolylineTest {
  protected:
    // Calls the form that takes a chain, on a fresh polyline, so its own nodes play no part; a, b
    // and gamma default to 1.
    std::optional<Chain> resample(const Chain& points, int64_t n, const Anchors& anchors,
                                  double a = 1, double b = 1, double gamma = 1) {
        return PolylineG().ResampleByCurvature_WithAnchors(points, n, anchors, a, b, gamma);
    }
};

TEST_F(CurvatureTest, EarlyResultsAndRefusals) {
    const Chain ten = line(10);
    struct Case {
        Chain points;
        int64_t n;
        Anchors anchors;
        std::optional<Chain> want;  // nothing: refused with `refusal`
        std::string refusal;
    };
    // Rows with no expected chain must be refused with the given message. An empty chain gives an
    // empty result, but a count of 0 is refused first. A one-node chain allows only a count of 1,
    // and longer chains need at least as many nodes as anchors, both ends included.
    const std::vector<Case> cases = {
        {{}, 4, {}, Chain{}, ""},
        {ten, 0, {}, std::nullopt, "The node count asked for is 0: it must be at least 1."},
        {ten, -3, {}, std::nullopt, "The node count asked for is -3: it must be at least 1."},
        {{}, 0, {}, std::nullopt, "The node count asked for is 0:"},
        {ten, 1, {}, std::nullopt, "The node count asked for is 1, below the 2 anchor nodes"},
        {{{2, 3}}, 1, {}, Chain{{2, 3}}, ""},
        {{{2, 3}}, 3, {}, std::nullopt, "A chain of one node cannot be spread over 3 nodes."},
        // Unsorted, repeated and outside anchors normalise to 0, 3, 7, 9.
        {ten, 4, {7, -1, 3, 7, 12}, pick(ten, {0, 3, 7, 9}), ""},
        {ten,
         3,
         {7, -1, 3, 7, 12},
         std::nullopt,
         "The node count asked for is 3, below the 4 anchor"},
        {line(2), 2, {}, line(2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " of " << c.points.size());
        const std::optional<Chain> got = resample(c.points, c.n, c.anchors);
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.want);
            EXPECT_TRUE(svc().errorReports.empty());
        } else {
            expectRefused("ResampleByCurvature_WithAnchors", c.refusal);
        }
    }
}

TEST_F(CurvatureTest, SamplesFollowTheWeightedLength) {
    const Chain ell = {{0, 0}, {10, 0}, {10, 10}};
    struct Case {
        Chain points;
        int64_t n;
        Anchors anchors;
        double a, b, gamma;
        Chain want;
        double tolerance;
    };
    // With anchor 1 the ell is cut into two legs that share node 1, so six nodes become three on
    // the first leg (X 0, 5, 10) and four on the second (Y 0, 10/3, 20/3, 10).
    const std::vector<Case> cases = {
        // Straight: the guard in the fraction's denominator leaves each sample a hair short.
        {{{0, 0}, {4, 0}}, 5, {}, 1, 0, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 1e-11},
        // The bend weighs on the leg after it, which gets the leftover node.
        {ell,
         6,
         {1},
         1,
         1,
         1,
         {{0, 0}, {5, 0}, {10, 0}, {10, 10 / 3.0}, {10, 20 / 3.0}, {10, 10}},
         1e-9},
        {ell, 4, {}, 1, 1, 1, {{0, 0}, {7.190, 0}, {10, 3.786}, {10, 10}}, 1e-3},
        // Coincident nodes: zero weight, the samples sit on the first anchor.
        {{{1, 1}, {1, 1}}, 3, {}, 1, 1, 1, {{1, 1}, {1, 1}, {1, 1}}, 0},
        // More nodes than the stretches have fractions for: shared evenly, never overflowing.
        {{{1, 1}, {1, 1}}, 4, {}, 1, 1, 1, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, 0},
        {{{1, 1}, {1, 1}, {1, 1}}, 6, {1}, 1, 1, 1, Chain(6, Point{1, 1}), 0},
        // a = 0 on a straight chain weighs nothing either.
        {{{0, 0}, {1, 0}, {2, 0}}, 5, {}, 0, 1, 1, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " of " << c.points.size());
        const std::optional<Chain> got = resample(c.points, c.n, c.anchors, c.a, c.b, c.gamma);
        ASSERT_TRUE(got.has_value());
        expectNodes(*got, c.want, c.tolerance);
        EXPECT_EQ(got->front(), c.points.front());
        EXPECT_EQ(got->back(), c.points.back());
    }
    // Confirms that the straight-chain error above falls short of each exact X rather than beyond
    // it.
    const Chain straight = *resample({{0, 0}, {4, 0}}, 5, {}, 1, 0, 1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_LT(straight[static_cast<std::size_t>(i)].X, double(i));
    }
}

TEST_F(CurvatureTest, AFullReversalTurnsByHalfACircle) {
    // Long legs make the proxy's guard vanish: the weight of the leg after the turn is the turn.
    const Chain back = {{0, 0}, {1e6, 0}, {0, 0}};
    const std::vector<double> w = CurvatureResampling::segmentWeights(back, {0, 1, 1});
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], 0.0);  // the first segment leaves an end node: proxy 0
    EXPECT_NEAR(w[1], std::numbers::pi, 1e-14);
}

// A NaN coordinate, a negative a, or a negative or NaN gamma must not change the output size: nine
// nodes come back each time, and nothing is reported.
TEST_F(CurvatureTest, WeightsThatAreNotNumbersStillGiveTheCount) {
    const double nan = std::nan("");
    const std::vector<Chain> chains = {
        {{0, 0}, {nan, 1}, {2, 0}, {3, 1}, {4, 0}},
        {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}},
    };
    for (const Chain& chain : chains) {
        for (double gamma : {-1.0, 0.5, nan}) {
            const std::optional<Chain> got = resample(chain, 9, {2}, -1, 1, gamma);
            ASSERT_TRUE(got.has_value()) << gamma;
            EXPECT_EQ(got->size(), 9u) << gamma;
        }
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

// The chain form and the own-node form must agree for each count, and repeating the call must
// agree too. The in-place form then swaps in a new array holding that result. Holders of the old
// pointer keep the old nodes, and lenPolyline still reads 10+10+10+10 = 40 from before.
TEST_F(CurvatureTest, OwnNodeFormsMatchThePointsInForm) {
    const Chain nodes = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 20}};
    for (int64_t n : {3, 5, 8, 13}) {
        PolylineG p = make(nodes);
        const auto array = p.apNuck;
        const std::optional<Chain> given =
            p.ResampleByCurvature_WithAnchors(nodes, n, {2}, 1, 1, 1);
        const std::optional<Chain> own = p.ResampleByCurvature_WithAnchors(n, {2}, 1, 1, 1);
        ASSERT_TRUE(given && own) << n;
        EXPECT_EQ(*own, *given);
        EXPECT_EQ(*p.ResampleByCurvature_WithAnchors(n, {2}, 1, 1, 1), *own);
        EXPECT_EQ(p.apNuck, array);  // the returning form changes nothing
        EXPECT_EQ(*p.apNuck, nodes);

        p.CalcAncillaryData();
        const auto before = p.apNuck;
        p.ResampleByCurvatureWithAnchorsInSitu(n, {2}, 1, 1, 1);
        EXPECT_EQ(*p.apNuck, *given) << n;
        EXPECT_NE(p.apNuck, before) << "a new array";
        EXPECT_EQ(*before, nodes) << "holders of the old array keep the old nodes";
        EXPECT_EQ(p.lenSeg.size(), nodes.size() - 1) << "derived data is left for the caller";
        EXPECT_EQ(p.lenPolyline, 40.0);
    }
}

// Whether refused or trivially short, each case leaves apNuck pointing at the same unchanged
// array. Only the refusals are reported, named as failures of the in-place method.
TEST_F(CurvatureTest, InSituRefusalsAndEmptyChainsChangeNothing) {
    struct Case {
        Chain nodes;
        int64_t n;
        Anchors anchors;
        bool refused;
    };
    const std::vector<Case> cases = {
        {{}, 3, {}, false},       {line(5), 0, {}, true},
        {line(5), 1, {}, true},   {line(10), 3, {7, -1, 3, 7, 12}, true},
        {{{0, 0}}, 1, {}, false}, {{{0, 0}}, 4, {0}, true},
        {line(2), 2, {}, false},
    };
    for (const Case& c : cases) {
        PolylineG p = make(c.nodes);
        const auto before = p.apNuck;
        p.ResampleByCurvatureWithAnchorsInSitu(c.n, c.anchors, 1, 1, 1);
        EXPECT_EQ(p.apNuck, before) << c.n;
        EXPECT_EQ(*p.apNuck, c.nodes) << c.n;
        EXPECT_EQ(reportedFailure("ResampleByCurvatureWithAnchorsInSitu"), c.refused) << c.n;
        svc().errorReports.clear();
        svc().logLines.clear();
    }
}

// Both forms report the missing array, and the in-place form leaves apNuck null rather than
// creating one.
TEST_F(CurvatureTest, MissingNodeArrayIsReported) {
    PolylineG p;
    p.apNuck.reset();
    EXPECT_FALSE(p.ResampleByCurvature_WithAnchors(3, {}, 1, 1, 1).has_value());
    EXPECT_TRUE(reportedFailure("ResampleByCurvature_WithAnchors"));
    p.ResampleByCurvatureWithAnchorsInSitu(3, {}, 1, 1, 1);
    EXPECT_TRUE(reportedFailure("ResampleByCurvatureWithAnchorsInSitu"));
    EXPECT_EQ(p.apNuck, nullptr);
}
