/*
 * Tests the arched deck of XSM at a station whose seam lies 250 out at height 150, under a deck
 * centre at 250. CreateDeckArchRt returns the right half from the centre line to the seam as a
 * main arc joined to a seam fair arc, with consecutive arcs sharing a node. When "ArchFlatness" is
 * set, a top fair arc on the centre line is added. The fair arc radius comes from
 * GetDeckArchFairCircle at five millimetres per step of "ArchSharpness". The builder records each
 * station it is asked for and returns nothing at or beyond the ends.
 */
#include <cmath>
#include <vector>

#include "xsm_fixture_test.h"

namespace {

constexpr int64_t kStation = 1500;
constexpr double kDegrees = 180.0 / 3.141592653589793;

double DistanceTo(const Point& p, const Point& centre) {
    return std::hypot(p.X - centre.X, p.Y - centre.Y);
}

// Returns false at the first coordinate that is NaN or infinite; an empty list passes.
bool Finite(const std::vector<Point>& points) {
    for (const Point& p : points) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
            return false;
        }
    }
    return true;
}

// The worked example: seam half-breadth 250 at height 150, deck centre at 250.
class XsmDeckArchTest : public XsmTest {
  protected:
    void SetUp() override {
        XsmTest::SetUp();
        // Sharpness 6 gives a fair arc radius of 30.
        Set("ArchSharpness", 6);
        Set("ArchFlatness", 0);
        SetStation(kStation, {250, 150, 0, -100, 250});
    }
};

TEST_F(XsmDeckArchTest, WorkedExampleWithoutFlatness) {
    const std::vector<Point> deck = XSM::CreateDeckArchRt(kStation, 32);
    // 24 main arc nodes and 8 seam fair arc nodes, with one node shared, make 31.
    ASSERT_EQ(deck.size(), 31u);
    EXPECT_EQ(deck.front().X, 0.0);
    EXPECT_NEAR(deck.front().Y, 250, 1e-6);
    EXPECT_NEAR(deck.back().X, 250, 1e-9);
    EXPECT_NEAR(deck.back().Y, 150, 1e-9);
    const Point mainCentre{0, 220 - 380.714285714};
    for (std::size_t i = 0; i <= 23; ++i) {  // the main arc from the centre line
        // The main arc's centre lies 380.714 from the fair centre (220, 150), which is its radius
        // less 30. The two circles therefore touch from inside, and the deck has no kink at node
        // 23.
        EXPECT_NEAR(DistanceTo(deck[i], mainCentre), 410.714285714, 1e-6) << i;
    }
    for (std::size_t i = 23; i < deck.size(); ++i) {  // then the seam fair arc
        // The fair circle sits 30 in from the seam, so its last node is the seam point (250, 150).
        EXPECT_NEAR(DistanceTo(deck[i], {220, 150}), 30, 1e-9) << i;
    }
    EXPECT_NEAR(std::atan2(deck[23].Y - 150, deck[23].X - 220) * kDegrees, 54.70, 0.01);
}

TEST_F(XsmDeckArchTest, WorkedExampleWithFlatness) {
    Set("ArchFlatness", 3);
    const std::vector<Point> deck = XSM::CreateDeckArchRt(kStation, 32);
    ASSERT_EQ(deck.size(), 38u);
    EXPECT_EQ(deck.front().X, 0.0);
    EXPECT_NEAR(deck.front().Y, 250, 1e-6);
    // The main arc moves off the centre line. Its centre lies 499.53 from both (0, 220) and (220,
    // 150), which is 529.527 less 30, so it touches both fair arcs from inside.
    const Point shifted{-37.359, -278.128};
    // After the top fair arc (8 nodes) come the main arc's nodes, of radius 529.527.
    for (std::size_t i = 7; i <= 30; ++i) {
        EXPECT_NEAR(DistanceTo(deck[i], shifted), 529.527, 2e-3) << i;
    }
    // The top fair arc is centred 30 below the deck centre, at (0, 220), and hands over at 85.71
    // degrees; the seam arc takes over at 58.99 degrees.
    EXPECT_NEAR(std::atan2(deck[7].Y - 220, deck[7].X) * kDegrees, 85.71, 0.01);
    EXPECT_NEAR(std::atan2(deck[30].Y - 150, deck[30].X - 220) * kDegrees, 58.99, 0.01);
    EXPECT_NEAR(deck.back().X, 250, 1e-9);
    EXPECT_NEAR(deck.back().Y, 150, 1e-9);
}

TEST_F(XsmDeckArchTest, NodeBudgetSplit) {
    Set("ArchFlatness", 3);  // every arc carries points: 2 fair + main - 2 nodes
    struct Row {
        int64_t n;
        std::size_t nodes;
    };
    // The fair arcs take 8 of 32 points, 20 of 120 and 3 of 4. With 1000 points the fair arcs stop
    // at 20 and the main arc at 100.
    const std::vector<Row> rows = {
        {32, 2 * 8 + 24 - 2},
        {120, 2 * 20 + 90 - 2},
        {4, 2 * 3 + 10 - 2},
        {1000, 2 * 20 + 100 - 2},  // the main arc is cut at 100 points
    };
    for (const Row& row : rows) {
        EXPECT_EQ(XSM::CreateDeckArchRt(kStation, row.n).size(), row.nodes) << row.n;
    }
}

TEST_F(XsmDeckArchTest, StationsAtTheEndsGiveNoDeck) {
    for (int64_t station : {int64_t{0}, kLength, int64_t{-5}, kLength + 10}) {
        EXPECT_TRUE(XSM::CreateDeckArchRt(station, 32).empty()) << station;
        // The station is recorded even though no deck is built for it.
        EXPECT_EQ(XSM::iPositionMostRecent, station);
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(XsmDeckArchTest, NoSharpnessCollapsesTheFairArcs) {
    Set("ArchSharpness", 0);
    const std::vector<Point> deck = XSM::CreateDeckArchRt(kStation, 32);
    ASSERT_EQ(deck.size(), 31u);
    // A radius of 0 puts all 8 seam fair nodes on the seam point, which keeps the count at 31.
    for (std::size_t i = deck.size() - 8; i < deck.size(); ++i) {
        EXPECT_EQ(deck[i], (Point{250, 150}));
    }
}

TEST_F(XsmDeckArchTest, FairRadiusIsCapped) {
    Set("ArchSharpness", 40);  // 200 mm, capped at 3 × 100 / 4
    SetStation(kStation, {250, 150, 0, -100, 250});
    const std::vector<Point> deck = XSM::CreateDeckArchRt(kStation, 32);
    ASSERT_EQ(deck.size(), 31u);
    for (std::size_t i = deck.size() - 8; i < deck.size(); ++i) {
        // Sharpness 40 would give 200 mm, but the cap of three quarters of the rise 100 is 75, so
        // the fair centre sits at (250 − 75, 150).
        EXPECT_NEAR(DistanceTo(deck[i], {175, 150}), 75, 1e-9);
    }
}

TEST_F(XsmDeckArchTest, RiseEqualToTheBreadthIsOneArc) {
    SetStation(kStation, {250, 150, 0, -100, 400});
    // A rise of 250 equals the breadth, and the result has only the 24 main arc nodes of n = 32.
    EXPECT_EQ(XSM::CreateDeckArchRt(kStation, 32).size(), 24u);
}

TEST_F(XsmDeckArchTest, NoRiseOrNoBreadthGivesAStraightDeck) {
    struct Row {
        XsmTest::StationValues values;
        std::vector<Point> deck;
    };
    const std::vector<Row> rows = {
        {{250, 150, 0, -100, 150}, {{0, 150}, {250, 150}}},  // deck level with the seam
        {{250, 150, 0, -100, 120}, {{0, 120}, {250, 150}}},  // deck below the seam
        {{0, 150, 0, -100, 250}, {{0, 250}, {0, 150}}},      // no seam breadth
    };
    for (const Row& row : rows) {
        SetStation(kStation, row.values);
        const std::vector<Point> deck = XSM::CreateDeckArchRt(kStation, 32);
        EXPECT_TRUE(Finite(deck));
        // A rise of zero or less, or no breadth, gives two points from the deck centre to the
        // seam, with no report.
        EXPECT_EQ(deck, row.deck);
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(XsmDeckArchTest, FairCircleFromSharpness) {
    Set("ArchSharpness", 7);
    // Seven steps of five make 35.
    EXPECT_EQ(XSM::GetDeckArchFairCircle(), 35);
    Erase("ArchSharpness");
    EXPECT_EQ(XSM::GetDeckArchFairCircle(), 0);
    EXPECT_EQ(Count(svc().logLines, "Exception - XSM.GetDeckArchFairCircle"), 1);
    // A radius beyond the 64-bit range is reported, not computed by an overflowing product.
    Set("ArchSharpness", int64_t{4000000000000000000});
    EXPECT_EQ(XSM::GetDeckArchFairCircle(), 0);
    // 4e18 × 5 would exceed the int64 maximum of about 9.22e18, so it is reported and 0 is
    // returned.
    EXPECT_EQ(Count(svc().logLines, "Exception - XSM.GetDeckArchFairCircle"), 2);
}

}  // namespace
