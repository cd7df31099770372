/*
 * Tests of the waterline. Y_WtrLineFromX gives the half-breadth at a station from Enter to Leave,
 * and FillWaterline stores it in waL for each station as hundredths. The default record puts Enter
 * at 229, the peak at 3000 and Leave at 4966. The tests change shape values with Set and Erase and
 * watch svc() for messages, error reports and log lines.
 */
#include <cmath>

#include "hy_fixture_test.h"

namespace {

using WaterlineTest = HullTest;

TEST_F(WaterlineTest, HalfBreadthAtNamedStations) {
    struct Case {
        double x;
        double expected;
        double tolerance;
    };
    // Outside Enter to Leave the value is 0; at Enter and at Leave it is 4, and at the peak it is
    // exactly 265.
    const Case cases[] = {{228, 0, 0},    {229, 4, 0},           {1000, 133.28, 0.005},
                          {3000, 265, 0}, {4000, 182.29, 0.005}, {4966, 4, 0},
                          {4967, 0, 0},   {5000, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Hy::Y_WtrLineFromX(c.x), c.expected, c.tolerance) << "station " << c.x;
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(WaterlineTest, TableHoldsHundredthsOfEveryStation) {
    Hy::FillWaterline();
    ASSERT_EQ(Hy::waL.size(), 5001u);
    // Entries are the half-breadth times 100: 133.28 at station 1000 becomes 13328.
    const std::pair<int64_t, int64_t> expected[] = {{0, 0},        {228, 0},      {229, 400},
                                                    {1000, 13328}, {3000, 26500}, {4000, 18229},
                                                    {4966, 400},   {4967, 0},     {5000, 0}};
    for (auto [station, value] : expected) {
        EXPECT_EQ(Hy::waL[station], value) << "station " << station;
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(WaterlineTest, OddBreadthKeepsItsHalfOnlyAtThePeak) {
    Set("MaxWtrWth", 531);
    Hy::FillWaterline();
    // The peak keeps half of 531, 265.5, as 26550, while its neighbours fall just short of 265 and
    // round to 26500.
    EXPECT_EQ(Hy::waL[3000], 26550);
    // Next to the peak the zones tend to 265, the half with its fraction dropped.
    EXPECT_LT(Hy::Y_WtrLineFromX(2999), 265.0);
    EXPECT_LT(Hy::Y_WtrLineFromX(3001), 265.0);
    EXPECT_EQ(Hy::waL[2999], 26500);
    EXPECT_EQ(Hy::waL[3001], 26500);
}

TEST_F(WaterlineTest, ShapeValuesOfOneHundredGiveQuarterEllipses) {
    for (const char* key : {"WW_B", "WW_MB", "WW_MS", "WW_S"}) {
        Set(key, 100);
    }
    // Halfway between "Enter" (229) and the peak (3000): t = 0.5.
    EXPECT_NEAR(Hy::Y_WtrLineFromX(1614.5), 4 + 261 * std::sqrt(0.75), 1e-9);
    // Halfway between the peak and "Leave" (4966).
    EXPECT_NEAR(Hy::Y_WtrLineFromX(3983), 4 + 261 * std::sqrt(0.75), 1e-9);
}

TEST_F(WaterlineTest, StationsOutsideTheHullShowTheirMessageAndAreClamped) {
    // Each out-of-range station returns 0 and shows one message quoting the station.
    EXPECT_EQ(Hy::Y_WtrLineFromX(-5), 0.0);
    EXPECT_EQ(Hy::Y_WtrLineFromX(5001), 0.0);
    ASSERT_EQ(svc().messages.size(), 2u);
    EXPECT_EQ(svc().messages[0],
              "Hy.Y_WtrLineFromX passed an unacceptable value for xLen which is less than zero: "
              "-5");
    EXPECT_EQ(svc().messages[1],
              "Hy.Y_WtrLineFromX passed an unacceptable value for xLen which is greater than "
              "boat length: 5001");
}

TEST_F(WaterlineTest, MissingShapeValueIsReportedOnceAndFailsOnlyWhereItIsNeeded) {
    Erase("WW_B");
    // The fill still reaches every station, but the failure is reported once rather than once per
    // station.
    Hy::FillWaterline();
    ASSERT_EQ(Hy::waL.size(), 5001u);
    // Outside "Enter" to "Leave" and at the peak the curve needs no shape value.
    EXPECT_EQ(Hy::waL[3000], 26500);
    EXPECT_EQ(Hy::waL[229], 0);
    EXPECT_EQ(Hy::waL[4000], 0);
    EXPECT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(Count(svc().logLines, "Exception - Hy.Y_WtrLineFromX"), 1);
}

TEST_F(WaterlineTest, MissingLengthLeavesTheTableAsItWas) {
    // A missing Length stops the fill before the table is touched and logs one exception.
    Hy::waL = {7, 7};
    Erase("Length");
    Hy::FillWaterline();
    EXPECT_EQ(Hy::waL, (std::vector<int64_t>{7, 7}));
    EXPECT_EQ(Count(svc().logLines, "Exception - Hy.FillWaterline"), 1);
}

}  // namespace
