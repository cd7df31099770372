#include "hy_fixture_test.h"

namespace {

class AngularChangeTest : public HullTest {
  protected:
    // Level profiles of the given length, with a kink at station 1000 where each profile starts
    // to rise by the given hundredths of a millimetre every 10 mm.
    static void KinkedProfiles(int64_t length, int64_t deckRise, int64_t hullRise) {
        Hy::htDP.assign(length + 1, 0);
        Hy::htHP.assign(length + 1, 0);
        for (int64_t s = 1000; s <= length; ++s) {
            Hy::htDP[s] = (s - 1000) * deckRise / 10;
            Hy::htHP[s] = (s - 1000) * hullRise / 10;
        }
    }
};

TEST_F(AngularChangeTest, SizeAndZeroedEnds) {
    for (int64_t length : {5000, 5005}) {
        Hy::htDP.assign(length + 1, 0);
        Hy::htHP.assign(length + 1, 0);
        for (int64_t s = 0; s <= length; ++s) {
            Hy::htDP[s] = (s % 20) * 300;  // zigzag: every inner sample turns sharply
        }
        Hy::AngularChange();
        ASSERT_EQ(Hy::angChange.size(), 499u) << length;
        for (int64_t m : {0, 1, 2, 3, 4, 5, 495, 496, 497, 498}) {
            EXPECT_EQ(Hy::angChange[m], 0.0) << m;
        }
        EXPECT_EQ(Hy::angChange[6], 50.0);
        EXPECT_EQ(Hy::angChange[494], 50.0);
    }
}

TEST_F(AngularChangeTest, StraightProfilesDoNotTurn) {
    Hy::htDP.assign(5001, 0);
    Hy::htHP.assign(5001, 0);
    for (int64_t s = 0; s <= 5000; ++s) {
        Hy::htDP[s] = 30000 - 3 * s;
        Hy::htHP[s] = -s;
    }
    Hy::AngularChange();
    for (double v : Hy::angChange) {
        ASSERT_EQ(v, 0.0);
    }
}

TEST_F(AngularChangeTest, TurnSizes) {
    struct Case {
        int64_t deckRise, hullRise;  // hundredths of a millimetre per 10 mm after the kink
        double expected;
    };
    const Case cases[] = {
        {4, 0, 0},  // 0.004 rad
        {5, 0, 0},  // atan(0.005) lies just below 0.005 rad
        {6, 0, 6},    {20, 0, 20},  {50, 0, 50},
        {300, 0, 50}, {-12, 8, 12},  // the larger turn wins, whatever its sign
        {0, 20, 20},                 // the hull profile alone
    };
    for (const Case& c : cases) {
        KinkedProfiles(5000, c.deckRise, c.hullRise);
        Hy::AngularChange();
        for (std::size_t m = 0; m < Hy::angChange.size(); ++m) {
            ASSERT_EQ(Hy::angChange[m], m == 99 ? c.expected : 0.0)
                << "entry " << m << " rises " << c.deckRise << " " << c.hullRise;
        }
    }
}

TEST_F(AngularChangeTest, EmptyDeckProfileIsReported) {
    Hy::htHP.assign(5001, 0);
    Hy::AngularChange();
    EXPECT_TRUE(Hy::angChange.empty());
    EXPECT_EQ(Count(svc().logLines, "Exception - Hy.AngularChange"), 1);
}

TEST_F(AngularChangeTest, ShortHullKeepsWhatWasSet) {
    Hy::htDP.assign(51, 0);
    Hy::htHP.assign(51, 0);
    Hy::AngularChange();
    EXPECT_EQ(Hy::angChange.size(), 4u);
    EXPECT_EQ(Count(svc().logLines, "Exception - Hy.AngularChange"), 1);
}

TEST_F(AngularChangeTest, ShorterHullProfileLeavesTheTableAsItWas) {
    Hy::angChange = {1.0};
    Hy::htDP.assign(5001, 0);
    Hy::htHP.assign(100, 0);
    Hy::AngularChange();
    EXPECT_EQ(Hy::angChange, std::vector<double>{1.0});
}

}  // namespace
