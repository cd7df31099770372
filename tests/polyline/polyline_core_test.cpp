/*
 * Tests the bookkeeping of PolylineG: its empty start, extreme-coordinate indices, segment and
 * total lengths, EmptyAll, and walking a distance along the segments. Derived data changes only
 * when a Calc method runs, so methods that need current lengths refuse when lenSeg no longer has
 * one entry per segment. Such refusals beep and write a log line. A missing node array instead
 * produces an error report.
 */
#include <algorithm>
#include <cmath>

#include "polyline/PolylineG.h"
#include "polyline/PolylineTestSupport.h"

TEST_F(PolylineTest, NewPolylineHoldsNothing) {
    PolylineG p;
    ASSERT_NE(p.apNuck, nullptr);
    EXPECT_TRUE(p.apNuck->empty());
    EXPECT_TRUE(p.lenSeg.empty());
    EXPECT_EQ(p.lenPolyline, 0.0);
    EXPECT_EQ(p.maxX_Index, 0);
    EXPECT_EQ(p.maxY_Index, 0);
    EXPECT_EQ(p.minX_Index, 0);
    EXPECT_EQ(p.minY_Index, 0);
    EXPECT_TRUE(p.indexInflections.empty());
    EXPECT_TRUE(p.criticalNuckIndices.empty());
    EXPECT_EQ(p.g2D_Nuck, nullptr);
}

TEST_F(PolylineTest, ExtremesNameTheFirstNodeOfATie) {
    struct Case {
        std::vector<Point> nodes;
        int64_t minX, maxX, minY, maxY;
    };
    // In the first row, X ties at 0 between nodes 0 and 3 and at 3 between nodes 1 and 2, while Y
    // ties at 5 and at -1. Each index names the lower node of its tie, giving minX 0, maxX 1, minY
    // 2 and maxY 0.
    const std::vector<Case> cases = {
        {{{0, 5}, {3, 5}, {3, -1}, {0, -1}}, 0, 1, 2, 0},
        {{{1, 1}, {5, 1}, {5, 1}, {1, 1}}, 0, 1, 0, 0},
        {{{0, 0}, {3, 4}, {3, 0}}, 0, 1, 0, 1},
        {{}, 0, 0, 0, 0},
        {{{2, 7}}, 0, 0, 0, 0},
        // Coordinates beyond the seeds never pass them.
        {{{2e9, -3e9}, {3e9, -4e9}}, 0, 1, 1, 0},
    };
    for (const auto& c : cases) {
        PolylineG p = make(c.nodes);
        // Every index is preset to 7 so that a stale value would show; empty and one-node
        // polylines must come back with all four set to 0.
        p.maxX_Index = p.minX_Index = p.maxY_Index = p.minY_Index = 7;
        p.CalcMaxMinXY_Point();
        EXPECT_EQ(p.minX_Index, c.minX);
        EXPECT_EQ(p.maxX_Index, c.maxX);
        EXPECT_EQ(p.minY_Index, c.minY);
        EXPECT_EQ(p.maxY_Index, c.maxY);
    }
}

// The segments run from {0,0} to {3,4}, length 5, and from {3,4} to {3,10}, length 6, for a total
// of 11. With fewer than two nodes there is no segment, so planted lengths are cleared to empty
// and 0 without any report.
TEST_F(PolylineTest, SegmentLengthsAndTotal) {
    PolylineG p = make({{0, 0}, {3, 4}, {3, 10}});
    p.CalcAllSegLength();
    EXPECT_EQ(p.lenSeg, (std::vector<double>{5, 6}));
    EXPECT_EQ(p.lenPolyline, 11);

    PolylineG one = make({{2, 7}});
    one.lenSeg = {1, 2, 3};
    one.lenPolyline = 9;
    one.CalcAllSegLength();
    EXPECT_TRUE(one.lenSeg.empty());
    EXPECT_EQ(one.lenPolyline, 0);

    PolylineG none;
    none.lenSeg = {4};
    none.CalcAllSegLength();
    EXPECT_TRUE(none.lenSeg.empty());
    EXPECT_EQ(none.lenPolyline, 0);
    EXPECT_TRUE(svc().errorReports.empty());
}

// Segment i joins node i and node i+1, so three nodes allow only 0 and 1. Indices 2 and -1 each
// return 0 with one beep and one log line, and lenSeg stays untouched.
TEST_F(PolylineTest, OneSegmentLengthRefusesIndicesThatNameNoSegment) {
    PolylineG p = make({{0, 0}, {3, 4}, {3, 10}});
    EXPECT_EQ(p.CalcOneSegLength(0), 5);
    EXPECT_EQ(p.CalcOneSegLength(1), 6);
    EXPECT_EQ(svc().beeps, 0);
    EXPECT_EQ(p.CalcOneSegLength(2), 0);
    EXPECT_EQ(p.CalcOneSegLength(-1), 0);
    EXPECT_EQ(svc().beeps, 2);
    EXPECT_EQ(svc().logLines.size(), 2u);
    EXPECT_TRUE(p.lenSeg.empty());
}

// The total is the sum of lenSeg as stored, here the planted 1 + 2 = 3 rather than the true 11.
TEST_F(PolylineTest, TotalLengthNeedsCurrentSegmentLengths) {
    PolylineG p = make({{0, 0}, {3, 4}, {3, 10}});
    p.CalcAllSegLength();
    p.lenSeg = {1, 2};
    p.CalcLengthPolyline();
    EXPECT_EQ(p.lenPolyline, 3);

    // A fourth node makes three segments against two stored lengths, so the sum is refused and
    // lenPolyline keeps 3.
    p.AddOnePoint({9, 9});
    EXPECT_EQ(p.lenSeg.size(), 2u);
    p.CalcLengthPolyline();
    EXPECT_EQ(p.lenPolyline, 3);
    EXPECT_EQ(svc().beeps, 1);
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0],
              "PolylineG.CalcLengthPolyline: Not appropriate because lenSeg() not up to date.");

    PolylineG none;
    none.CalcLengthPolyline();
    EXPECT_EQ(svc().beeps, 2);
}

// The nodes {0,0}, {3,4} and {3,0} give lengths 5 and 4, totalling 9. Node 1 holds the maximum Y
// and, tied with node 2, the maximum X.
TEST_F(PolylineTest, AncillaryDataMatchesTheNodes) {
    PolylineG p = make({{0, 0}, {3, 4}, {3, 0}});
    p.CalcAncillaryData();
    EXPECT_EQ(p.lenSeg, (std::vector<double>{5, 4}));
    EXPECT_EQ(p.lenPolyline, 9);
    EXPECT_EQ(p.maxX_Index, 1);
    EXPECT_EQ(p.minX_Index, 0);
    EXPECT_EQ(p.maxY_Index, 1);
    EXPECT_EQ(p.minY_Index, 0);

    PolylineG empty;
    empty.lenPolyline = 3;
    empty.CalcAncillaryData();
    EXPECT_TRUE(empty.lenSeg.empty());
    EXPECT_EQ(empty.lenPolyline, 0);
    EXPECT_TRUE(svc().errorReports.empty());
}

// EmptyAll clears the vector in place, so the same array object is kept for later additions. It
// leaves the lengths and indices describing the old nodes until CalcAncillaryData runs again.
TEST_F(PolylineTest, EmptyAllKeepsDerivedDataAndTheArrayObject) {
    PolylineG p = make({{0, 0}, {3, 4}, {3, 0}});
    p.CalcAncillaryData();
    const auto* array = p.apNuck.get();
    p.EmptyAll();
    EXPECT_TRUE(p.apNuck->empty());
    EXPECT_EQ(p.apNuck.get(), array);
    EXPECT_EQ(p.lenSeg, (std::vector<double>{5, 4}));
    EXPECT_EQ(p.lenPolyline, 9);
    EXPECT_EQ(p.maxX_Index, 1);

    p.EmptyAll();
    EXPECT_TRUE(p.apNuck->empty());

    p.AddOnePoint({1, 1});
    p.AddOnePoint({1, 3});
    EXPECT_EQ(p.apNuck.get(), array);
    p.CalcAncillaryData();
    EXPECT_EQ(p.lenSeg, (std::vector<double>{2}));
    EXPECT_EQ(p.maxY_Index, 1);
}

// Adding onto an empty polyline shares the source's node array, so emptying the source empties the
// receiver too.
TEST_F(PolylineTest, EmptyAllEmptiesEveryHolderOfTheArray) {
    PolylineG shared;
    PolylineG source = make({{1, 2}, {3, 4}});
    shared.AddPolyline(source, false);
    source.EmptyAll();
    EXPECT_TRUE(shared.apNuck->empty());
}

// Three segments of length 10 lie along X, and a position is a segment index plus a fraction along
// it. From 0.5 on segment 0 (X 5), a jump of 12 reaches X 17, which is 0.7 along segment 1. A
// landing on a node, even 5e-4 short of it, is given as that node at fraction 0. Overshooting the
// end gives segment 3, the last node.
TEST_F(PolylineTest, NextLengthAwayWalksAlongTheSegments) {
    PolylineG p = make({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    p.CalcAllSegLength();
    struct Case {
        int64_t segment;
        double frac, jump;
        int64_t wantSegment;
        double wantFrac;
    };
    const std::vector<Case> cases = {
        {0, 0.5, 12, 1, 0.7},        {0, 0.5, 15, 2, 0.0},       {0, 0.5, 40, 3, 0.0},
        {0, 0.5, 15 - 5e-4, 2, 0.0}, {0, 0.0, 0.005, 0, 0.0005}, {2, 1.0, 0.01, 3, 0.0},
    };
    for (const auto& c : cases) {
        int64_t segment = -9;
        double frac = -9;
        p.NextLengthAway(c.segment, c.frac, c.jump, segment, frac);
        EXPECT_EQ(segment, c.wantSegment) << c.jump;
        EXPECT_NEAR(frac, c.wantFrac, 1e-12) << c.jump;
    }
    EXPECT_EQ(svc().beeps, 0);
}

// Each refused row leaves both outputs at their -9 sentinels and writes one log line and one beep.
// A fraction outside 0..1 is refused, as is a start segment outside 0..2. A jump of 0.004 or a
// negative one is also refused, while 0.005 passes.
TEST_F(PolylineTest, NextLengthAwayRefusesBadArguments) {
    PolylineG p = make({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    p.CalcAllSegLength();
    struct Case {
        int64_t segment;
        double frac, jump;
        const char* line;
    };
    const std::vector<Case> cases = {
        {0, 1.5, 1, "PolylineG.NextLengthAway: given inappropiate startFrac value"},
        {0, -0.1, 1, "PolylineG.NextLengthAway: given inappropiate startFrac value"},
        {3, 0.0, 1, "PolylineG.NextLengthAway: given inappropiate startNuckValue"},
        {-1, 0.0, 1, "PolylineG.NextLengthAway: given inappropiate startNuckValue"},
        {0, 0.0, 0.004,
         "PolylineG.NextLengthAway: given inappropriate jump value. It is too small"},
        {0, 0.0, -1, "PolylineG.NextLengthAway: given inappropriate jump value. It is too small"},
    };
    for (const auto& c : cases) {
        svc().logLines.clear();
        int64_t segment = -9;
        double frac = -9;
        p.NextLengthAway(c.segment, c.frac, c.jump, segment, frac);
        EXPECT_EQ(segment, -9);
        EXPECT_EQ(frac, -9);
        ASSERT_EQ(svc().logLines.size(), 1u);
        EXPECT_EQ(svc().logLines[0], c.line);
    }
    EXPECT_EQ(svc().beeps, static_cast<int>(cases.size()));

    // A fifth node leaves lenSeg one entry short, so the walk is refused until the lengths are
    // recomputed.
    p.AddOnePoint({40, 0});
    svc().logLines.clear();
    int64_t segment = -9;
    double frac = -9;
    p.NextLengthAway(0, 0, 1, segment, frac);
    EXPECT_EQ(segment, -9);
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0],
              "PolylineG.NextLengthAway: Not appropriate because lenSeg() not up to date.");
}

// Segment 0 has length 0, so the walk gives its end node, segment 1 at fraction 0. This holds even
// for a jump of 0, which on segments with length is refused as too small.
TEST_F(PolylineTest, NextLengthAwayFromAZeroLengthSegmentGivesItsEndNode) {
    PolylineG p = make({{0, 0}, {0, 0}, {10, 0}});
    p.CalcAllSegLength();
    int64_t segment = -9;
    double frac = -9;
    p.NextLengthAway(0, 0.0, 0.0, segment, frac);
    EXPECT_EQ(segment, 1);
    EXPECT_EQ(frac, 0.0);
}

TEST_F(PolylineTest, AMissingNodeArrayIsReportedNotCrashed) {
    PolylineG p;
    // With the shared pointer reset there is no node array at all, and each method must report
    // that instead of reading through it.
    p.apNuck.reset();
    p.CalcAncillaryData();
    p.EmptyAll();
    EXPECT_TRUE(reportedFailure("CalcAllSegLength"));
    EXPECT_TRUE(reportedFailure("EmptyAll"));
    // Both steps of CalcAncillaryData fail within one computation: the second report is logged,
    // not shown in a second window.
    EXPECT_EQ(svc().errorReports.size(), 2u);
    // The second step's failure is recorded as exactly one log line in the " in " form, and its
    // "Exception - " line is written as well.
    EXPECT_EQ(std::count_if(svc().logLines.begin(), svc().logLines.end(),
                            [](const std::string& line) {
                                return line.find("in PolylineG.CalcMaxMinXY_Point") !=
                                       std::string::npos;
                            }),
              1);
    EXPECT_NE(std::find(svc().logLines.begin(), svc().logLines.end(),
                        "Exception - PolylineG.CalcMaxMinXY_Point"),
              svc().logLines.end());
}
