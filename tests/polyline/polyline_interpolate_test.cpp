/*
 * Tests reading one coordinate off the polyline at a given other coordinate, by linear
 * interpolation between two node indices. Outside the covered range the end value is held. Index
 * pairs are repaired where possible. An empty polyline or an unrepairable pair returns -999999,
 * and such problems go to the log rather than the error reports.
 */
#include "polyline/PolylineTestSupport.h"

namespace {

// Prefix expected on range and index log lines; the whole line is compared exactly.
const std::string kRangeTag = "2025 § 04/09/25 2311 ¢ • 090504_123 • ";

}  // namespace

TEST_F(PolylineTest, InterpolateYTable) {
    struct Case {
        std::vector<Point> nodes;
        int64_t start, end;
        double x, want;
    };
    // In the fourth polyline, x 6 gives 6 from the first segment. x 11 lies outside the first two
    // segments' spans and gives 20 + 10*7/8 = 28.75 on the last one. The final row takes the mean
    // of 0 and 4 on the vertical segment.
    const std::vector<Case> cases = {
        {{{0, 0}, {10, 5}, {20, 0}}, 0, 2, 5, 2.5},
        {{{0, 0}, {10, 5}, {20, 0}}, 0, 2, 25, 0},  // held at 20
        {{{20, 0}, {10, 5}, {0, 0}}, 0, 2, 5, 2.5},
        {{{0, 0}, {10, 10}, {4, 20}, {12, 30}}, 0, 3, 6, 6},
        {{{0, 0}, {10, 10}, {4, 20}, {12, 30}}, 0, 3, 11, 28.75},
        {{{5, 0}, {2, 10}, {12, 20}}, 0, 2, 5, 13},
        {{{5, 0}, {2, 10}, {12, 20}}, 0, 2, 3, 13},  // held at 5
        {{{4, 7}, {9, 1}, {4, 3}}, 0, 2, 4, 7},      // ends at the same X
        {{{0, 0}, {10, 4}, {10, 8}, {20, 9}}, 0, 3, 10, 4},
        {{{0, 0}, {0, 4}, {10, 8}}, 0, 2, 0, 2},  // a vertical first segment: the mean
    };
    for (const auto& c : cases) {
        const PolylineG p = make(c.nodes);
        EXPECT_DOUBLE_EQ(p.InterpolateY(c.start, c.end, c.x), c.want) << c.x;
    }
}

TEST_F(PolylineTest, InterpolateXTable) {
    struct Case {
        std::vector<Point> nodes;
        double y, want;
    };
    const std::vector<Case> cases = {
        {{{0, 10}, {5, 8}, {8, 0}}, 4, 6.5},
        {{{4, 0}, {10, 5}, {20, 0}}, 0, 4},
        {{{4, 0}, {10, 5}, {20, 0}}, 3, 4},
    };
    for (const auto& c : cases) {
        const PolylineG p = make(c.nodes);
        // Y 4 lies halfway down the segment from {5,8} to {8,0}, so X is 6.5. Exactly one of the
        // three calls logs an out-of-range line.
        EXPECT_DOUBLE_EQ(p.InterpolateX(0, 2, c.y), c.want) << c.y;
    }
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0],
              kRangeTag + "PolylineG.InterpolateX passed an xVal out of range 0 it is too big");
}

TEST_F(PolylineTest, InterpolateRepairsIndices) {
    std::vector<Point> nodes;
    for (int i = 0; i < 10; ++i) {
        nodes.push_back({double(i), double(i * i)});
    }
    const PolylineG p = make(nodes);
    struct Case {
        int64_t start, end;
        double x, want;
    };
    // The held value shows which range was used.
    const std::vector<Case> cases = {
        {-5, 99, 100, 81}, {6, 3, 100, 9}, {12, 12, 100, 81}, {2, -1, 100, 81}, {6, 3, -7, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(p.InterpolateY(c.start, c.end, c.x), c.want) << c.start << " " << c.end;
    }
    svc().logLines.clear();
    // A valid pair naming a single node cannot be repaired, so it returns -999999 and logs both
    // indices.
    EXPECT_EQ(p.InterpolateY(4, 4, 1), -999999);
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0],
              kRangeTag + "PolylineG.InterpolateY provided invalid iStartIdx|iEndIdx 4|4");
}

TEST_F(PolylineTest, InterpolateLogLines) {
    const PolylineG empty;
    EXPECT_EQ(empty.InterpolateY(0, 1, 1), -999999);
    EXPECT_EQ(empty.InterpolateX(0, 1, 1), -999999);
    const PolylineG one = make({{1, 1}});
    EXPECT_EQ(one.InterpolateX(0, 5, 1), -999999);
    const PolylineG p = make({{0, 0}, {10, 5}, {20, 0}});
    EXPECT_EQ(p.InterpolateY(0, 2, -2.5), 0);
    EXPECT_EQ(p.InterpolateY(0, 2, 20), 0);  // on the bound: no line
    // Every call above logs one line except the one exactly at the upper bound X of 20.
    const std::vector<std::string> want = {
        "2025 § 04/10/25 0036 ¢ • 090504_123 • PolylineG.InterpolateY is evaluating a Polyline "
        "with no values in apNuck",
        "2025 § 04/10/25 0036 ¢ • 090504_123 • PolylineG.InterpolateX is evaluating a Polyline "
        "with no values in apNuck",
        kRangeTag + "PolylineG.InterpolateX provided invalid iStartIdx|iEndIdx0|0",
        kRangeTag + "PolylineG.InterpolateY passed an xVal out of range 0 it is too small",
    };
    EXPECT_EQ(svc().logLines, want);
    EXPECT_TRUE(svc().errorReports.empty());
}
