/*
 * Checks PolylineG's coordinate lookups: Y from X, X from Y over the whole chain, and X from Y
 * between two node indices. Each test builds nodes through the fixture's make and calls
 * CalcMaxMinXY_Point before any lookup, because the tests treat the stored extremes as the range a
 * lookup accepts. The last two tests break that order on purpose. Out-of-range input is expected
 * to return a fallback value and leave exactly one entry in svc().messages. Having no nodes, or
 * extremes that point past the nodes, is expected to go through reportedFailure instead.
 */
#include <cmath>

#include "polyline/PolylineTestSupport.h"

namespace {

// One case: the input coordinate, the expected answer, and the single message the call should
// leave, if any.
struct Lookup {
    double target;
    double want;
    const char* message;  // nullptr: no message
};

}  // namespace

class LookupTest : public PolylineTest {
  protected:
    // Allows at most one message per case. The ASSERT stops the case before messages[0] is read
    // when the count is wrong. Clearing at the end keeps one case's message from being counted
    // against the next.
    void expectMessages(const Lookup& c) {
        if (c.message) {
            ASSERT_EQ(svc().messages.size(), 1u) << c.target;
            EXPECT_EQ(svc().messages[0], c.message);
        } else {
            EXPECT_TRUE(svc().messages.empty()) << c.target;
        }
        svc().messages.clear();
    }
};

TEST_F(LookupTest, YKnowingX) {
    PolylineG p = make({{0, 0}, {10, 10}, {20, 0}});
    p.CalcMaxMinXY_Point();
    // Expected for X below 0 or above 20. Both such cases expect 0.
    const char* out = "ryKnowingX passed an X value out of range";
    for (const Lookup& c : std::vector<Lookup>{{5, 5, nullptr},
                                               {10, 10, nullptr},
                                               {15, 5, nullptr},
                                               {20, 0, nullptr},
                                               {25, 0, out},
                                               {-1, 0, out}}) {
        // With nodes (0,0),(10,10),(20,0), X=15 is halfway along the second segment, so Y = 10 +
        // 0.5*(0-10) = 5.
        EXPECT_DOUBLE_EQ(p.ryKnowingX(c.target), c.want) << c.target;
        expectMessages(c);
    }
}

TEST_F(LookupTest, XKnowingYOnAMonotonicChain) {
    PolylineG p = make({{0, 30}, {1, 20}, {2, 10}, {3, 0}});
    p.CalcMaxMinXY_Point();
    const char* out = "rxKnowingYNotArch passed a Y value out of range";
    // On this falling chain Y=15 lies halfway between node 1 (Y 20) and node 2 (Y 10), so X is
    // 1.5. Y=31 above the chain expects 0, the X of the highest node, and Y=-2 below it expects 3,
    // the X of the lowest node.
    for (const Lookup& c : std::vector<Lookup>{{15, 1.5, nullptr},
                                               {25, 0.5, nullptr},
                                               {30, 0, nullptr},
                                               {0, 3, nullptr},
                                               {31, 0, out},
                                               {-2, 3, out}}) {
        EXPECT_DOUBLE_EQ(p.rxKnowingYNotArch(c.target), c.want) << c.target;
        expectMessages(c);
    }
}

TEST_F(LookupTest, XKnowingYOnAnArchAnswersFromTheRisingSide) {
    PolylineG p = make({{0, 0}, {1, 10}, {2, 0}});
    p.CalcMaxMinXY_Point();
    // Y=5 occurs at both X 0.5 and X 1.5; the rising side's 0.5 is expected.
    EXPECT_DOUBLE_EQ(p.rxKnowingYNotArch(5), 0.5);
}

TEST_F(LookupTest, XKnowingYOnAStretch) {
    PolylineG p = make({{0, 0}, {1, 10}, {2, 20}, {3, 10}, {4, 0}});
    p.CalcMaxMinXY_Point();
    struct Case {
        double y;
        int64_t start, end;
        double want;
        std::vector<std::string> messages;
    };
    // Expected when start equals end, or when either index falls outside 0..4, as in the cases
    // below.
    const std::string badIndices = "rxKnowingYLimitedRange passed inappropriate indices";
    const std::string outOfStretch =
        "rxKnowingYLimitedRange passed a Y value out of range over the segment specified";
    // Stretch 2..4 falls from 20 to 0, so Y 15 sits halfway along segment 2-3 at X 2.5. Stretch
    // 0..2 rises, which gives 1.5. Y 5 lies below stretch 1..2 (10 to 20) and expects node 1's X
    // with a message.
    const std::vector<Case> cases = {
        {15, 2, 4, 2.5, {}},
        {15, 0, 2, 1.5, {}},
        {15, 2, 2, 0, {badIndices}},
        {15, -1, 3, 0, {badIndices}},
        {15, 2, 5, 0, {badIndices}},
        {10, 1, 2, 1, {}},
        {10, 3, 4, 3, {}},
        {20, 1, 2, 2, {}},
        {20, 3, 4, 2, {}},  // answered by the whole polyline's highest node
        {5, 1, 2, 1, {outOfStretch}},
    };
    for (const auto& c : cases) {
        // Both lists are cleared before each call because they are compared whole below, not by
        // count.
        svc().messages.clear();
        svc().logLines.clear();
        EXPECT_DOUBLE_EQ(p.rxKnowingYLimitedRange(c.y, c.start, c.end), c.want)
            << c.y << " " << c.start << " " << c.end;
        EXPECT_EQ(svc().messages, c.messages);
        // Each message is also expected in the log, in the same order.
        EXPECT_EQ(svc().logLines, c.messages);
    }
}

TEST_F(LookupTest, AYOutsideTheStretchWritesAReport) {
    PolylineG p = make({{0, 0}, {1, 10}, {2, 20}, {3, 10}, {4, 0}});
    p.CalcMaxMinXY_Point();
    EXPECT_DOUBLE_EQ(p.rxKnowingYLimitedRange(5, 1, 2), 1);
    // The out-of-stretch case also expects exactly one report file, whose text names Y and the
    // stretch's extremes 20 and 10.
    const auto files = listFolder(desktop());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], "250307_090504_123PolylineG.txt");
    const std::string text = readFile(desktop() + "/" + files[0]);
    EXPECT_NE(text.find("\nBug: Y > maxY_InRange Or Y < minY_InRange: Y=5 maxY_InRange: 20 "
                        "minY_InRange: 10\n"),
              std::string::npos);
}

TEST_F(LookupTest, ASearchEndingOnOneNodeAnswersThatNode) {
    // X falls along the chain, against what the lookup needs: the search closes on node 0.
    PolylineG p = make({{20, 0}, {10, 1}, {0, 2}});
    p.CalcMaxMinXY_Point();
    // The answer is expected to be node 0's Y, which is 0, with a message rather than NaN.
    const double y = p.ryKnowingX(5);
    EXPECT_FALSE(std::isnan(y));
    EXPECT_EQ(y, 0);
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(svc().messages[0], "Problem with ryKnowingX: Not converging correctly");
}

TEST_F(LookupTest, OneNodeAnswersItsOwnCoordinate) {
    // A single node is its own span. Lookups at its coordinate answer the other coordinate
    // silently, and X=4 still answers 7 but leaves one message.
    PolylineG p = make({{3, 7}});
    p.CalcMaxMinXY_Point();
    EXPECT_EQ(p.ryKnowingX(3), 7);
    EXPECT_EQ(p.rxKnowingYNotArch(7), 3);
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_EQ(p.ryKnowingX(4), 7);
    EXPECT_EQ(svc().messages.size(), 1u);
}

TEST_F(LookupTest, NoNodesIsAReportedFailure) {
    // A default PolylineG has no nodes. Each lookup returns 0 and is reported, and no message is
    // left.
    PolylineG p;
    EXPECT_EQ(p.ryKnowingX(1), 0);
    EXPECT_EQ(p.rxKnowingYNotArch(1), 0);
    EXPECT_EQ(p.rxKnowingYLimitedRange(1, 0, 1), 0);
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(reportedFailure("ryKnowingX"));
    EXPECT_TRUE(reportedFailure("rxKnowingYNotArch"));
    EXPECT_TRUE(reportedFailure("rxKnowingYLimitedRange"));
}

TEST_F(LookupTest, StaleExtremesPastTheLastNodeAreAReportedFailure) {
    PolylineG p = make({{0, 0}, {10, 10}, {20, 0}});
    p.CalcMaxMinXY_Point();
    // Removing the last node after the refresh leaves maxX_Index at 2, past the end of the two
    // remaining nodes.
    p.apNuck->pop_back();
    EXPECT_EQ(p.ryKnowingX(5), 0);
    EXPECT_TRUE(reportedFailure("ryKnowingX"));
}
