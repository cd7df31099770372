/*
 * Checks the RamerDouglasPeucker, AnchorStretches and CurvatureResampling helpers on random
 * chains. Direct reference versions of simplification, padding and the count-targeted tolerance
 * search must equal toCountExact and padToExactCount exactly. Other tests check that simplify's
 * dropped nodes lie within tolerance. Anchored simplification and curvature resampling must return
 * exactly n nodes that keep both ends and the normalized anchor nodes in order, and curvature
 * resampling's nodes must lie on the chain in forward order. The fixture's one seeded generator
 * feeds every test, so runs repeat.
 */
#include <cmath>
#include <optional>
#include <random>

#include "polyline/AnchorStretches.h"
#include "polyline/CurvatureResampling.h"
#include "polyline/PolylineTestSupport.h"
#include "polyline/RamerDouglasPeucker.h"

// Properties of the simplifications over random chains, and the fast tolerance search and
// padding checked against the plain algorithms they replace.

namespace {

using Chain = std::vector<Point>;
using Anchors = std::vector<int64_t>;
namespace RDP = RamerDouglasPeucker;

// AnchoredChain picks the kind from round % 3, in this order.
enum class Kind { Smooth, Grid, Closed };

// Smooth: a random walk with real steps (no two nodes alike). Grid: whole-number steps, so
// coincident nodes and equal segments are common. Closed: a smooth walk that ends where it began.
Chain randomChain(std::mt19937_64& random, Kind kind, int count) {
    std::uniform_real_distribution<double> real(-10.0, 10.0);
    std::uniform_int_distribution<int> whole(-2, 2);
    Chain v;
    Point p{0, 0};
    for (int i = 0; i < count; ++i) {
        v.push_back(p);
        if (kind == Kind::Grid) {
            p.X += whole(random);
            p.Y += whole(random);
        } else {
            p.X += real(random);
            p.Y += real(random);
        }
    }
    // A closed chain's last node is overwritten with the first, so a one-node chain stays as it
    // is.
    if (kind == Kind::Closed && count > 1) {
        v.back() = v.front();
    }
    return v;
}

// Draws 0 to 4 indices from -3 to count + 2, so some fall outside the chain and some repeat.
// AnchorStretches::normalize decides which ones remain.
Anchors randomAnchors(std::mt19937_64& random, int count) {
    std::uniform_int_distribution<int> howMany(0, 4);
    std::uniform_int_distribution<int64_t> index(-3, count + 2);
    Anchors a(static_cast<std::size_t>(howMany(random)));
    for (int64_t& i : a) {
        i = index(random);
    }
    return a;
}

// Whether `part` appears in `whole` in order (not necessarily next to each other).
bool isSubsequence(const Chain& part, const Chain& whole) {
    // A greedy match: each node of `part` takes the earliest equal node after the previous match.
    // An empty `part` is always found.
    std::size_t j = 0;
    for (const Point& p : whole) {
        if (j < part.size() && p == part[j]) {
            ++j;
        }
    }
    return j == part.size();
}

// A random chain of 2 to maxCount nodes (of a kind that cycles with the round) with random
// anchors, and the nodes those anchors keep.
struct AnchoredChain {
    Chain nodes;
    Anchors anchors;
    Chain anchorNodes;

    // The size is 2 + round % (maxCount - 1). With maxCount 38, round 40 gives 40 % 37 = 3, so 5
    // nodes, and kind 40 % 3 = 1, which is Grid. anchorNodes holds the nodes at the normalized
    // anchor indices, in normalize's order.
    AnchoredChain(std::mt19937_64& random, int round, int maxCount)
        : nodes(randomChain(random, static_cast<Kind>(round % 3), 2 + round % (maxCount - 1))),
          anchors(randomAnchors(random, static_cast<int>(nodes.size()))) {
        for (int64_t i : AnchorStretches::normalize(anchors, static_cast<int64_t>(nodes.size()))) {
            anchorNodes.push_back(nodes[static_cast<std::size_t>(i)]);
        }
    }
    int64_t count() const { return static_cast<int64_t>(nodes.size()); }

    void expectKeptIn(const Chain& result, int64_t n) const {
        ASSERT_EQ(static_cast<int64_t>(result.size()), n);
        EXPECT_EQ(result.front(), nodes.front());
        EXPECT_EQ(result.back(), nodes.back());
        EXPECT_TRUE(isSubsequence(anchorNodes, result)) << "anchors kept, in order";
    }
};

// The plain algorithms, as directly as they can be written.
void refRecurse(const Chain& v, std::size_t first, std::size_t last, double e2, Chain& out) {
    // The farthest interior node is chosen by squared perpendicular distance, with the first one
    // kept on ties. With no interior node, farthest stays -1 and only the two ends are kept.
    double farthest = -1;
    std::size_t index = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double d = RDP::perpDistance2(v[i], v[first], v[last]);
        if (d > farthest) {
            farthest = d;
            index = i;
        }
    }
    if (farthest >= 0 && farthest > e2) {
        refRecurse(v, first, index, e2, out);
        // The left half ends with v[index] and the right half begins with it, so one copy is
        // removed.
        out.pop_back();
        refRecurse(v, index, last, e2, out);
    } else {
        out.push_back(v[first]);
        out.push_back(v[last]);
    }
}

Chain refSimplify(const Chain& v, double tolerance) {
    if (v.size() <= 2) {
        return v;
    }
    Chain out;
    // The tolerance is squared so that it compares directly with perpDistance2.
    refRecurse(v, 0, v.size() - 1, tolerance * tolerance, out);
    return out;
}

// Inserts the midpoint of the longest segment until there are n nodes, taking the first segment on
// ties. For example, {0,0},{4,0} padded to 4 nodes gets 2, then splits 0..2 at 1, giving 0, 1, 2,
// 4.
void refPad(Chain& v, int64_t n) {
    while (static_cast<int64_t>(v.size()) < n) {
        double longest = -1;
        std::size_t at = 0;
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            const double dx = v[i + 1].X - v[i].X;
            const double dy = v[i + 1].Y - v[i].Y;
            if (dx * dx + dy * dy > longest) {
                longest = dx * dx + dy * dy;
                at = i;
            }
        }
        const Point mid{(v[at].X + v[at + 1].X) * 0.5, (v[at].Y + v[at + 1].Y) * 0.5};
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(at + 1), mid);
    }
}

// Returns nullopt for an empty chain or when n is at least the node count. It bisects tolerance
// over [0, diagonal] for limit + 1 steps, so limit -1 means no steps. It keeps the latest result
// with at most n nodes and lowers the upper bound to that tolerance.
std::optional<Chain> refToCountExact(const Chain& v, int64_t n, int64_t limit) {
    if (v.empty() || static_cast<int64_t>(v.size()) <= n) {
        return std::nullopt;
    }
    if (n == 1) {
        return Chain{v[0]};
    }
    double upper = RDP::boundingBoxDiagonal(v);
    // When all nodes coincide the diagonal is 0, so 1 gives the search a non-empty range.
    if (upper <= 0) {
        upper = 1;
    }
    double lower = 0;
    std::optional<Chain> best;
    for (int64_t step = 0; step <= limit; ++step) {
        const double tolerance = (lower + upper) * 0.5;
        Chain result = refSimplify(v, tolerance);
        if (static_cast<int64_t>(result.size()) > n) {
            lower = tolerance;
        } else {
            best = std::move(result);
            upper = tolerance;
        }
    }
    // This runs only when bisection found nothing. It tries tolerances from 0.9·upper upward by a
    // factor of 1/0.9 to at most 2·upper; for example, upper 10 gives 9, 10, 11.1 and so on up to
    // 20.
    for (double tolerance = 0.9 * upper; !best && tolerance <= upper * 2; tolerance /= 0.9) {
        Chain result = refSimplify(v, tolerance);
        if (static_cast<int64_t>(result.size()) <= n) {
            best = std::move(result);
        }
    }
    // Simplification may keep fewer than n nodes, and padding brings the count up to exactly n.
    if (best) {
        refPad(*best, n);
    }
    return best;
}

}  // namespace

class SimplifyPropertyTest : public PolylineTest {
  protected:
    std::mt19937_64 random{20250307};
};

// Every n from 1 to count is tried against four limits, including n == count, where both must give
// nullopt. Padding is compared for targets above count.
TEST_F(SimplifyPropertyTest, ToleranceSearchAndPaddingMatchThePlainAlgorithms) {
    for (Kind kind : {Kind::Smooth, Kind::Grid, Kind::Closed}) {
        for (int count : {3, 4, 9, 40, 150}) {
            const Chain v = randomChain(random, kind, count);
            for (int64_t n = 1; n <= count; ++n) {
                for (int64_t limit : {-1, 0, 3, 30}) {
                    SCOPED_TRACE(testing::Message()
                                 << int(kind) << " " << count << " n " << n << " limit " << limit);
                    const std::optional<Chain> fast = RDP::toCountExact(v, n, limit);
                    const std::optional<Chain> plain = refToCountExact(v, n, limit);
                    ASSERT_EQ(fast.has_value(), plain.has_value());
                    if (fast) {
                        ASSERT_EQ(*fast, *plain);
                    }
                }
            }
            for (int64_t n : {count + 1, 2 * count + 3, 5 * count}) {
                Chain fast = v;
                Chain plain = v;
                RDP::padToExactCount(fast, n);
                refPad(plain, n);
                ASSERT_EQ(fast, plain) << count << " " << n;
            }
        }
    }
}

TEST_F(SimplifyPropertyTest, DroppedNodesLieWithinTheToleranceOfTheResult) {
    std::uniform_real_distribution<double> tolerance(0.0, 15.0);
    for (int round = 0; round < 200; ++round) {
        // Chain sizes run from 2 to 201, each with a tolerance from [0, 15).
        const Chain v = randomChain(random, Kind::Smooth, 2 + round);
        const double t = tolerance(random);
        const Chain kept = RDP::simplify(v, t);
        ASSERT_EQ(kept, refSimplify(v, t));
        ASSERT_EQ(kept.front(), v.front());
        ASSERT_EQ(kept.back(), v.back());
        // Walk the input: every node between two kept ones is within t of their segment.
        std::size_t k = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (k < kept.size() && v[i] == kept[k]) {
                ++k;
                continue;
            }
            ASSERT_GT(k, 0u);
            ASSERT_LT(k, kept.size()) << "the kept nodes are input nodes in order";
            EXPECT_LE(RDP::perpDistance2(v[i], kept[k - 1], kept[k]), t * t) << i;
        }
        EXPECT_EQ(k, kept.size());
    }
}

TEST_F(SimplifyPropertyTest, AnchoredSimplificationKeepsCountsAnchorsAndEnds) {
    for (int round = 0; round < 300; ++round) {
        const AnchoredChain c(random, round, 38);
        // n runs from the anchor count to three past the node count. No result means the chain as
        // it stands: this happens when n equals the count, or when n is above it with no anchors.
        for (auto n = static_cast<int64_t>(c.anchorNodes.size()); n <= c.count() + 3; ++n) {
            SCOPED_TRACE(testing::Message() << "round " << round << " n " << n);
            const std::optional<Chain> got = RDP::toCountExactAnchored(c.nodes, n, c.anchors);
            if (n == c.count() || (n > c.count() && c.anchors.empty())) {
                EXPECT_FALSE(got.has_value()) << "the chain as it stands";
                continue;
            }
            ASSERT_TRUE(got.has_value());
            c.expectKeptIn(*got, n);
            // Without anchors and with 2 < n < count, the result must equal the plain search run
            // with kAnchoredSearchLimit.
            if (c.anchors.empty() && n > 2 && n < c.count()) {
                EXPECT_EQ(*got, *RDP::toCountExact(c.nodes, n, RDP::kAnchoredSearchLimit))
                    << "without anchors it is the plain simplification";
            }
        }
    }
}

TEST_F(SimplifyPropertyTest, CurvatureResamplingKeepsCountsAnchorsAndChainOrder) {
    std::uniform_real_distribution<double> weight(0.0, 3.0);
    for (int round = 0; round < 300; ++round) {
        const AnchoredChain c(random, round, 30);
        const Chain& v = c.nodes;
        const CurvatureResampling::Weighting w{weight(random), weight(random), weight(random)};
        const auto k = static_cast<int64_t>(c.anchorNodes.size());
        for (int64_t n : {k, k + 1, c.count(), 2 * c.count() + 5}) {
            SCOPED_TRACE(testing::Message() << "round " << round << " n " << n);
            const std::optional<Chain> got = CurvatureResampling::resample(v, n, c.anchors, w);
            // No result stands for the unchanged chain, so the chain itself must then meet the
            // same count, end and anchor checks.
            const Chain result = got ? *got : v;
            c.expectKeptIn(result, n);
            // Every node lies on the chain, each no earlier along it than the one before.
            std::size_t segment = 0;
            double along = 0;
            for (const Point& p : result) {
                bool found = false;
                for (; segment + 1 < v.size() && !found; ++segment) {
                    const Point& a = v[segment];
                    const Point& b = v[segment + 1];
                    const double dx = b.X - a.X, dy = b.Y - a.Y;
                    const double l2 = dx * dx + dy * dy;
                    const double t = l2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2 : 0;
                    // The tolerance on squared distance grows with the segment's squared length. t
                    // may fall 1e-9 behind along to allow for rounding.
                    if (RDP::perpDistance2(p, a, b) < 1e-18 + 1e-18 * l2 && t >= along - 1e-9) {
                        found = true;
                        along = t;
                        break;
                    }
                    along = 0;
                }
                // A one-node chain has no segment, and a node equal to the chain's last node is
                // accepted once the segments are used up.
                if (v.size() == 1 || (!found && p == v.back())) {
                    found = true;
                }
                ASSERT_TRUE(found) << p.X << "," << p.Y;
            }
        }
    }
}
