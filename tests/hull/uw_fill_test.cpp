// The table's fill: every station handled once, outside stations emptied, inside stations solved.
#include <cmath>
#include <set>
#include <string>

#include "uw_fixture_test.h"

namespace {

using FillTest = UnderwaterTest;

bool AllFinite(const UWArea& rec) {
    for (double v : {rec.radius, rec.arshArcAngle, rec.arshStartAngle, rec.exitAng,
                     rec.exitWaterSeam, rec.pCircleCtr.X, rec.pCircleCtr.Y, rec.pJK.X, rec.pJK.Y,
                     rec.pJW.X, rec.pJW.Y, rec.localAngBottomRad, rec.localAngSideRad}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Every record handled; outside stations empty, inside stations solved with finite values.
void ExpectWholeTableSolved(const std::string& label) {
    const int64_t enter = App::Kavra.riValue("Enter");
    const int64_t leave = App::Kavra.riValue("Leave");
    ASSERT_EQ(static_cast<int64_t>(UWXS::acUWA.size()), App::Kavra.riValue("Length") + 1);
    for (int64_t p = 0; p < static_cast<int64_t>(UWXS::acUWA.size()); ++p) {
        const UWArea& rec = UWXS::acUWA[p];
        ASSERT_EQ(rec.positionMM, p) << label;
        if (p <= enter || p >= leave) {
            ASSERT_EQ(rec.bottomType, -1) << label << " station " << p;
            ASSERT_TRUE(IsNoPoint(rec.pCircleCtr)) << label << " station " << p;
        } else {
            ASSERT_GE(rec.bottomType, 0) << label << " station " << p;
            ASSERT_LE(rec.bottomType, 13) << label << " station " << p;
            ASSERT_TRUE(AllFinite(rec)) << label << " station " << p;
        }
    }
}

TEST_F(FillTest, BuiltInDesignSolvesEveryInsideStationWithinItsTolerance) {
    OpenBuiltInDesign();
    StartUp();
    ASSERT_EQ(UWXS::acUWA.size(), 5001u);
    EXPECT_TRUE(UWXS::isInitialized);
    EXPECT_TRUE(UWXS::isUptoDate_acUWA);
    ExpectWholeTableSolved("built-in");
    // Each solved outline, measured on its own, holds the station's area within its solver's
    // tolerance.
    for (int64_t p = 230; p <= 4965; ++p) {
        HUWV::CalcValues(p);
        ExpectOutlineHoldsTheArea(UWXS::acUWA[p], "station " + std::to_string(p), 2000);
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(FillTest, OutsideStationsTakeTheHullCurvesExitAngles) {
    OpenBuiltInDesign();
    Pyl::Initialize();
    Hy::FillAll();
    HUWV::InitializePointProperties();
    UWXS::FillAll_acUWA();  // no smoothing: the values as the fill left them
    for (int64_t p : {0, 100, 229, 4966, 4990, 5000}) {
        const UWArea& rec = UWXS::acUWA[p];
        EXPECT_EQ(rec.exitAng, Hy::ExitAngleAboveWater(p)) << p;
        EXPECT_EQ(rec.exitWaterSeam, Hy::ExitAngleWaterSeam(p)) << p;
        EXPECT_EQ(rec.arshArcAngle, -1.0) << p;
        EXPECT_EQ(rec.localAngSideRad, 0) << p;
    }
    EXPECT_EQ(UWXS::acUWA[0].exitAng, 0);
    EXPECT_EQ(UWXS::acUWA[5000].exitWaterSeam, 0);
    // The fresh record's radius and start angle stay on an emptied record.
    EXPECT_EQ(UWXS::acUWA[100].radius, -1.0);
    EXPECT_EQ(UWXS::acUWA[100].arshStartAngle, -1.0);
    EXPECT_EQ(UWXS::acUWA[3000].exitWaterSeam, Hy::ExitAngleWaterSeam(3000));
}

TEST_F(FillTest, DesignAnglesAndALongerHullLeaveNoStationUnsolved) {
    const struct {
        int64_t length;
        double bottomDeg, sideDeg;
    } designs[] = {{5000, 5, 5},   {5000, 10, 3}, {5000, 3, 10},
                   {5000, 20, 20}, {7000, 0, 0},  {7000, 8, 4}};
    for (const auto& d : designs) {
        ModuleState::ResetAll();
        OpenBuiltInDesign(d.length);
        App::Kavra.KD["BottomAngleDegree"] = d.bottomDeg;
        App::Kavra.KD["SideAngleDegree"] = d.sideDeg;
        StartUp();
        ExpectWholeTableSolved(std::to_string(d.length) + " mm, " + std::to_string(d.bottomDeg) +
                               "/" + std::to_string(d.sideDeg));
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

// A design the check refuses (a side angle of -90 degrees), computed anyway: the fill meets the
// same problem at thousands of stations, yet each message is shown once and logged after that.
TEST_F(FillTest, AProblemMetAtEveryStationIsShownOncePerFill) {
    OpenBuiltInDesign();
    App::Kavra.KD["SideAngleDegree"] = -90;
    StartUp();
    ASSERT_FALSE(svc().messages.empty());
    std::set<std::string> distinct(svc().messages.begin(), svc().messages.end());
    EXPECT_EQ(distinct.size(), svc().messages.size());
    EXPECT_GT(svc().logLines.size(), 1000u);  // the repeats
    for (const std::string& message : distinct) {
        EXPECT_GT(Count(svc().logLines, message), 0) << message;
    }
}

TEST_F(FillTest, AStationIsHandledOnce) {
    OpenBuiltInDesign();
    StartUp();
    const UWArea before = UWXS::acUWA[250];  // its exit angle was smoothed after the fill
    UWXS::Fill_acUWA(250);
    const UWArea& after = UWXS::acUWA[250];
    EXPECT_EQ(after.exitAng, before.exitAng);
    EXPECT_EQ(after.bottomType, before.bottomType);
    EXPECT_EQ(after.pCircleCtr, before.pCircleCtr);
    // A whole fill after a fill does nothing.
    UWXS::acUWA[3000].bottomType = 99;
    UWXS::FillAll_acUWA();
    EXPECT_EQ(UWXS::acUWA[3000].bottomType, 99);
    // Clearing the flags rebuilds the table and solves every station again.
    UWXS::isInitialized = false;
    UWXS::isUptoDate_acUWA = false;
    UWXS::FillAll_acUWA();
    EXPECT_NE(UWXS::acUWA[3000].bottomType, 99);
    EXPECT_EQ(UWXS::acUWA[3000].positionMM, 3000);
}

TEST_F(FillTest, NothingIsWrittenBeforeTheTableIsBuilt) {
    OpenBuiltInDesign();
    UWXS::acUWA.assign(5001, UWXS::FreshRecord());
    UWXS::Fill_acUWA(3000);
    EXPECT_EQ(UWXS::acUWA[3000].positionMM, -1);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(FillTest, DesignWithoutInsideStations) {
    OpenBuiltInDesign();
    App::Kavra.KD["Leave"] = 230;  // "Leave" = "Enter" + 1
    StartUp();
    for (const UWArea& rec : UWXS::acUWA) {
        ASSERT_EQ(rec.bottomType, -1);
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(FillTest, StationOutsideTheTableIsReported) {
    OpenBuiltInDesign();
    UWXS::Initialize_acUWA(false);
    UWXS::Fill_acUWA(5001);
    EXPECT_EQ(Count(svc().logLines, "Exception - UWXS.Fill_acUWA"), 1);
}

TEST_F(FillTest, MissingEnterLeavesTheStationCountedAsHandled) {
    OpenBuiltInDesign();
    Pyl::Initialize();
    Hy::FillAll();
    UWXS::Initialize_acUWA(false);
    App::Kavra.KD.erase("Enter");
    UWXS::Fill_acUWA(3000);
    EXPECT_EQ(UWXS::acUWA[3000].positionMM, 3000);
    EXPECT_EQ(UWXS::acUWA[3000].exitWaterSeam, Hy::ExitAngleWaterSeam(3000));
    EXPECT_EQ(UWXS::acUWA[3000].bottomType, -1);
    EXPECT_EQ(Count(svc().logLines, "Exception - UWXS.Fill_acUWA"), 1);
}

}  // namespace
