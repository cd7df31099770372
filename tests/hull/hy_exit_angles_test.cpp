/*
 * Checks the two exit angles Hy computes at a station from the seam tables smB and smS, the hull
 * profile htHP and the waterline waL. ExitAngleAboveWater and ExitAngleWaterSeam return radians
 * and give 0 at the end stations. For stations outside the hull they give 0 with a message, and
 * for empty tables they give 0 with a logged exception.
 */
#include <cmath>

#include "hy_fixture_test.h"

namespace {

class ExitAnglesTest : public HullTest {
  protected:
    // A 10 mm hull whose tables hold the given values at station 5.
    void AtStation5(int64_t smB, int64_t smS, int64_t htHP, int64_t waL) {
        // Tables of 11 entries cover stations 0 to 10, and only station 5 holds nonzero values.
        Set("Length", 10);
        Hy::smB.assign(11, 0);
        Hy::smS.assign(11, 0);
        Hy::htHP.assign(11, 0);
        Hy::waL.assign(11, 0);
        Hy::smB[5] = smB;
        Hy::smS[5] = smS;
        Hy::htHP[5] = htHP;
        Hy::waL[5] = waL;
    }
};

TEST_F(ExitAnglesTest, AboveWater) {
    struct Case {
        int64_t smB, smS, htHP;
        double expected;
    };
    // Each case fits atan((smB − 400) / (smS − htHP)), capped at 1.047, and 0 when the run is not
    // positive. The first case is 20000 / 20000, giving atan(1); the second is 40000 / 10000 = 4,
    // which is capped.
    const Case cases[] = {
        {20400, 25000, 5000, std::atan(1.0)},
        {40400, 25000, 15000, 1.047},  // arctangent of 4, capped
        {400, 25000, 5000, 0.0},
        {300, 25000, 5000, 0.0},
        {20400, 5000, 5000, 1.047},  // zero rise
        {400, 5000, 5000, 0.0},      // neither run nor rise
        // Table values far beyond any hull's (a refused design can still fill the tables): the
        // rise is the true difference, not one wrapped round to the other sign.
        {20400, 9'000'000'000'000'000'000, -9'000'000'000'000'000'000, std::atan(20000 / 1.8e19)},
    };
    for (const Case& c : cases) {
        AtStation5(c.smB, c.smS, c.htHP, 0);
        EXPECT_DOUBLE_EQ(Hy::ExitAngleAboveWater(5), c.expected) << c.smB << " " << c.smS;
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(ExitAnglesTest, WaterSeam) {
    struct Case {
        int64_t smB, smS, htHP, waL;
        double expected;
    };
    // Each case fits atan((smB − waL) / rise), where the rise is smS alone when htHP is below zero
    // and smS − htHP otherwise. For example, 3000 / 15000 = 0.2, and (25000 − 0) / (30000 − 5000)
    // = 1.
    const Case cases[] = {
        {25000, 15000, -12000, 22000, std::atan(0.2)},
        {20000, 15000, -12000, 22000, std::atan(-2.0 / 15.0)},
        {25000, 30000, 5000, 0, std::atan(1.0)},
        {22000, 15000, 15000, 22000, 0.0},
        {-8'742'318'745'058'497'536, 15000, -12000, 6'874'237'536'574'819'328,
         std::atan((-8742318745058497536.0 - 6874237536574819328.0) / 15000)},
    };
    for (const Case& c : cases) {
        AtStation5(c.smB, c.smS, c.htHP, c.waL);
        EXPECT_DOUBLE_EQ(Hy::ExitAngleWaterSeam(5), c.expected) << c.smB << " " << c.waL;
    }
}

TEST_F(ExitAnglesTest, EndStationsNeedNoTable) {
    // Stations 0 and 5000 are answered before any table is read, so the empty tables raise
    // nothing.
    EXPECT_EQ(Hy::ExitAngleAboveWater(0), 0.0);
    EXPECT_EQ(Hy::ExitAngleAboveWater(5000), 0.0);
    EXPECT_EQ(Hy::ExitAngleWaterSeam(0), 0.0);
    EXPECT_EQ(Hy::ExitAngleWaterSeam(5000), 0.0);
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(ExitAnglesTest, StationsOutsideTheHullShowTheQueriesMessage) {
    EXPECT_EQ(Hy::ExitAngleAboveWater(-1), 0.0);
    EXPECT_EQ(Hy::ExitAngleAboveWater(5001), 0.0);
    EXPECT_EQ(Hy::ExitAngleWaterSeam(-1), 0.0);
    EXPECT_EQ(Hy::ExitAngleWaterSeam(5001), 0.0);
    EXPECT_EQ(svc().messages, (std::vector<std::string>{
                                  "Hy.ExitAngleAboveWater passed incorrect parameter value.",
                                  "Hy.ExitAngleAboveWater passed incorrect parameter value.",
                                  "Hy.ExitAngleWaterSeam passed incorrect parameter value.",
                                  "Hy.ExitAngleWaterSeam passed incorrect parameter value."}));
}

TEST_F(ExitAnglesTest, EmptyTablesAreReported) {
    // Station 100 needs the empty tables, so the failure is logged and 0 is returned.
    EXPECT_EQ(Hy::ExitAngleWaterSeam(100), 0.0);
    EXPECT_EQ(Count(svc().logLines, "Exception - Hy.ExitAngleWaterSeam"), 1);
}

}  // namespace
