/*
 * Tests SectionBuilder::CreateRtPolyApproxEqual, which builds a station's cross-section as a
 * polyline of nearly equal segments: n requested segments give n + 2 nodes, running from the
 * centre line through the seam and waterline points down the underwater part and closing back on
 * the centre line. At or beyond the hull ends it gives one node. Each build stores its section and
 * parts in the XSM holders, which the next build replaces. Unknown deck or side types and unsolved
 * underwater stations give null, and a missing design value is logged as an exception.
 */
#include <cmath>
#include <string>
#include <vector>

#include "section_fixture_test.h"
#include "text/RtrnDateString.h"

namespace {

using SectionApproxEqualTest = SectionTest;

double Distance(const Point& a, const Point& b) {
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

// Stations before 0 or past kLength are clamped to the bow node (0, 330) or stern node (0, 180),
// not refused.
TEST_F(SectionApproxEqualTest, EndsOfTheHullGiveOneNode) {
    struct Row {
        int64_t station;
        Point node;
    };
    const std::vector<Row> rows = {
        {-5, {0, 330}}, {0, {0, 330}}, {kLength, {0, 180}}, {kLength + 7, {0, 180}}};
    for (const Row& row : rows) {
        const auto section = SectionBuilder::CreateRtPolyApproxEqual(row.station, 40);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->nodes(), (std::vector<Point>{row.node})) << row.station;
    }
    EXPECT_EQ(XSM::polyDeck, nullptr);  // the part holders were not touched
    EXPECT_EQ(XSM::polyDeckSideUW, nullptr);
}

TEST_F(SectionApproxEqualTest, StationTwoHundredIsLogged) {
    const std::string line =
        "2025 § 10/12/25 2345 ¢ • " + RtrnDateString::rsAlphaTime(12, false) + " •";
    // Each build at station 200 adds one log line ending with RtrnDateString's alpha time; station
    // 201 adds none.
    SectionBuilder::CreateRtPolyApproxEqual(200, 40);
    SectionBuilder::CreateRtPolyApproxEqual(200, 40);
    SectionBuilder::CreateRtPolyApproxEqual(201, 40);
    EXPECT_EQ(Count(svc().logLines, line), 2);

    Set("Length", 200);  // now station 200 is the stern
    // Once station 200 is the stern, its build gives one node and logs nothing, so the count stays
    // at 2.
    const auto stern = SectionBuilder::CreateRtPolyApproxEqual(200, 40);
    EXPECT_EQ(stern->nodeCount(), 1);
    EXPECT_EQ(Count(svc().logLines, line), 2);
}

TEST_F(SectionApproxEqualTest, InsideTheUnderwaterSpan) {
    const int64_t p = 2500;
    const auto section = SectionBuilder::CreateRtPolyApproxEqual(p, 40);
    ASSERT_NE(section, nullptr);
    const std::vector<Point>& nodes = section->nodes();
    ASSERT_EQ(nodes.size(), 42u);
    EXPECT_EQ(nodes.front().X, 0);
    EXPECT_EQ(nodes.back().X, 0);
    const Point seam{Hull(Hy::smB, p), Hull(Hy::smS, p)};
    const Point water{Hull(Hy::waL, p), 0};
    // Seam and waterline points each appear exactly once, so parts joined there do not repeat
    // their shared node.
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), seam), 1);
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), water), 1);
    // The closing node lies on the centre line level with the last underwater node.
    EXPECT_EQ(nodes.back().Y, nodes[nodes.size() - 2].Y);
    EXPECT_EQ(XSM::polyDeckSideUW, section);
    ASSERT_NE(XSM::polyUW, nullptr);
}

TEST_F(SectionApproxEqualTest, DeckPartSharesTheSectionsNodeArray) {
    const auto section = SectionBuilder::CreateRtPolyApproxEqual(2500, 40);
    // The deck part shares the section's node array and length until the next build gives the deck
    // holder a new array; the first section still keeps its 42 nodes.
    EXPECT_EQ(XSM::polyDeck->apNuck, section->apNuck);
    EXPECT_EQ(XSM::polyDeck->lenPolyline, section->lenPolyline);
    const auto next = SectionBuilder::CreateRtPolyApproxEqual(2600, 40);
    EXPECT_NE(XSM::polyDeck->apNuck, section->apNuck);  // the next build gives the deck its own
    EXPECT_EQ(section->nodeCount(), 42);
}

TEST_F(SectionApproxEqualTest, LengthIsCurrentAndSpacingNearlyEqual) {
    const auto section = SectionBuilder::CreateRtPolyApproxEqual(2500, 100);
    const std::vector<Point>& nodes = section->nodes();
    double sum = 0;
    double longest = 0;
    double shortest = 1e9;
    // The closing segment, from the last underwater node to the centre line, is left out of the
    // spacing check but added to the length sum.
    for (std::size_t i = 0; i + 2 < nodes.size(); ++i) {  // the closing segment aside
        const double d = Distance(nodes[i], nodes[i + 1]);
        sum += d;
        longest = std::max(longest, d);
        shortest = std::min(shortest, d);
    }
    sum += Distance(nodes[nodes.size() - 2], nodes.back());
    EXPECT_NEAR(section->lenPolyline, sum, 1e-9);
    // lenSeg holds one length per segment, one fewer than the nodes.
    EXPECT_EQ(section->lenSeg.size(), nodes.size() - 1);
    EXPECT_LT(longest / shortest, 1.5);
}

TEST_F(SectionApproxEqualTest, AtTheEndsOfTheUnderwaterSpan) {
    for (int64_t p : {kEnter, kLeave}) {
        const auto section = SectionBuilder::CreateRtPolyApproxEqual(p, 40);
        ASSERT_NE(section, nullptr);
        const std::vector<Point>& nodes = section->nodes();
        ASSERT_EQ(nodes.size(), 42u) << p;
        // At the span's ends no underwater part exists, so its holder stays null and the side
        // closes from the waterline point to (0, 0).
        EXPECT_EQ(XSM::polyUW, nullptr);
        // The side ends on the waterline point; the closing node follows it.
        EXPECT_EQ(nodes[nodes.size() - 2], (Point{Hull(Hy::waL, p), 0})) << p;
        EXPECT_EQ(nodes.back(), (Point{0, 0})) << p;
    }
    // The next build gets its underwater part holder back.
    ASSERT_NE(SectionBuilder::CreateRtPolyApproxEqual(kEnter + 1, 40), nullptr);
    EXPECT_NE(XSM::polyUW, nullptr);
}

TEST_F(SectionApproxEqualTest, WaterlineInsideTheMinimumKeelStillGivesNPlusTwo) {
    // A waterline of 2.5 mm: the side ends where the solved underwater part begins, at the
    // solver's least waterline half-breadth of 6 mm, so the two parts share one node.
    const int64_t p = 2500;
    Patch<int64_t> narrow(TableEntry(Hy::waL, p), 250);
    for (int64_t deck = 0; deck <= 3; ++deck) {
        for (int64_t side = 0; side <= 3; ++side) {
            Set("DeckType", deck);
            Set("SideType", side);
            // For every deck and side type 0 to 3 and n from 4 to 121 the count stays n + 2; (6,
            // 0) appears once, and the 2.5 mm waterline point never does.
            for (int64_t n : {int64_t{4}, int64_t{40}, int64_t{121}}) {
                const auto section = SectionBuilder::CreateRtPolyApproxEqual(p, n);
                ASSERT_NE(section, nullptr);
                const std::vector<Point>& nodes = section->nodes();
                EXPECT_EQ(static_cast<int64_t>(nodes.size()), n + 2)
                    << "deck " << deck << " side " << side << " n " << n;
                EXPECT_EQ(std::count(nodes.begin(), nodes.end(), Point{6, 0}), 1);
                EXPECT_EQ(std::count(nodes.begin(), nodes.end(), Point{2.5, 0}), 0);
            }
        }
    }
}

TEST_F(SectionApproxEqualTest, TooFewSegmentsAreRaisedToOnePerPartAndGap) {
    // A request of 1 is raised: inside the underwater span to 3 segments and 5 nodes, at kEnter to
    // 2 segments and 4 nodes.
    EXPECT_EQ(SectionBuilder::CreateRtPolyApproxEqual(2500, 1)->nodeCount(), 3 + 2);
    EXPECT_EQ(SectionBuilder::CreateRtPolyApproxEqual(kEnter, 1)->nodeCount(), 2 + 2);
    // A waterline inside the solver's least half-breadth leaves no gap between side and
    // underwater part.
    Patch<int64_t> narrow(TableEntry(Hy::waL, 2500), 250);
    EXPECT_EQ(SectionBuilder::CreateRtPolyApproxEqual(2500, 3)->nodeCount(), 3 + 2);
}

TEST_F(SectionApproxEqualTest, UnknownTypes) {
    Set("DeckType", 4);
    App::Kavra.KD.erase("SideType");  // not read after an unknown deck type
    // Deck type 4 is unknown: the build returns null with one message and no error report.
    EXPECT_EQ(SectionBuilder::CreateRtPolyApproxEqual(2500, 40), nullptr);
    EXPECT_EQ(svc().messages,
              (std::vector<std::string>{"Unexpected result: winMain.CreateRtPolyApproxEqual"}));
    EXPECT_TRUE(svc().errorReports.empty());

    Set("DeckType", 0);
    Set("SideType", 9);
    // Side type 9 is likewise unknown and adds a second message.
    EXPECT_EQ(SectionBuilder::CreateRtPolyApproxEqual(2500, 40), nullptr);
    EXPECT_EQ(svc().messages.size(), 2u);
}

TEST_F(SectionApproxEqualTest, UnsolvedUnderwaterStationGivesNothing) {
    UWArea unsolved = UWXS::acUWA[2500];
    // A bottomType of -1 marks the underwater station unsolved, and the build returns null.
    unsolved.bottomType = -1;
    Patch<UWArea> patch(UWXS::acUWA[2500], unsolved);
    EXPECT_EQ(SectionBuilder::CreateRtPolyApproxEqual(2500, 40), nullptr);
}

TEST_F(SectionApproxEqualTest, MissingDesignValueIsReported) {
    App::Kavra.KD.erase("DeckType");
    EXPECT_EQ(SectionBuilder::CreateRtPolyApproxEqual(2500, 40), nullptr);
    // A missing DeckType is caught and logged once as an exception rather than shown as a message.
    EXPECT_EQ(Count(svc().logLines, "Exception - winMain.CreateRtPolyApproxEqual"), 1);
}

}  // namespace
