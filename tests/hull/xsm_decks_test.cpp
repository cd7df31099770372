/*
 * Tests the ellipse and Bezier deck builders of XSM. Both take (station, n) and return the right
 * half of the deck, from the centre line at deck height to the seam point. The table of builders
 * lets each shared check run on both. The tests cover the point count, the ellipse's angle spacing
 * and log line, the Bezier's flat case and its missing design value.
 */
#include <cmath>
#include <vector>

#include "xsm_fixture_test.h"

namespace {

using XsmDeckTest = XsmTest;

constexpr int64_t kStation = 1500;
constexpr double kQuarterTurn = 1.570796326794897;
// The ellipse builder's log line, matched whole.
const std::string kEllipseLog = "2026 § 01/08/26 2018 ¢  START";

// A name for the failure trace and a builder taking the station and the requested count.
struct DeckBuilder {
    const char* name;
    std::vector<Point> (*build)(int64_t, int64_t);
};

const std::vector<DeckBuilder> kBuilders = {
    {"ellipse", XSM::CreateDeckEllipseRt},
    {"bezier", XSM::CreateDeckBezierRt},
};

TEST_F(XsmDeckTest, CountsAndEnds) {
    SetStation(kStation, {250, 150, 0, -100, 300});
    struct Row {
        int64_t n;
        std::size_t nodes;
    };
    // Counts below 10 rise to 10 and counts above 200 fall to 200; 32 and 120 come back as asked.
    const std::vector<Row> rows = {{32, 32}, {120, 120}, {3, 10}, {500, 200}};
    for (const DeckBuilder& b : kBuilders) {
        for (const Row& row : rows) {
            const std::vector<Point> deck = b.build(kStation, row.n);
            SCOPED_TRACE(std::string(b.name) + " " + std::to_string(row.n));
            ASSERT_EQ(deck.size(), row.nodes);
            EXPECT_EQ(deck.front().X, 0.0);
            EXPECT_NEAR(deck.front().Y, 300, 1e-9);
            EXPECT_EQ(deck.back(), (Point{250, 150}));
            EXPECT_EQ(XSM::iPositionMostRecent, kStation);
        }
    }
}

TEST_F(XsmDeckTest, EllipseLogLineFromTheThirtySecondPoint) {
    SetStation(kStation, {250, 150, 0, -100, 300});
    XSM::CreateDeckEllipseRt(kStation, 32);
    // The line appears for requests of 32 and 120 but not for 31 or 10.
    EXPECT_EQ(Count(svc().logLines, kEllipseLog), 1);
    XSM::CreateDeckEllipseRt(kStation, 31);
    XSM::CreateDeckEllipseRt(kStation, 10);
    EXPECT_EQ(Count(svc().logLines, kEllipseLog), 1);
    XSM::CreateDeckEllipseRt(kStation, 120);
    EXPECT_EQ(Count(svc().logLines, kEllipseLog), 2);
}

TEST_F(XsmDeckTest, EllipseNodesLieAtEqualAngles) {
    SetStation(kStation, {250, 150, 0, -100, 300});
    const int64_t n = 32;
    const std::vector<Point> deck = XSM::CreateDeckEllipseRt(kStation, n);
    // Node j sits at angle (n − 1 − j) × q, with q = (π/2)/31. So node 1 is at 30q and node 31 at
    // 0, the seam point (250, 150). The half-axes are the breadth 250 and the rise 150.
    const double q = kQuarterTurn / (n - 1);
    for (int64_t j = 1; j < n; ++j) {
        const double a = (n - 1 - j) * q;
        EXPECT_DOUBLE_EQ(deck[j].X, 250 * std::cos(a));
        EXPECT_DOUBLE_EQ(deck[j].Y, 150 + std::sin(a) * 150);
    }
}

TEST_F(XsmDeckTest, FlatBezierDeckIsTheStraightLine) {
    Set("DeckBezierShallow", 0);
    SetStation(kStation, {250, 150, 0, -100, 300});
    const std::vector<Point> deck = XSM::CreateDeckBezierRt(kStation, 32);
    for (const Point& p : deck) {
        // DeckBezierShallow 0 puts every node on the chord from (0, 300) to (250, 150).
        EXPECT_NEAR(p.Y, 300 - 150 * p.X / 250, 1e-9);
    }
    // Closer together near both ends than in the middle.
    const auto gap = [&](std::size_t i) {
        return std::hypot(deck[i + 1].X - deck[i].X, deck[i + 1].Y - deck[i].Y);
    };
    // Nodes bunch toward both ends: the first and last gaps are shorter than the middle one.
    EXPECT_LT(gap(0), gap(15));
    EXPECT_LT(gap(30), gap(15));
}

TEST_F(XsmDeckTest, NoSeamBreadthGivesAVerticalDeckLine) {
    SetStation(kStation, {0, 150, 0, -100, 300});
    for (const DeckBuilder& b : kBuilders) {
        for (const Point& p : b.build(kStation, 32)) {
            // abs lets −0.0 count as zero.
            EXPECT_EQ(std::abs(p.X), 0.0) << b.name;
        }
    }
}

TEST_F(XsmDeckTest, MissingDesignValueIsReportedAndGivesNoDeck) {
    Erase("DeckBezierShallow");
    SetStation(kStation, {250, 150, 0, -100, 300});
    // Without DeckBezierShallow the builder logs once and returns an empty deck.
    EXPECT_TRUE(XSM::CreateDeckBezierRt(kStation, 32).empty());
    EXPECT_EQ(Count(svc().logLines, "Exception - XSM.CreateDeckBezierRt"), 1);
}

}  // namespace
