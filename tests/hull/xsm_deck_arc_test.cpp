/*
 * Tests the arc-style deck outline of XSM at a mid-length station. DeckArcCountsFor turns the
 * requested point count into corner and top arc counts. CalcDeckArcPoly compares the rise of the
 * deck above the seam with the seam half-breadth, picks one of four shapes and returns the whole
 * deck as an optional polygon. CreateDeckArcRt returns the right half of that deck, starting on
 * the centre line at deck height. Stations without an arc deck get a single centre point, and the
 * separate shape builders return empty or -1 results for the inputs tried here.
 */
#include <cmath>
#include <string>
#include <vector>

#include "xsm_fixture_test.h"

namespace {

using XsmDeckArcTest = XsmTest;

constexpr int64_t kStation = 1500;

bool OnThousandths(double v) {
    return std::abs(v * 1000 - std::round(v * 1000)) < 1e-6;
}

TEST_F(XsmDeckArcTest, CountsFromTheRequest) {
    struct Row {
        int64_t n;
        int64_t corner;
        int64_t top;
    };
    // The corner count stays between 3 and 8 and the top count between 11 and 201: a request of 0
    // or −7 gets the minimum and 100000 gets the maximum.
    const std::vector<Row> rows = {
        {21, 4, 21}, {32, 8, 25}, {120, 8, 91}, {0, 3, 11}, {-7, 3, 11}, {100000, 8, 201},
    };
    for (const Row& row : rows) {
        const XSM::DeckArcCounts counts = XSM::DeckArcCountsFor(row.n);
        EXPECT_EQ(counts.corner, row.corner) << row.n;
        EXPECT_EQ(counts.top, row.top) << row.n;
    }
}

enum class Shape { Semicircle, Tall, ModeratelyTall, Flatter };

// The shape the deck takes, told from the whole deck's point count (counts for n = 32).
Shape ShapeOf(std::size_t wholeCount) {
    // For n = 32 the top arc has 25 points, the tall shape 9, and the moderately tall shape 41,
    // which is the top arc plus two 8-point corners; any other size is taken as flatter.
    switch (wholeCount) {
        case 25:
            return Shape::Semicircle;
        case 9:
            return Shape::Tall;
        case 41:
            return Shape::ModeratelyTall;
        default:
            return Shape::Flatter;
    }
}

TEST_F(XsmDeckArcTest, ShapeThresholds) {
    struct Row {
        double seamBreadth;
        double deckHeight;
        Shape shape;
    };
    // The rise is deck height less the seam height of 250. A rise equal to the breadth 3 gives a
    // semicircle, a larger one moderately tall and a smaller one flatter. A rise of 100, exactly
    // 50 times the breadth 2, is tall, and 0.01 less is moderately tall.
    const std::vector<Row> rows = {
        {3.00, 253.00, Shape::Semicircle},     {3.00, 253.01, Shape::ModeratelyTall},
        {3.00, 252.99, Shape::Flatter},        {2.00, 350.00, Shape::Tall},
        {2.00, 349.99, Shape::ModeratelyTall},
    };
    for (const Row& row : rows) {
        SetStation(kStation, {row.seamBreadth, 250.00, 0, -100, row.deckHeight});
        const auto whole = XSM::CalcDeckArcPoly(kStation, 32);
        ASSERT_TRUE(whole.has_value()) << row.deckHeight;
        EXPECT_EQ(ShapeOf(whole->size()), row.shape) << row.deckHeight;
    }
}

TEST_F(XsmDeckArcTest, ReturnedHalfCounts) {
    struct Row {
        XsmTest::StationValues values;
        std::vector<std::size_t> counts;  // for n = 32, 120, 21
    };
    const std::vector<Row> rows = {
        {{100, 150, 0, -100, 250}, {13, 46, 11}},  // semicircle
        {{2, 150, 0, -100, 300}, {5, 5, 5}},       // tall
        {{50, 150, 0, -100, 250}, {21, 54, 15}},   // moderately tall
        {{250, 150, 0, -100, 250}, {20, 53, 14}},  // flatter
    };
    const std::vector<int64_t> requests = {32, 120, 21};
    // Half counts are (whole + 1) / 2 because the centre point is shared, so 25 gives 13 and 41
    // gives 21; the tall shape gives 5 points for every request.
    for (const Row& row : rows) {
        SetStation(kStation, row.values);
        for (std::size_t i = 0; i < requests.size(); ++i) {
            const std::vector<Point> deck = XSM::CreateDeckArcRt(kStation, requests[i]);
            SCOPED_TRACE(std::to_string(row.values.seamBreadth) + " n " +
                         std::to_string(requests[i]));
            EXPECT_EQ(deck.size(), row.counts[i]);
            ASSERT_FALSE(deck.empty());
            // Each half starts on the centre line at deck height.
            EXPECT_EQ(deck.front().X, 0.0);
            EXPECT_NEAR(deck.front().Y, row.values.deckHeight, 1e-9);
        }
    }
}

TEST_F(XsmDeckArcTest, EndsOfEachShape) {
    // Moderately tall and flatter: exactly the seam point at the end.
    for (double breadth : {50.0, 250.0}) {
        SetStation(kStation, {breadth, 150, 0, -100, 250});
        const std::vector<Point> deck = XSM::CreateDeckArcRt(kStation, 32);
        // Moderately tall and flatter halves end exactly on the seam point.
        EXPECT_EQ(deck.back(), (Point{breadth, 150}));
    }
    // Semicircle: (rise, seam height) rounded; tall: the seam point rounded.
    SetStation(kStation, {100, 150, 0, -100, 250});
    EXPECT_EQ(XSM::CreateDeckArcRt(kStation, 32).back(), (Point{100, 150}));
    SetStation(kStation, {2, 150, 0, -100, 300});
    EXPECT_EQ(XSM::CreateDeckArcRt(kStation, 32).back(), (Point{2, 150}));
}

TEST_F(XsmDeckArcTest, SemicircleAndTallAreRoundedToThousandths) {
    for (const XsmTest::StationValues& v :
         {XsmTest::StationValues{100, 150, 0, -100, 250}, {2, 150, 0, -100, 300}}) {
        SetStation(kStation, v);
        // Held in a variable: a range-for over *temporary would read a destroyed optional.
        const auto deck = XSM::CalcDeckArcPoly(kStation, 32);
        ASSERT_TRUE(deck.has_value());
        for (const Point& p : *deck) {
            EXPECT_TRUE(OnThousandths(p.X) && OnThousandths(p.Y)) << p.X << " " << p.Y;
        }
    }
    SetStation(kStation, {250, 150, 0, -100, 250});  // flatter: not rounded
    bool anyFraction = false;
    const auto flatter = XSM::CalcDeckArcPoly(kStation, 32);
    ASSERT_TRUE(flatter.has_value());
    for (const Point& p : *flatter) {
        anyFraction = anyFraction || !OnThousandths(p.X);
    }
    EXPECT_TRUE(anyFraction);
}

TEST_F(XsmDeckArcTest, BridgeFallsFiftyForOneOutward) {
    SetStation(kStation, {50, 150, 0, -100, 250});
    const std::vector<Point> deck = XSM::CreateDeckArcRt(kStation, 32);
    // Right half: the top arc's last point, then the first point of the right corner arc.
    const XSM::DeckArcCounts counts = XSM::DeckArcCountsFor(32);
    // With 25 top points, the right half's top arc ends at index 12, and the next point starts the
    // right corner arc.
    const std::size_t topEnd = static_cast<std::size_t>((counts.top - 1) / 2);
    const Point a = deck[topEnd];
    const Point b = deck[topEnd + 1];
    // The bridge between them drops 50 for each 1 outward, the same slope as the atan(0.02) angle
    // the bridge parameters give.
    EXPECT_NEAR((a.Y - b.Y) / (b.X - a.X), 50, 1e-6);
}

TEST_F(XsmDeckArcTest, NoArcDeckGivesTheCentrePointWithoutAReport) {
    struct Row {
        int64_t station;
        XsmTest::StationValues values;
    };
    const std::vector<Row> rows = {
        {kStation, {250, 150, 0, -100, 150}},  // deck level with the seam
        {kStation, {250, 150, 0, -100, 140}},  // deck below the seam
        {kStation, {0, 150, 0, -100, 250}},    // no seam breadth
        {0, {0, 330, 0, 0, 345}},              // the bow
        {kLength, {0, 180, 0, 0, 200}},        // the stern
    };
    for (const Row& row : rows) {
        SetStation(row.station, row.values);
        // A deck level with or below the seam, a zero breadth, the bow station 0 and the stern
        // station kLength each yield only (0, deck height).
        EXPECT_EQ(XSM::CreateDeckArcRt(row.station, 32),
                  (std::vector<Point>{{0, row.values.deckHeight}}))
            << row.station;
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(XsmDeckArcTest, ArcDeckLeavesTheRecordedStationAlone) {
    XSM::iPositionMostRecent = 77;
    SetStation(kStation, {250, 150, 0, -100, 250});
    XSM::CreateDeckArcRt(kStation, 32);
    // Unlike the arch, ellipse and Bezier builders, the arc builder does not record the station it
    // was called for.
    EXPECT_EQ(XSM::iPositionMostRecent, 77);
}

TEST_F(XsmDeckArcTest, ShapeBuilderGuards) {
    EXPECT_TRUE(XSM::DeckArcSemicirclePts(0, 5, 1).empty());
    // A single point whose breadth is off the thousandths grid comes back with X −5.00049, not
    // rounded.
    EXPECT_EQ(XSM::DeckArcSemicirclePts(1, 5.00049, 1), (std::vector<Point>{{-5.00049, 1}}));
    EXPECT_TRUE(XSM::DeckArcModerateTall(1, 25, 100, 0, 20, 0.02, 10, 90).empty());
    EXPECT_TRUE(XSM::DeckArcMoreFlat(8, 1, 100, 0, 20, 30).empty());
    double phi = 0;
    double e = 0;
    double f = 0;
    XSM::DeckArcCalculateBridgeParameters(100, 20, 10, 50, phi, e, f);  // rise below w / 2
    // −1 in all three outputs marks parameters that cannot be formed.
    EXPECT_EQ(phi, -1);
    EXPECT_EQ(e, -1);
    EXPECT_EQ(f, -1);
    XSM::DeckArcCalculateBridgeParameters(100, 200, 20, 50, phi, e, f);
    // Otherwise the angle is atan(1/50), the bridge slope, and e and f together make up the second
    // argument, 200.
    EXPECT_NEAR(phi, std::atan(0.02), 1e-15);
    EXPECT_NEAR(e + f, 200, 1e-9);
}

}  // namespace
