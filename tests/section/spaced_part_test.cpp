// One outline part of a station's spaced sections: each resampled node worked out alone must be
// the node the resampling walk builds, and a part is judged fit for proving sections sound only
// where rounding keeps the order of its resampled nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Rounding.h"
#include "polyline/PolylineG.h"
#include "section/SpacedSectionNodes.h"

namespace {

// The part resampled to count nodes by the polyline's own walk, rounded to 0.01 mm.
std::vector<Point> walked(const std::vector<Point>& nodes, int64_t count) {
    PolylineG part;
    part.nodes() = nodes;
    std::vector<Point> resampled = part.NodesEquaDistantPoints(count);
    for (Point& p : resampled) {
        p = {roundToDecimals(p.X, 2), roundToDecimals(p.Y, 2)};
    }
    return resampled;
}

TEST(SpacedPart, EachResampledNodeIsTheWalksNode) {
    std::vector<Point> arc;
    for (int i = 0; i <= 120; ++i) {  // a quarter ellipse, its nodes closer near the end
        const double angle = 1.5707963267948966 * i / 120.0;
        arc.push_back({290 * std::sin(angle), 40 * std::cos(angle) + 180});
    }
    const std::vector<std::vector<Point>> parts = {
        arc,
        {{0, 10}, {0, 10}, {5, 9}, {5, 9}, {6, 0}},  // repeated nodes
        {{3, 3}, {3, 3}},                            // of no length
        {{0, 0}, {4, 0}},
    };
    for (const std::vector<Point>& nodes : parts) {
        const SpacedPart part(nodes);
        for (int64_t count : {1, 2, 3, 7, 62, 121, 434}) {
            const std::vector<Point> expected = walked(nodes, count);
            ASSERT_EQ(expected.size(), static_cast<std::size_t>(count));
            for (int64_t j = 0; j < count; ++j) {
                ASSERT_EQ(part.Resampled(count, j), expected[static_cast<std::size_t>(j)])
                    << nodes.size() << " nodes, " << count << " resampled, node " << j;
            }
            // The resampled nodes before each node's segment, counted one by one.
            for (std::size_t segment = 1; segment + 1 < nodes.size(); ++segment) {
                int64_t before = 0;
                for (int64_t j = 0; j < count; ++j) {
                    const double target =
                        count <= 1 ? 0.0 : part.length / static_cast<double>(count - 1) * j;
                    const bool onEarlier =
                        j == 0 || (j < count - 1 && target <= part.ends[segment - 1]);
                    before += onEarlier ? 1 : 0;
                }
                EXPECT_EQ(part.ResampledBefore(count, segment), before)
                    << count << " resampled, segment " << segment;
            }
        }
    }
}

TEST(SpacedPart, IsFitForProofsOnlyWhereRoundingKeepsTheOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* what;
        std::vector<Point> nodes;
        bool provable;
    };
    const std::vector<Row> rows = {
        {"a side on no rounding tie", {{290, 180}, {288.3, 120.4}, {270.9, 0}}, true},
        {"nodes on rounding ties the walk meets exactly",
         {{219.112, 125.735}, {219.212, 125.715}, {219.312, 125.695}},
         true},
        // The walk's furthest point on the first segment lands at 0.014999999999999986, which
        // rounds to 0.01 where the node, 0.015, rounds to 0.02: a point just before the node could
        // round below one just after it.
        {"the walk overshooting a node on a rounding tie",
         {{0, 0.16474352160846736}, {0.5, 0.015}, {1, 0}},
         false},
        {"a node left of the centre line", {{0, 10}, {-0.5, 5}, {0, 0}}, false},
        {"a node that is not a number", {{0, 10}, {nan, 5}, {0, 0}}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SpacedPart(row.nodes).Provable(), row.provable) << row.what;
    }
}

}  // namespace
