/*
 * Checks PolylinePix's three coordinate lookups against expected answers and the exact messages
 * each call should leave. A Lookup case holds an expected answer, or NaN when the answer itself
 * should be NaN. PixLookupTest compares both the answer and the message list, then calls
 * clearNotices so the next case starts with nothing recorded. Most tests call CalcMaxMinXY_Point
 * first. One test skips it to show that lookups use whatever extremes are stored, and these are
 * all index 0 at the start. The stretch lookup is also checked for log lines and for a report file
 * written to the desktop folder.
 */
#include <cmath>
#include <cstdio>
#include <limits>

#include "polyline/PolylinePixTestSupport.h"

// Coordinate lookups on a pixel polyline.

namespace {

const std::string kXOut = "ryKnowingX passed an X value out of range";
const std::string kYOut = "rxKnowingYNotArch passed a Y value out of range";
const std::string kXStuck = "Problem with ryKnowingX: Not converging correctly";
const std::string kRangeOut = "rxKnowingYLimitedRange passed a Y value out of range";
const std::string kBadIndices = "rxKnowingYLimitedRange passed inappropriate indices";
const std::string kStretchOut =
    "rxKnowingYLimitedRange passed a Y value out of range over the segment specified";
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Lookup {
    double value;
    double want;  // NaN: the answer is NaN
    std::vector<std::string> messages;
};

}  // namespace

class PixLookupTest : public PixTest {
  protected:
    void expectAnswer(double got, const Lookup& c) {
        // EXPECT_DOUBLE_EQ fails on NaN against NaN, so a NaN expectation is checked with isnan
        // instead.
        if (std::isnan(c.want)) {
            EXPECT_TRUE(std::isnan(got)) << c.value;
        } else {
            EXPECT_DOUBLE_EQ(got, c.want) << c.value;
        }
        EXPECT_EQ(svc().messages, c.messages) << c.value;
        clearNotices();
    }
};

TEST_F(PixLookupTest, XKnowingYOnRisingAndFallingChains) {
    PolylinePix falling = pix({{0, 30}, {1, 20}, {2, 10}, {3, 0}});
    PolylinePix rising = pix({{3, 0}, {2, 10}, {1, 20}, {0, 30}});
    falling.CalcMaxMinXY_Point();
    rising.CalcMaxMinXY_Point();
    // On the falling chain, Y 15 lies between node 1 and node 2 and gives X 1.5. A NaN Y is
    // expected to raise the out-of-range message and still return NaN.
    const std::vector<Lookup> onFalling = {
        {15, 1.5, {}},         {25, 0.5, {}}, {20, 1, {}},  // a node met exactly
        {20.000001, 1, {}},  // within 1e-5 of a node: that node's X, no interpolation
        {30, 0, {}},           {0, 3, {}},    {31, 0, {kYOut}}, {-2, 3, {kYOut}},
        {kNaN, kNaN, {kYOut}},
    };
    for (const Lookup& c : onFalling) {
        expectAnswer(falling.rxKnowingYNotArch(c.value), c);
    }
    // The same nodes in reverse order give the same X, so the answer does not depend on which end
    // the chain starts from.
    for (const Lookup& c : std::vector<Lookup>{{15, 1.5, {}}, {25, 0.5, {}}, {31, 0, {kYOut}}}) {
        expectAnswer(rising.rxKnowingYNotArch(c.value), c);
    }
}

TEST_F(PixLookupTest, YKnowingX) {
    PolylinePix p = pix({{0, 0}, {10, 10}, {20, 0}});
    p.CalcMaxMinXY_Point();
    const std::vector<Lookup> cases = {
        {5, 5, {}}, {15, 5, {}},      {20, 0, {}},  // the greatest X goes to the search
        {0, 0, {}}, {25, 0, {kXOut}}, {-1, 0, {kXOut}}, {kNaN, kNaN, {kXOut}},
    };
    for (const Lookup& c : cases) {
        expectAnswer(p.ryKnowingX(c.value), c);
    }
    PolylinePix two = pix({{0, 0}, {4, 8}});
    two.CalcMaxMinXY_Point();
    // With nodes (0,0) and (4,8), X=1 is a quarter of the way along, so Y = 8*0.25 = 2.
    expectAnswer(two.ryKnowingX(1), {1, 2, {}});
}

TEST_F(PixLookupTest, NodeOrdersTheLookupDoesNotExpectStillGiveANumber) {
    // X falls: the search ends on one node and says so, but answers that node, never NaN.
    PolylinePix falling = pix({{20, 0}, {10, 1}, {0, 2}});
    falling.CalcMaxMinXY_Point();
    const double y = falling.ryKnowingX(5);
    EXPECT_FALSE(std::isnan(y));
    EXPECT_EQ(svc().messages, std::vector<std::string>{kXStuck});
}

TEST_F(PixLookupTest, BeforeTheFirstRefreshTheSpanIsNodeZero) {
    PolylinePix p = pix({{0, 0}, {1, 10}, {2, 20}});
    // Without a refresh every extreme index is 0, so the span is node 0 alone. Y 10 and X 1 are
    // both out of range, and each answers node 0's other coordinate, 0.
    expectAnswer(p.rxKnowingYNotArch(10), {10, 0, {kYOut}});
    expectAnswer(p.ryKnowingX(1), {1, 0, {kXOut}});
    // The stretch lookup checks the whole span first. It fails with the general range message,
    // logged, before it looks at the indices.
    EXPECT_DOUBLE_EQ(p.rxKnowingYLimitedRange(10, 0, 2), 0);
    EXPECT_EQ(svc().logLines, std::vector<std::string>{kRangeOut});
}

TEST_F(PixLookupTest, XKnowingYOnAStretch) {
    PolylinePix p = pix({{0, 0}, {1, 10}, {2, 20}, {3, 10}, {4, 0}});
    p.CalcMaxMinXY_Point();
    struct Case {
        double y;
        int64_t first, second;
        double want;
        std::vector<std::string> messages;
        bool report;
    };
    // Each row gives Y, the two indices, the answer, the messages, and whether a report file
    // appears. Only a Y below stretch 1..2 writes a report. Bad indices and Y outside the whole
    // span do not, and row 25 shows the indices are never looked at.
    const std::vector<Case> cases = {
        {15, 2, 4, 2.5, {}, false},
        {15, 0, 2, 1.5, {}, false},
        {15, 2, 2, 0, {kBadIndices}, false},
        {15, -1, 3, 0, {kBadIndices}, false},
        {15, 2, 5, 0, {kBadIndices}, false},
        {5, 1, 2, 1, {kStretchOut}, true},  // below the stretch: its lower end's X
        {10, 3, 4, 3, {}, false},
        // Equal to the whole chain's greatest Y: answered by that node, outside the stretch.
        {20, 3, 4, 2, {}, false},
        {25, 7, 7, 2, {kRangeOut}, false},  // outside the whole span: indices never looked at
        {kNaN, 0, 4, kNaN, {kRangeOut}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " " << c.first << "-" << c.second);
        const double got = p.rxKnowingYLimitedRange(c.y, c.first, c.second);
        if (std::isnan(c.want)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_DOUBLE_EQ(got, c.want);
        }
        EXPECT_EQ(svc().messages, c.messages);
        EXPECT_EQ(svc().logLines, c.messages) << "every message is logged first";
        const std::vector<std::string> files = listFolder(desktop());
        EXPECT_EQ(files.size(), c.report ? 1u : 0u);
        if (c.report) {
            EXPECT_EQ(files[0], "250307_090504PolylinePix.txt");
            const std::string report = readFile(desktop() + "/" + files[0]);
            EXPECT_NE(report.find("Bug: Y > maxY_InRange Or Y < minY_InRange: Y=5 maxY_InRange: "
                                  "20 minY_InRange: 10\n"),
                      std::string::npos)
                << report;
            // The report file is removed so that the next case's file count starts at zero.
            std::remove((desktop() + "/" + files[0]).c_str());
        }
        clearNotices();
    }
}

TEST_F(PixLookupTest, EqualEndsOfAStretch) {
    PolylinePix p = pix({{0, 0}, {1, 10}, {2, 20}, {3, 10}, {4, 0}});
    p.CalcMaxMinXY_Point();
    // The ends of stretch 1..3 both have Y 10, and Y 10 answers the second index's X, which is 3.
    // Y 15 lies above both ends and also answers 3, but with a message. Y 5 lies below both ends
    // and answers the first index's X, 1.
    EXPECT_DOUBLE_EQ(p.rxKnowingYLimitedRange(10, 1, 3), 3);  // the second index's node
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_DOUBLE_EQ(p.rxKnowingYLimitedRange(15, 1, 3), 3);
    EXPECT_DOUBLE_EQ(p.rxKnowingYLimitedRange(5, 1, 3), 1);
    EXPECT_EQ(svc().messages, (std::vector<std::string>{kStretchOut, kStretchOut}));
}

TEST_F(PixLookupTest, LookupsOnNoNodesAreReportedFailures) {
    PolylinePix p;
    // With no nodes, each lookup returns 0 and is reported as a failure rather than as a message.
    EXPECT_EQ(p.rxKnowingYNotArch(1), 0.0);
    EXPECT_TRUE(reportedPixFailure("rxKnowingYNotArch"));
    EXPECT_EQ(p.ryKnowingX(1), 0.0);
    EXPECT_TRUE(reportedPixFailure("ryKnowingX"));
    EXPECT_EQ(p.rxKnowingYLimitedRange(1, 0, 1), 0.0);
    EXPECT_TRUE(reportedPixFailure("rxKnowingYLimitedRange"));
    EXPECT_TRUE(svc().messages.empty());

    PolylinePix stale = pix({{0, 0}, {1, 1}, {2, 2}});
    stale.CalcMaxMinXY_Point();
    // Dropping the last node after the refresh leaves maxX_Index and maxY_Index at 2, past the
    // end.
    stale.apNuck->pop_back();
    EXPECT_EQ(stale.ryKnowingX(1), 0.0);
    EXPECT_TRUE(reportedPixFailure("ryKnowingX"));
}
