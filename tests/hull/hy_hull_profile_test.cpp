/*
 * Checks the hull profile. Hy::Y_HullProfileFromX gives its height in millimetres at a station,
 * from curves above the water at each end, the underwater end curves of GetY_BowUnderWater and
 * GetY_SternUnderWater, and a flat keel between them. Hy::FillHullProfile stores the profile in
 * htHP by the storage rule. HoldHullProfileBelowSeam adjusts htHP against the seam table smS, and
 * HullProfileWithControlHeight returns the table a changed control height would give, without
 * altering the design or htHP.
 */
#include <cmath>
#include <vector>

#include "hull/curves/HyHullProfile.h"
#include "platform/core/Exceptions.h"

#include "hy_fixture_test.h"

namespace {

using HullProfileTest = HullTest;

TEST_F(HullProfileTest, SpecialStationsAndFlatKeel) {
    // In the built-in design the bow and stern heights are 330 and 180, the waterline stations are
    // 229 and 4966, and the flat keel at −98 runs from 650 to 4750.
    const std::pair<double, double> cases[] = {{0, 330},   {5000, 180}, {229, 0},   {4966, 0},
                                               {650, -98}, {2000, -98}, {4750, -98}};
    for (auto [x, expected] : cases) {
        EXPECT_EQ(Hy::Y_HullProfileFromX(x), expected) << "station " << x;
    }
    // Just outside the flat keel the end curves have not yet reached the keel depth.
    EXPECT_GT(Hy::Y_HullProfileFromX(649), -98.0);
    EXPECT_LT(Hy::Y_HullProfileFromX(649), -97.0);
    EXPECT_GT(Hy::Y_HullProfileFromX(4751), -98.0);
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(HullProfileTest, AboveWaterEndsRiseFromTheWaterline) {
    for (double x : {1.0, 100.0, 228.0}) {
        const double y = Hy::Y_HullProfileFromX(x);
        EXPECT_GT(y, 0.0) << x;
        EXPECT_LT(y, 330.0) << x;
    }
    for (double x : {4967.0, 4999.0}) {
        const double y = Hy::Y_HullProfileFromX(x);
        EXPECT_GT(y, 0.0) << x;
        EXPECT_LT(y, 180.0) << x;
    }
}

TEST_F(HullProfileTest, ArgumentsThatAreNotStationsAreLoggedAndAnswered) {
    // An argument within a tiny distance of a whole station is taken as that station, with no log
    // line.
    EXPECT_EQ(Hy::Y_HullProfileFromX(649.99995), Hy::Y_HullProfileFromX(650));
    EXPECT_TRUE(svc().logLines.empty());

    // Three cases are logged, each with a log line. A non-integer argument is answered with the
    // bow height, one below 0 also with the bow height, and one beyond the length with the stern
    // height.
    EXPECT_EQ(Hy::Y_HullProfileFromX(12.5), 330.0);
    EXPECT_EQ(Hy::Y_HullProfileFromX(-5), 330.0);
    EXPECT_EQ(Hy::Y_HullProfileFromX(5003), 180.0);
    EXPECT_EQ(svc().logLines,
              (std::vector<std::string>{"Hy.Y_HullProfileFromX passed a non-integer x : 12.5",
                                        "Hy.Y_HullProfileFromX passed xPosition < 0 : -5",
                                        "Hy.Y_HullProfileFromX passed xPosition > length: 5003"}));
}

TEST_F(HullProfileTest, NonIntegerStationWithoutBowHeightGivesZero) {
    Erase("SeamHtBow");
    EXPECT_EQ(Hy::Y_HullProfileFromX(12.5), 0.0);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(HullProfileTest, TableFollowsTheStorageRuleAndZeroesTheWaterlineStations) {
    Set("Enter", 0);
    Set("Leave", 5000);
    Hy::FillHullProfile();
    ASSERT_EQ(Hy::htHP.size(), 5001u);
    EXPECT_EQ(Hy::htHP[0], 0);  // would be "SeamHtBow" without the override
    EXPECT_EQ(Hy::htHP[5000], 0);
    EXPECT_EQ(Hy::htHP[2000], -9800);
}

TEST_F(HullProfileTest, QuarterEllipseBowCurveAtItsMiddle) {
    Set("Draft", 250);
    Set("HullStartFlat", 629);  // 400 mm after "Enter" (229)
    Set("HP_MB", 100);
    Set("HP_B", 100);
    Hy::FillHullProfile();
    // Draft 250 over a 400 mm curve from 229 to 629: at its middle, station 429, the depth is 250
    // × √0.75 = 216.506 mm, stored as −21651.
    EXPECT_EQ(Hy::htHP[429], -21651);
}

TEST_F(HullProfileTest, FractionalDraftRoundsEveryFlatKeelEntry) {
    Set("Draft", 250.004);
    Hy::FillHullProfile();
    for (int64_t i = 650; i <= 4750; ++i) {
        // 250.004 mm times 100 is 25000.4, which rounds to 25000 at each keel station.
        ASSERT_EQ(Hy::htHP[i], -25000) << "station " << i;
    }
}

TEST_F(HullProfileTest, ZeroShapeValueFlattensTheBowCurveWithOneLogLinePerStation) {
    Set("HP_B", 0);
    Hy::FillHullProfile();
    for (int64_t i = 230; i < 650; ++i) {
        ASSERT_EQ(Hy::htHP[i], 0) << "station " << i;
    }
    // Stations 230 to 649 each log once, which makes 420 lines.
    EXPECT_EQ(Count(svc().logLines, "Hy: GetY_BowUnderWater - Invalid span or zero exponent."),
              650 - 229 - 1);
}

TEST_F(HullProfileTest, UnderwaterEndCurvesRefuseZeroSpansAndShapeValues) {
    // The first call has a span from 10 to 10 and the second a zero fifth argument, so each
    // returns 0 with its own log line.
    EXPECT_EQ(Hy::GetY_BowUnderWater(5, 10, 10, -100, 100, 100), 0.0);
    EXPECT_EQ(Hy::GetY_SternUnderWater(5, 0, 10, -100, 0, 100), 0.0);
    EXPECT_EQ(svc().logLines, (std::vector<std::string>{
                                  "Hy: GetY_BowUnderWater - Invalid span or zero exponent.",
                                  "Hy: GetY_SternUnderWater - Invalid span or zero exponent."}));
    // Ends and clamping.
    EXPECT_EQ(Hy::GetY_BowUnderWater(0, 0, 10, -100, 100, 100), 0.0);
    // Past the end of its span the bow curve holds the full depth. The stern curve runs the other
    // way, from the depth at its start to 0 at its end.
    EXPECT_EQ(Hy::GetY_BowUnderWater(20, 0, 10, -100, 100, 100), -100.0);
    EXPECT_EQ(Hy::GetY_SternUnderWater(0, 0, 10, -100, 100, 100), -100.0);
    EXPECT_EQ(Hy::GetY_SternUnderWater(10, 0, 10, -100, 100, 100), 0.0);
}

TEST_F(HullProfileTest, ControlPointsOnTheChordGiveTheStraightLine) {
    // Bow: from (0, 330) to (229, 0); stern: from (4966, 0) to (5000, 180).
    Set("CP_HullBowX", 229.0 / 3);
    Set("CP_HullBowY", 220.0);
    Set("CP_HullEnterX", 2 * 229.0 / 3);
    Set("CP_HullEnterY", 110.0);
    Set("CP_HullLeaveX", 4966 + 34.0 / 3);
    Set("CP_HullLeaveY", 60.0);
    Set("CP_HullSternX", 4966 + 2 * 34.0 / 3);
    Set("CP_HullSternY", 120.0);
    for (double x : {10.0, 100.0, 200.0}) {
        EXPECT_NEAR(Hy::Y_HullProfileFromX(x), 330.0 * (1 - x / 229.0), 0.05) << x;
    }
    for (double x : {4970.0, 4990.0}) {
        EXPECT_NEAR(Hy::Y_HullProfileFromX(x), 180.0 * (x - 4966) / 34.0, 0.05) << x;
    }
}

TEST_F(HullProfileTest, LoopingControlPointFlattensItsAboveWaterCurve) {
    // A bow control point before station 0 makes the bow curve loop. Stations 1 to 228 then hold
    // 0, while the bow entry keeps the seam height.
    Set("CP_HullBowX", -1.0);
    Hy::FillHullProfile();
    for (int64_t i = 1; i < 229; ++i) {
        ASSERT_EQ(Hy::htHP[i], 0) << "station " << i;
    }
    EXPECT_EQ(Hy::htHP[0], 33000);
    EXPECT_FALSE(svc().logLines.empty());
}

TEST_F(HullProfileTest, WaterlineStationBeyondTheHullIsReportedAndSkipsTheSlab) {
    // A waterline station past 5000 makes the fill log an exception after the table is sized, and
    // the keel slab is not filled.
    Set("Leave", 5001);
    Hy::FillHullProfile();
    EXPECT_EQ(Hy::htHP.size(), 5001u);
    EXPECT_EQ(Count(svc().logLines, "Exception - Hy.FillHullProfile"), 1);
    EXPECT_TRUE(Hy::uwHalfSlab.empty());
}

// A profile that rises above the seam by at most a millimetre is held a hundredth below it; one
// that rises further, or stays below, is left for the sections to show. The ends meet the seam
// by construction and are left alone.
TEST_F(HullProfileTest, TheProfileIsHeldBelowTheSeamWhereItRisesAboveByAtMostAMillimetre) {
    struct Row {
        const char* what;
        int64_t profile, seam, held;
    };
    const Row rows[] = {
        {"bow end", 33000, 33000, 33000},
        {"below the seam", 32000, 33000, 32000},
        {"one hundredth below", 32999, 33000, 32999},
        {"meeting the seam", 33000, 33000, 32999},
        {"0.65 mm above", 33065, 33000, 32999},
        {"exactly 1 mm above", 33100, 33000, 32999},
        {"1.01 mm above", 33101, 33000, 33101},
        {"far above", 52653, 32937, 52653},
        {"stern end", 18000, 18000, 18000},
    };
    // The nine rows stand for nine stations, with the first and last as the ends.
    Hy::htHP.clear();
    Hy::smS.clear();
    for (const Row& row : rows) {
        Hy::htHP.push_back(row.profile);
        Hy::smS.push_back(row.seam);
    }
    // Tracing the rows: 33065 lies 65 hundredths above 33000, within the 100 allowed, so it is
    // held at 32999; 33101 lies 101 above and stays as it is.
    Hy::HoldHullProfileBelowSeam();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(Hy::htHP[i], rows[i].held) << rows[i].what;
        EXPECT_EQ(Hy::smS[i], rows[i].seam) << rows[i].what;
    }
}

// Filling the hull curves holds the stem of a design drawn a fraction of a millimetre above the
// seam.
TEST_F(HullProfileTest, FillingTheCurvesHoldsAStemDrawnJustAboveTheSeam) {
    Set("CP_HullBowY", 340);  // 0.92 mm above the seam at station 1
    Hy::FillAll();
    for (int64_t p = 1; p < 10; ++p) {
        EXPECT_LT(Hy::htHP[p], Hy::smS[p]) << "station " << p;
    }
    // The stem is held one hundredth below the seam, not level with it.
    EXPECT_EQ(Hy::htHP[1], Hy::smS[1] - 1);
    EXPECT_TRUE(svc().messages.empty());
}

// The profile with one control point height weighed before it is made is the table the fill
// stores once the design holds that height, for each of the four heights, and it leaves the
// design and the table as they were.
TEST_F(HullProfileTest, AProfileWithAChangedControlHeightIsTheTableTheFillWouldStore) {
    struct Row {
        const char* key;
        double height;
    };
    // Each row starts again from the same design, so the heights do not accumulate.
    const nlohmann::ordered_json original = App::Kavra.KD;
    for (const Row& row : {Row{"CP_HullBowY", 250.5}, Row{"CP_HullEnterY", 400},
                           Row{"CP_HullLeaveY", 0}, Row{"CP_HullSternY", 1234.56}}) {
        App::Kavra.KD = original;
        Hy::FillHullProfile();
        const std::vector<int64_t> before = Hy::htHP;
        const nlohmann::ordered_json design = App::Kavra.KD;
        const std::vector<int64_t> weighed =
            Hy::HullProfileWithControlHeight(row.key, row.height, 0, 5000);
        EXPECT_EQ(Hy::htHP, before) << row.key;
        EXPECT_EQ(App::Kavra.KD, design) << row.key;
        Set(row.key, row.height);
        Hy::FillHullProfile();
        EXPECT_EQ(weighed, Hy::htHP) << row.key;
    }
    // A key that is not one of the four heights, such as CP_HullBowX, is refused with an
    // exception.
    EXPECT_THROW(Hy::HullProfileWithControlHeight("CP_HullBowX", 10, 0, 10),
                 InvalidArgumentException);
}

}  // namespace
