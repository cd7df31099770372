/*
 * Checks the derived data of PolylinePix: extreme indices, per-segment and total lengths, and
 * NextLengthAway, which walks a distance along the stored segment lengths from a node and a
 * fraction. Lengths are stored only by CalcAllSegLength or CalcAncillaryData. CalcLengthPolyline
 * and NextLengthAway refuse when lenSeg no longer fits the node count. Each refusal is expected to
 * give one beep and one log line, and expectRefusal clears both so the counts restart for each
 * case. A refused walk is expected to leave its output arguments as they were.
 */
#include <cmath>
#include <limits>

#include "polyline/PolylinePixTestSupport.h"

// Derived data of a pixel polyline: extremes, segment lengths, and the walk along them.

namespace {

const std::string kStaleTotal =
    "PolylinePix.CalcLengthPolyline: Not appropriate because lenSeg() not up to date.";
const std::string kBadSegment = "PolylinePix.CalcLengthPolyline: Passed incorrect parameter value.";
const std::string kStaleWalk =
    "PolylinePix.NextLengthAway: Not appropriate because lenSeg() not up to date.";
const std::string kBadFraction = "PolylinePix.NextLengthAway: given inappropiate startFrac value";
const std::string kBadStart = "PolylinePix.NextLengthAway: given inappropiate startNuckValue";
const std::string kSmallJump =
    "PolylinePix.NextLengthAway: given inappropriate jump value. It is too small";

}  // namespace

class PixMeasuresTest : public PixTest {
  protected:
    // The one refusal since the last check: a beep and the log line.
    void expectRefusal(const std::string& line) {
        // Exactly one beep is allowed, so a second refusal in the same step fails here.
        EXPECT_EQ(svc().beeps, 1);
        EXPECT_EQ(svc().logLines, std::vector<std::string>{line});
        clearNotices();
    }
};

TEST_F(PixMeasuresTest, ExtremesTakeTheFirstNodeAndIgnoreOutlyingSeeds) {
    struct Case {
        std::vector<Point> nodes;
        ExtremeIndices want;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // ExtremeIndices lists maxX, maxY, minX and minY. On a tie the first node wins: in
    // (0,5),(3,5),(3,1), max X is node 1, not node 2, and max Y is node 0, not node 1. NaN never
    // wins a comparison, so in the last row node 1 takes max X and node 2 takes max Y.
    const std::vector<Case> cases = {
        {{}, {0, 0, 0, 0}},
        {{{4, 4}}, {0, 0, 0, 0}},
        {{{0, 5}, {3, 5}, {3, 1}}, {1, 0, 0, 2}},
        {{{2000000000.0, 0}, {-2147483648.0, 1}}, {0, 1, 1, 0}},
        // Beyond the seeds: no node qualifies, so the index stays 0.
        {{{2.5e9, 0}, {2.1e9, 1}}, {0, 1, 0, 0}},
        {{{-3e9, 0}, {-2.5e9, 1}}, {0, 1, 0, 0}},
        {{{nan, 0}, {1, nan}, {-1, 2}}, {1, 2, 2, 0}},
    };
    for (const Case& c : cases) {
        PolylinePix p = pix(c.nodes);
        // Seeding 99 shows that every index is rewritten, down to 0 when there are no nodes.
        p.maxX_Index = p.maxY_Index = p.minX_Index = p.minY_Index = 99;
        p.CalcMaxMinXY_Point();
        EXPECT_EQ(p.maxX_Index, c.want.maxX) << c.nodes.size();
        EXPECT_EQ(p.maxY_Index, c.want.maxY) << c.nodes.size();
        EXPECT_EQ(p.minX_Index, c.want.minX) << c.nodes.size();
        EXPECT_EQ(p.minY_Index, c.want.minY) << c.nodes.size();
    }
}

TEST_F(PixMeasuresTest, LengthsOnRequestOnly) {
    PolylinePix p = pix({{0, 0}, {3, 4}, {3, 10}});
    // Segment 1 runs from (3,4) to (3,10), so its length is 6.
    EXPECT_EQ(p.CalcOneSegLength(1), 6.0);
    EXPECT_TRUE(p.lenSeg.empty()) << "one segment's length is not stored";
    p.CalcAncillaryData();
    // (0,0)-(3,4) has length 5 and (3,4)-(3,10) has length 6, for a total of 11.
    EXPECT_EQ(p.lenSeg, (std::vector<double>{5, 6}));
    EXPECT_EQ(p.lenPolyline, 11.0);
    EXPECT_EQ(p.maxY_Index, 2);

    // Moved and added nodes leave the derived data until the next refresh.
    (*p.apNuck)[2] = {3, 100};
    // Moving a node keeps the count, so the total is accepted and stays 11, built from the stored
    // lengths.
    p.CalcLengthPolyline();
    EXPECT_EQ(p.lenPolyline, 11.0);
    p.apNuck->push_back({0, 0});
    p.lenPolyline = -1;
    // After a fourth node, lenSeg holds two lengths for three segments. The total is refused and
    // lenPolyline keeps -1.
    p.CalcLengthPolyline();
    EXPECT_EQ(p.lenPolyline, -1.0);
    expectRefusal(kStaleTotal);
    p.CalcAllSegLength();
    EXPECT_EQ(p.lenSeg.size(), 3u);
    EXPECT_EQ(p.maxY_Index, 2);
}

TEST_F(PixMeasuresTest, NoNodesAndOneNode) {
    PolylinePix none;
    none.lenPolyline = 7;
    // With no nodes, the total becomes 0 and no lengths are stored. Every segment index, 0
    // included, is refused.
    none.CalcAllSegLength();
    EXPECT_EQ(none.lenPolyline, 0.0);
    EXPECT_TRUE(none.lenSeg.empty());
    for (int64_t index : {-1, 0, 1}) {
        EXPECT_EQ(none.CalcOneSegLength(index), 0.0);
        expectRefusal(kBadSegment);
    }
    none.CalcLengthPolyline();
    expectRefusal(kStaleTotal);
    // The outputs are seeded to show whether a refused walk writes them.
    int64_t endNuck = 42;
    double endFrac = 0.5;
    none.NextLengthAway(0, 0, 1, endNuck, endFrac);
    expectRefusal(kStaleWalk);

    PolylinePix one = pix({{2, 2}});
    // One node has no segments, so its total is 0. Its empty lenSeg still fits, so the walk is
    // refused as a bad start, not as stale, and 42 and 0.5 remain.
    one.CalcAllSegLength();
    one.CalcLengthPolyline();
    EXPECT_EQ(one.lenPolyline, 0.0);
    EXPECT_EQ(one.CalcOneSegLength(0), 0.0);
    expectRefusal(kBadSegment);
    one.NextLengthAway(0, 0, 1, endNuck, endFrac);
    expectRefusal(kBadStart);
    EXPECT_EQ(endNuck, 42);
    EXPECT_EQ(endFrac, 0.5);
}

TEST_F(PixMeasuresTest, NextLengthAwayWalksTheStoredLengths) {
    PolylinePix p = pix({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    p.CalcAllSegLength();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int64_t startNuck;
        double startFrac, jump;
        int64_t endNuck;  // -1: refused with `refusal`
        double endFrac;
        std::string refusal;
    };
    // From node 0 at fraction 0.5 (5 units in), a jump of 7 reaches 12, which is 2 into segment 1,
    // fraction 0.2. From 0.25 (2.5 units), a jump of 25 reaches 27.5, fraction 0.75 of segment 2.
    // A jump below 0.005, half a thousandth of a 10-unit segment, is refused, and so are negative
    // and NaN jumps. Node 3 is the last node and has no segment to start from.
    const std::vector<Case> cases = {
        {0, 0.5, 7, 1, 0.2, ""},
        {0, 0.25, 25, 2, 0.75, ""},
        {0, 0, 10, 1, 0, ""},
        {0, 0, 9.9995, 1, 0, ""},    // within 1/10000 of the segment's end: that node
        {0, 0, 0.01, 0, 0.001, ""},  // just past a start keeps its small fraction
        {2, 0.5, 100, 3, 0, ""},     // clamped to the last node
        {0, 1, 0.005, 1, 0.0005, ""},
        {1, 0, 0.005, 1, 0.0005, ""},  // exactly half a thousandth of the segment: accepted
        {1, 0, 0.004, -1, 0, kSmallJump},
        {1, 0, -3, -1, 0, kSmallJump},
        {1, 0, nan, -1, 0, kSmallJump},
        {0, 1.0000001, 1, -1, 0, kBadFraction},
        {0, -0.1, 1, -1, 0, kBadFraction},
        {0, nan, 1, -1, 0, kBadFraction},
        {3, 0, 1, -1, 0, kBadStart},
        {-1, 0, 1, -1, 0, kBadStart},
    };
    for (const Case& c : cases) {
        int64_t endNuck = -7;
        double endFrac = -7;
        p.NextLengthAway(c.startNuck, c.startFrac, c.jump, endNuck, endFrac);
        SCOPED_TRACE(testing::Message() << c.startNuck << " " << c.startFrac << " " << c.jump);
        if (c.endNuck < 0) {
            // A refused walk leaves both outputs as seeded.
            EXPECT_EQ(endNuck, -7);
            EXPECT_EQ(endFrac, -7);
            expectRefusal(c.refusal);
        } else {
            EXPECT_EQ(endNuck, c.endNuck);
            EXPECT_NEAR(endFrac, c.endFrac, 1e-12);
            EXPECT_EQ(svc().beeps, 0);
        }
    }
}

TEST_F(PixMeasuresTest, ZeroLengthSegmentsGiveAPosition) {
    // Zero jump from a zero-length segment: its far node, the same place, never 0 / 0.
    PolylinePix p = pix({{0, 0}, {5, 0}, {5, 0}, {9, 0}});
    p.CalcAllSegLength();
    struct Case {
        int64_t startNuck;
        double startFrac, jump;
        int64_t endNuck;
        double endFrac;
    };
    // Segment 1 runs from (5,0) to (5,0) and has length 0. A jump of 2 from node 1 crosses it and
    // lands 2 along the 4-unit segment 2, fraction 0.5. From node 0 at 0.5, a jump of 2.5 reaches
    // exactly node 1 and is given as node 1, fraction 0.
    for (const Case& c : std::vector<Case>{{1, 0, 0, 2, 0},
                                           {1, 0.5, 0, 2, 0},
                                           {1, 0, 2, 2, 0.5},  // a zero segment is walked over
                                           {0, 0.5, 2.5, 1, 0}}) {
        int64_t endNuck = -7;
        double endFrac = -7;
        p.NextLengthAway(c.startNuck, c.startFrac, c.jump, endNuck, endFrac);
        EXPECT_EQ(endNuck, c.endNuck) << c.startNuck << " " << c.jump;
        EXPECT_EQ(endFrac, c.endFrac) << c.startNuck << " " << c.jump;
    }
    // None of these walks is refused.
    EXPECT_EQ(svc().beeps, 0);
}

TEST_F(PixMeasuresTest, FailuresWithoutANodeArrayAreReported) {
    PolylinePix p = pix({{0, 0}, {1, 0}});
    p.CalcAncillaryData();
    // Resetting the node array after a good refresh makes both refresh steps report. lenPolyline
    // is expected to drop from 1 to 0.
    p.apNuck.reset();
    p.CalcAncillaryData();
    EXPECT_TRUE(reportedPixFailure("CalcAllSegLength"));
    EXPECT_TRUE(reportedPixFailure("CalcMaxMinXY_Point"));
    EXPECT_EQ(p.lenPolyline, 0.0);
    EXPECT_EQ(p.CalcOneSegLength(0), 0.0);
    EXPECT_TRUE(reportedPixFailure("CalcOneSegLength"));
}
