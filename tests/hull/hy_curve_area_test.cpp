#include <cmath>

#include "hy_fixture_test.h"

namespace {

class CurveAreaTest : public HullTest {
  protected:
    // A four-millimetre hull whose hull profile is set by hand, with the keel slab filled from it.
    void TinyHull(std::vector<int64_t> profile, int64_t displacement) {
        const int64_t length = static_cast<int64_t>(profile.size()) - 1;
        Set("Length", length);
        Set("Enter", 0);
        Set("Leave", length);
        Set("LocMaxArea", length / 2);
        Set("Displacement_cm3", displacement);
        for (const char* key : {"CA_B", "CA_MB", "CA_MS", "CA_S"}) {
            Set(key, 100);
        }
        Hy::htHP = std::move(profile);
        Hy::FillUW_HalfSlab();
    }
};

TEST_F(CurveAreaTest, WorkedExample) {
    TinyHull({0, -5000, -5000, -5000, 0}, 10);
    EXPECT_EQ(Hy::uwHalfSlab, (std::vector<int64_t>{0, 20000, 20000, 20000, 0}));
    EXPECT_EQ(Hy::slabVolume, 1200);

    Hy::FillCurveArea();
    const double k = 8800 / (1 + 1.5 * std::sqrt(0.75));
    const int64_t side = std::llround((k * std::sqrt(0.75) + 400) * 100);
    const int64_t peak = std::llround((k + 400) * 100);
    EXPECT_EQ(Hy::uwA, (std::vector<int64_t>{0, side, peak, side, 0}));
    EXPECT_EQ(Hy::maxUnderwaterCrossX_Area, Hy::uwA[2]);
    // The slab table had the right size: the hand-made profile was kept.
    EXPECT_EQ(Hy::htHP[1], -5000);
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(CurveAreaTest, SlabIsFourTimesTheProfileDepthExactly) {
    TinyHull({0, -12345, 250, -1, 0}, 10);
    EXPECT_EQ(Hy::uwHalfSlab, (std::vector<int64_t>{0, 49380, 1000, 4, 0}));
}

// A profile so deep that four times its depth leaves the 64-bit range: the slab is not computed
// by an overflowing product (the table holds 0 where the value does not fit), and doubling a
// half slab near the top of the range is done in doubles.
TEST_F(CurveAreaTest, SlabsBeyondTheIntegerRangeDoNotOverflow) {
    const int64_t deep = -3000000000000000000;     // 4 x 3e18 does not fit
    const int64_t deepest = -2000000000000000000;  // 4 x 2e18 fits, 8 x 2e18 does not
    TinyHull({0, deep, deepest, -5000, 0}, 10);
    EXPECT_EQ(Hy::uwHalfSlab, (std::vector<int64_t>{0, 0, 8000000000000000000, 20000, 0}));
    Hy::FillCurveArea();
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(CurveAreaTest, SlabVolumeOverFourThousandStations) {
    Set("Length", 5000);
    Set("Enter", 0);
    Set("Leave", 4001);
    Hy::htHP.assign(5001, -10000);
    Hy::FillUW_HalfSlab();
    EXPECT_EQ(Hy::slabVolume, 3200000);
    EXPECT_EQ(Hy::uwHalfSlab[0], 0);
    EXPECT_EQ(Hy::uwHalfSlab[4001], 0);
    EXPECT_EQ(Hy::uwHalfSlab[4000], 40000);
}

TEST_F(CurveAreaTest, DisplacementBelowTheSlabVolumeIsReportedNotMadeNegative) {
    TinyHull({0, -5000, -5000, -5000, 0}, 1);  // 1000 mm3 against a 1200 mm3 slab
    Hy::FillCurveArea();
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(svc().messages[0],
              "Hy.FillCurveArea: the displacement of 1 cm3 is not larger than the keel slab's "
              "volume of 1.2 cm3. The underwater areas hold the keel slab alone.");
    EXPECT_EQ(Hy::uwA, (std::vector<int64_t>{0, 40000, 40000, 40000, 0}));
    EXPECT_EQ(Hy::maxUnderwaterCrossX_Area, 40000);
}

TEST_F(CurveAreaTest, DisplacementEqualToTheSlabVolumeIsReportedToo) {
    TinyHull({0, -6250, -6250, 0}, 1);  // slab 2 x 2 x 4 x 62.5 = 1000 mm3
    ASSERT_EQ(Hy::slabVolume, 1000);
    Hy::FillCurveArea();
    EXPECT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(Hy::uwA, (std::vector<int64_t>{0, 50000, 50000, 0}));
}

TEST_F(CurveAreaTest, NoStationBetweenEnterAndLeaveLeavesTheCurveAtZero) {
    TinyHull({0, 0}, 10);
    Hy::FillCurveArea();
    EXPECT_EQ(Hy::uwA, (std::vector<int64_t>{0, 0}));
    EXPECT_EQ(Hy::maxUnderwaterCrossX_Area, 0);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(CurveAreaTest, StartUpFillRunsTheHullProfileFirst) {
    Hy::FillCurveArea();
    ASSERT_EQ(Hy::htHP.size(), 5001u);
    ASSERT_EQ(Hy::uwHalfSlab.size(), 5001u);
    ASSERT_EQ(Hy::uwA.size(), 5001u);
    EXPECT_EQ(Hy::maxUnderwaterCrossX_Area, Hy::uwA[3200]);
    for (int64_t i : {0, 100, 229, 4966, 5000}) {
        EXPECT_EQ(Hy::uwA[i], 0) << i;
        EXPECT_EQ(Hy::uwHalfSlab[i], 0) << i;
    }
    for (int64_t i = 230; i < 4966; ++i) {
        ASSERT_EQ(Hy::uwHalfSlab[i], 4 * std::abs(Hy::htHP[i])) << i;
    }
    // Shape and slab together make the displacement of 130000 cm3 (within the rounding of
    // 4736 entries to hundredths).
    double shapeVolume = 0;
    for (int64_t i = 230; i < 4966; ++i) {
        const double shape = static_cast<double>(Hy::uwA[i] - 2 * Hy::uwHalfSlab[i]) / 100;
        const double before =
            i == 230 ? 0 : static_cast<double>(Hy::uwA[i - 1] - 2 * Hy::uwHalfSlab[i - 1]) / 100;
        shapeVolume += (before + shape) / 2;
    }
    EXPECT_NEAR(shapeVolume + static_cast<double>(Hy::slabVolume), 130000000.0, 30.0);
}

TEST_F(CurveAreaTest, PeakAtEnterMakesTheCurveFallFromTheStart) {
    TinyHull(std::vector<int64_t>(41, 0), 10);
    Set("LocMaxArea", 0);
    Hy::FillCurveArea();
    for (int64_t i = 2; i < 40; ++i) {
        EXPECT_LT(Hy::uwA[i], Hy::uwA[i - 1]) << i;
    }
}

TEST_F(CurveAreaTest, MissingShapeValueLeavesTheAreasAsTheyWere) {
    TinyHull({0, -5000, -5000, -5000, 0}, 10);
    Hy::uwA = {1, 2};
    Erase("CA_S");
    Hy::FillCurveArea();
    EXPECT_EQ(Hy::uwA, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(Count(svc().logLines, "Exception - Hy.FillCurveArea"), 1);
}

}  // namespace
