/*
 * Tests of the seam outline. Y_SeamBirdviewFromX gives the seam's half-breadth at a station, and
 * FillBirdSideSeamline fills smB with half-breadths and smS with heights, both in hundredths, for
 * stations 0 to the hull's Length. The tests use the fixture's default record, change single
 * values with Set or Erase, and check out-of-range stations and missing values through svc()
 * messages and error reports.
 */
#include <cmath>

#include "hy_fixture_test.h"

namespace {

using SeamTest = HullTest;

TEST_F(SeamTest, HalfBreadthAtNamedStations) {
    struct Case {
        double x;
        double expected;
        double tolerance;
    };
    // The curve is 0 at bow and stern and peaks at exactly 290 at station 3200; other stations are
    // checked to within half a hundredth.
    const Case cases[] = {{0, 0, 0},      {1, 4.30, 0.005},      {1000, 210.00, 0.005},
                          {3200, 290, 0}, {4000, 248.81, 0.005}, {4999, 8.92, 0.005},
                          {5000, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Hy::Y_SeamBirdviewFromX(c.x), c.expected, c.tolerance) << "station " << c.x;
    }
    // 210 is approached from below, so its table entry of 21000 comes from rounding up rather than
    // from an exact value.
    EXPECT_LT(Hy::Y_SeamBirdviewFromX(1000), 210.0);
}

TEST_F(SeamTest, TablesHoldHalfBreadthAndHeight) {
    Hy::FillBirdSideSeamline();
    ASSERT_EQ(Hy::smB.size(), 5001u);
    ASSERT_EQ(Hy::smS.size(), 5001u);
    const std::pair<int64_t, int64_t> breadth[] = {
        {0, 0}, {1, 430}, {1000, 21000}, {3200, 29000}, {4000, 24881}, {4999, 892}, {5000, 0}};
    for (auto [station, value] : breadth) {
        EXPECT_EQ(Hy::smB[station], value) << "station " << station;
    }
    const std::pair<int64_t, int64_t> height[] = {
        {0, 33000}, {1000, 27049}, {3200, 19324}, {4999, 17878}, {5000, 18000}};
    for (auto [station, value] : height) {
        EXPECT_EQ(Hy::smS[station], value) << "station " << station;
    }
}

TEST_F(SeamTest, OddBreadthStillPeaksAtTheWholeHalf) {
    // A MaxSeamWth of 581 would give a half of 290.5, yet the peak entry stays 29000.
    Set("MaxSeamWth", 581);
    Hy::FillBirdSideSeamline();
    EXPECT_EQ(Hy::smB[3200], 29000);
}

TEST_F(SeamTest, LevelSeamAngleGivesTheStraightLineFromBowToStern) {
    Set("SeamAngleDeg", 0);
    Hy::FillBirdSideSeamline();
    for (int64_t i : {0, 1, 1000, 2500, 3200, 4999, 5000}) {
        // The line runs from 330 at station 0 to 180 at 5000; at station 2500 it is 255, stored as
        // 25500.
        const double h = static_cast<double>(i) * ((180.0 - 330.0) / 5000.0) + 330.0;
        EXPECT_EQ(Hy::smS[i], std::llround(h * 100)) << "station " << i;
    }
}

TEST_F(SeamTest, StationsOutsideTheHullShowTheirMessageAndGiveZero) {
    // Each out-of-range station returns 0 and shows one message quoting the station.
    EXPECT_EQ(Hy::Y_SeamBirdviewFromX(-1), 0.0);
    EXPECT_EQ(Hy::Y_SeamBirdviewFromX(5001), 0.0);
    ASSERT_EQ(svc().messages.size(), 2u);
    EXPECT_EQ(svc().messages[0],
              "Hy.Y_SeamBirdviewFromX passed an unacceptable value for xLen which is less than "
              "zero: -1");
    EXPECT_EQ(svc().messages[1],
              "Hy.Y_SeamBirdviewFromX passed an unacceptable value for xLen which is greater "
              "than boat length: 5001");
}

TEST_F(SeamTest, FractionalPeakStationSpansTheAftZoneByTheRecordsDifference) {
    // 5000 - 3200.4 = 1799.6, read as 1800: the aft zone still reaches 4 mm at "Length" - 1.
    Set("LocMaxSeamWth", 3200.4);
    EXPECT_NEAR(Hy::Y_SeamBirdviewFromX(3200.4), 290, 0);
    EXPECT_GT(Hy::Y_SeamBirdviewFromX(4999), 4.0);
    EXPECT_TRUE(std::isfinite(Hy::Y_SeamBirdviewFromX(4000)));
}

TEST_F(SeamTest, MissingShapeValueGivesTheUntiltedLineWithOneReport) {
    Erase("SW_MS");
    Hy::FillBirdSideSeamline();
    // Stations after the peak need "SW_MS": their half-breadth is 0, so their height is the line.
    EXPECT_EQ(Hy::smB[4000], 0);
    EXPECT_EQ(Hy::smS[4000], std::llround((4000 * (-150.0 / 5000.0) + 330.0) * 100));
    EXPECT_EQ(svc().errorReports.size(), 1u);
}

}  // namespace
