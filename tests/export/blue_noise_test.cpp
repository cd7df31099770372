// The blue-noise sampler: the raw candidates, the shuffle and the selection, checked against a
// selection that tests every candidate against every point kept before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "ExportDesignTest.h"
#include "export/pointcloud/BlueNoise.h"
#include "platform/core/Exceptions.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Dart throwing as the plain statement of it: every candidate against every point kept so far.
std::vector<int64_t> KeptByTestingEveryKeptPoint(const std::vector<Point3D>& points,
                                                 const std::vector<int64_t>& order, double d) {
    // A candidate is left out only if some kept point lies strictly closer than d. A pair exactly
    // d apart stays, and a NaN distance is never "near".
    std::vector<int64_t> kept;
    for (int64_t i : order) {
        const bool near = std::any_of(kept.begin(), kept.end(), [&](int64_t k) {
            return BlueNoise::DistanceSquared3D(points[i], points[k]) < d * d;
        });
        if (!near) {
            kept.push_back(i);
        }
    }
    return kept;
}

// The indexes 0 to count - 1, in order.
std::vector<int64_t> Ascending(std::size_t count) {
    std::vector<int64_t> order(count);
    std::iota(order.begin(), order.end(), int64_t{0});
    return order;
}

// A cloud that tries the grid's edges: a lattice whose spacing is the distance itself (so
// that many pairs lie at the distance, give or take the rounding of their coordinates), points
// scattered over a thin curved sheet like a hull's side, repeated points, and points far off.
std::vector<Point3D> AwkwardCloud(double d, unsigned seed) {
    // A fixed seed makes each cloud repeatable for a given seed.
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Point3D> points;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            for (int k = 0; k < 3; ++k) {
                // A 6 by 6 by 3 lattice, 108 points, spaced d apart. The offset of -0.7 moves it
                // off the origin, and the 1e-9 * j shift nudges each row by a different tiny
                // amount.
                points.push_back({i * d - 0.7, j * d + 1e-9 * j, k * d});
            }
        }
    }
    for (int i = 0; i < 1500; ++i) {
        // 1500 points over a 12d by 8d patch, with Z a gentle sine plus up to 0.2d of noise: a
        // thin sheet.
        const double s = 12 * d * unit(random);
        const double t = 8 * d * unit(random);
        points.push_back({s, t, 0.05 * d * std::sin(s / d) + 0.2 * d * unit(random)});
    }
    for (int i = 0; i < 40; ++i) {
        // 40 copies of the points at 0, 37, ..., 1443, all of which are already in the cloud.
        points.push_back(points[static_cast<std::size_t>(i * 37)]);
    }
    // Two points a million units off, on no grid cell shared with the rest; the cloud holds 1650
    // points in all.
    points.push_back({1e6, -1e6, 3});
    points.push_back({-1e6, 1e6, -3});
    return points;
}

TEST(BlueNoiseSelectionTest, KeepsWhatTestingEveryKeptPointKeeps) {
    const double distances[] = {0.3, 1.0, 2.5, 0.1, 7.0};
    unsigned seed = 1;
    for (double d : distances) {
        const std::vector<Point3D> points = AwkwardCloud(d, seed);
        std::vector<int64_t> order = Ascending(points.size());
        for (int round = 0; round < 3; ++round) {
            // seed++ gives each round, across all distances, its own order.
            std::shuffle(order.begin(), order.end(), std::mt19937_64(seed++));
            EXPECT_EQ(BlueNoise::SelectInVisitingOrder(points, order, d),
                      KeptByTestingEveryKeptPoint(points, order, d))
                << "distance " << d << ", round " << round;
        }
        // In the points' own order and backwards, as well.
        std::vector<int64_t> backwards = Ascending(points.size());
        std::reverse(backwards.begin(), backwards.end());
        // The ascending and reversed orders test the same selection without any randomness.
        for (const auto& fixed : {Ascending(points.size()), backwards}) {
            EXPECT_EQ(BlueNoise::SelectInVisitingOrder(points, fixed, d),
                      KeptByTestingEveryKeptPoint(points, fixed, d))
                << "distance " << d;
        }
    }
}

TEST(BlueNoiseSelectionTest, PointsThatAreNotFiniteAreAlwaysKeptAndKeepNothingOut) {
    const std::vector<Point3D> points = {{0, 0, 0},         {kNaN, 0, 0}, {0.5, 0, 0},
                                         {kInfinity, 0, 0}, {0, 0, 0.1},  {kInfinity, 0, 0},
                                         {3, kNaN, 3},      {3, 0, 0}};
    const std::vector<int64_t> order = {1, 3, 0, 2, 4, 5, 6, 7};
    const std::vector<int64_t> kept = BlueNoise::SelectInVisitingOrder(points, order, 1.0);
    // NaN (1) and infinity (3) are kept; 0 is kept; 2 and 4 are within 1 of 0 and are left out.
    // The second infinity (5) is kept because inf - inf gives a NaN distance. The point 6 has a
    // NaN Y, and 7 lies 3 from 0, so both are kept.
    EXPECT_EQ(kept, (std::vector<int64_t>{1, 3, 0, 5, 6, 7}));
    EXPECT_EQ(kept, KeptByTestingEveryKeptPoint(points, order, 1.0));
}

TEST(BlueNoiseSelectionTest, DistanceWiderThanTheCloudKeepsTheFirstPointVisited) {
    const std::vector<Point3D> points = AwkwardCloud(1.0, 5);
    std::vector<int64_t> order = Ascending(points.size());
    std::shuffle(order.begin(), order.end(), std::mt19937_64(9));
    // The two far points lie about 2.83e6 apart, well inside 1e7, so only the first point visited
    // survives.
    EXPECT_EQ(BlueNoise::SelectInVisitingOrder(points, order, 1e7),
              std::vector<int64_t>{order.front()});
}

TEST(BlueNoiseSelectionTest, IndexOutsideThePointsIsRefused) {
    const std::vector<Point3D> points = {{0, 0, 0}, {5, 0, 0}};
    // Index 2 is past the end of a two-point list and is refused rather than read.
    EXPECT_THROW(BlueNoise::SelectInVisitingOrder(points, {0, 2}, 1.0), OutOfBoundsException);
}

class BlueNoiseSubsetTest : public ServicesTest {};

TEST_F(BlueNoiseSubsetTest, SmallCases) {
    struct Case {
        const char* what;
        std::vector<Point3D> points;
        double d;
        std::size_t keptCount;  // for a random visiting order
        bool logged;
    };
    // The largest double below 2, so the pair lies just inside the distance.
    const double justBelow = std::nextafter(2.0, 0.0);
    // Every non-empty call logs one line. Points exactly 2 apart are both kept. The spacings along
    // Y of 2 and 2.5 keep all three points. The diagonal of sqrt(3), about 1.73, keeps one.
    const std::vector<Case> cases = {
        {"no points", {}, 2, 0, false},
        {"one point", {{1, 2, 3}}, 2, 1, true},
        {"exactly the distance apart", {{0, 0, 0}, {2, 0, 0}}, 2, 2, true},
        {"just closer than the distance", {{0, 0, 0}, {justBelow, 0, 0}}, 2, 1, true},
        {"three identical points", {{4, 4, 4}, {4, 4, 4}, {4, 4, 4}}, 2, 1, true},
        {"far apart along Y, same X and Z", {{0, 0, 0}, {0, 2, 0}, {0, 4.5, 0}}, 2, 3, true},
        {"diagonal within the distance", {{0, 0, 0}, {1, 1, 1}}, 2, 1, true},
    };
    for (const Case& c : cases) {
        svc().logLines.clear();
        const std::vector<int64_t> kept = BlueNoise::SelectBlueNoiseSubset(c.points, c.d);
        EXPECT_EQ(kept.size(), c.keptCount) << c.what;
        // No index is returned twice.
        EXPECT_EQ(std::set<int64_t>(kept.begin(), kept.end()).size(), kept.size()) << c.what;
        EXPECT_EQ(svc().logLines.size(), c.logged ? 1u : 0u) << c.what;
    }
    BlueNoise::SelectBlueNoiseSubset({{1, 2, 3}, {5, 5, 5}, {1, 2, 3}}, 2);
    // The log line gives the input count, repeated points included.
    EXPECT_EQ(svc().logLines.back(), "SelectBlueNoiseSubset: input point count = 3");
}

TEST_F(BlueNoiseSubsetTest, NoDistanceKeepsEveryPointInOrder) {
    const std::vector<Point3D> points = {{0, 0, 0}, {0, 0, 0}, {0.1, 0, 0}};
    // A zero, negative or NaN distance returns every index unshuffled and logs nothing.
    for (double d : {0.0, -1.0, kNaN}) {
        EXPECT_EQ(BlueNoise::SelectBlueNoiseSubset(points, d), (std::vector<int64_t>{0, 1, 2}));
    }
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(BlueNoiseSubsetTest, RandomOrdersGiveDifferentSubsetsAllWellSpaced) {
    const double d = 1.0;
    const std::vector<Point3D> points = AwkwardCloud(d, 3);
    std::set<std::vector<int64_t>> subsets;
    // Each call shuffles its own visiting order, so four calls are expected to give four different
    // subsets, and each must still be spaced at least d apart.
    for (int round = 0; round < 4; ++round) {
        const std::vector<int64_t> kept = BlueNoise::SelectBlueNoiseSubset(points, d);
        subsets.insert(kept);
        for (std::size_t a = 0; a < kept.size(); ++a) {
            for (std::size_t b = a + 1; b < kept.size(); ++b) {
                ASSERT_GE(BlueNoise::DistanceSquared3D(points[kept[a]], points[kept[b]]), d * d);
            }
        }
        // Every point left out lies closer than d to a kept one.
        std::vector<bool> isKept(points.size());
        for (int64_t k : kept) {
            isKept[k] = true;
        }
        // The subset is also maximal: no point left out could have been added.
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!isKept[i]) {
                ASSERT_TRUE(std::any_of(kept.begin(), kept.end(), [&](int64_t k) {
                    return BlueNoise::DistanceSquared3D(points[i], points[k]) < d * d;
                })) << i;
            }
        }
    }
    EXPECT_EQ(subsets.size(), 4u);
}

TEST_F(BlueNoiseSubsetTest, ShuffleGivesEveryPermutation) {
    std::vector<int64_t> none;
    BlueNoise::ShuffleIntegerArray(none);
    EXPECT_TRUE(none.empty());
    std::vector<int64_t> one{42};
    BlueNoise::ShuffleIntegerArray(one);
    EXPECT_EQ(one, std::vector<int64_t>{42});

    std::map<std::vector<int64_t>, int> seen;
    // 1200 shuffles of three values draw each of the 6 permutations about 200 times; fewer than
    // 120 for any of them fails the test.
    for (int round = 0; round < 1200; ++round) {
        std::vector<int64_t> values{7, 8, 9};
        BlueNoise::ShuffleIntegerArray(values);
        ++seen[values];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [permutation, count] : seen) {
        EXPECT_GT(count, 120) << "a permutation is drawn too seldom";
    }

    std::vector<int64_t> many = Ascending(1000);
    BlueNoise::ShuffleIntegerArray(many);
    // A shuffle of 1000 values that leaves them all in place is treated as a failure; sorting them
    // back checks that the values were only reordered.
    EXPECT_NE(many, Ascending(1000));
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, Ascending(1000));
}

TEST(BlueNoiseDistanceTest, SquaredDistance) {
    // 3 squared plus 4 squared is 25; Z is equal.
    EXPECT_EQ(BlueNoise::DistanceSquared3D({1, 2, 3}, {4, 6, 3}), 25.0);
    EXPECT_EQ(BlueNoise::DistanceSquared3D({-1, 0, 0}, {-1, 0, 0}), 0.0);
    // The same to the last bit whichever point comes first.
    const Point3D a{0.1, 1e-3, 7.7}, b{0.30000000000000004, -2.2, 1.0 / 3.0};
    // The operands differ in sign and scale, so the test checks that the order of the points
    // leaves no rounding difference.
    EXPECT_EQ(BlueNoise::DistanceSquared3D(a, b), BlueNoise::DistanceSquared3D(b, a));
}

class RawPointsTest : public ExportDesignTest {};

// A length of 5 asks for the inner stations 1 to 4, each with the segment count passed in, 7.
TEST_F(RawPointsTest, SectionNodesAtEveryInnerStation) {
    Set("Length", 5);
    std::vector<std::pair<int64_t, int64_t>> asked;
    const auto raw = BlueNoise::RawManyPoints(7, [&](int64_t station, int64_t segments) {
        asked.push_back({station, segments});
        auto section = std::make_shared<PolylineG>();
        section->nodes() = {{0, 10.0 * station}, {2.5, -1.25}};
        return section;
    });
    ASSERT_TRUE(raw);
    EXPECT_EQ(asked, (std::vector<std::pair<int64_t, int64_t>>{{1, 7}, {2, 7}, {3, 7}, {4, 7}}));
    ASSERT_EQ(raw->size(), 8u);
    // Each node (x, y) of a station's section becomes (x, station, y): station 1's node (0, 10)
    // becomes (0, 1, 10). Four stations of two nodes give 8 points.
    EXPECT_EQ((*raw)[0], (Point3D{0, 1, 10}));
    EXPECT_EQ((*raw)[1], (Point3D{2.5, 1, -1.25}));
    EXPECT_EQ((*raw)[7], (Point3D{2.5, 4, -1.25}));
}

// A length of 50 would ask for stations 1 to 49, but the missing section at station 3 stops the
// loop after three calls and discards the whole result.
TEST_F(RawPointsTest, SectionThatCannotBeBuiltGivesNothing) {
    Set("Length", 50);
    int asked = 0;
    const auto raw = BlueNoise::RawManyPoints(4, [&](int64_t station, int64_t) {
        ++asked;
        return station == 3 ? nullptr : std::make_shared<PolylineG>();
    });
    EXPECT_FALSE(raw);
    EXPECT_EQ(asked, 3);
}

// A length of 1 leaves no inner station: the result is present but empty, and the callback is
// never called.
TEST_F(RawPointsTest, HullOfOneMillimetreHasNoInnerStation) {
    Set("Length", 1);
    const auto raw = BlueNoise::RawManyPoints(4, [](int64_t, int64_t) {
        ADD_FAILURE() << "no station to build";
        return std::make_shared<PolylineG>();
    });
    ASSERT_TRUE(raw);
    EXPECT_TRUE(raw->empty());
}

}  // namespace
