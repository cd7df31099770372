// Single solvers called directly, with station values set by hand or from small hull tables: the
// worked cases, the warnings, and the guards of a solver called outside its range.
#include <cmath>
#include <string>

#include "diagnostics/Dbug.h"
#include "uw_fixture_test.h"

namespace {

// Tests compare a record's point coordinates against this value to confirm that the solver left
// that point unset.
constexpr double kNoPoint = 99999999;

// Every test starts from a 4 mm design entered at 0 and left at 4, with hull tables built from the
// default input (keel -100, half-breadth 204, half area 1000). The underwater table is built but
// not filled, so station 2's record is still fresh.
class SolverTest : public StationTest {
  protected:
    void SetUp() override {
        // The base fixture's reset must run before the station is written. The debug digest is
        // cleared last, so each test sees only the lines its own solver calls add.
        StationTest::SetUp();
        SetStation({-100, 204, 0, 0, 1000});
        Dbug::Reset();
    }
    // The values the worked cases give; the rest keep the station's.
    static void SetValues(double drft, double halfWLW, double halfUnderWA) {
        HUWV::drft = drft;
        HUWV::halfWLW = halfWLW;
        // The minimum keel is 4 mm wide on the half outline, so the width past it is the
        // half-breadth less 4. For example, drft -5 and halfWLW 10 give 6, a minimum-keel area of
        // 20 and, with a half area of 60, 40 beyond the keel.
        HUWV::wthPastMinKeel = halfWLW - 4;
        HUWV::halfUnderWA = halfUnderWA;
        HUWV::halfMinArea = 4 * std::abs(drft);
        HUWV::halfUWA_PastMinKeel = halfUnderWA - HUWV::halfMinArea;
    }
    // This returns a reference, so a read after a later solver call sees that call's values.
    static const UWArea& Rec() { return UWXS::acUWA[kStation]; }
};

TEST_F(SolverTest, TrapezoidAboveTheLargestArea) {
    SetValues(-5, 10, 60);
    HUWV::halfMaxAreaPossible = 50;
    // The trapezoid from the keel at depth 5 to the 10 mm waterline holds 60 when its bottom is 14
    // wide: (14 + 10) / 2 × 5 = 60.
    UWXS::Bottom13(kStation);
    EXPECT_EQ(Rec().bottomType, 13);
    EXPECT_EQ(Rec().pJK, (Point{14, -5}));
    EXPECT_EQ(Rec().pJW.X, kNoPoint);
    EXPECT_EQ(Rec().pCircleCtr.X, kNoPoint);
    EXPECT_EQ(Rec().exitAng, 0);
    EXPECT_FALSE(Rec().hasLegKeel);
    EXPECT_TRUE(svc().messages.empty());

    // The bottom width still follows the area, since (6 + 10) / 2 × 5 = 40, but the solver also
    // shows a message.
    SetValues(-5, 10, 40);  // called although the area is below the maximum
    UWXS::Bottom13(kStation);
    EXPECT_EQ(Rec().pJK, (Point{6, -5}));
    EXPECT_EQ(svc().messages, std::vector<std::string>{"UWXS.Bottom13 called inappropriately"});

    SetValues(0, 10, 40);  // no depth: the keel stays as wide as the waterline
    HUWV::halfMaxAreaPossible = 0;
    UWXS::Bottom13(kStation);
    EXPECT_EQ(Rec().pJK, (Point{10, 0}));
}

TEST_F(SolverTest, DiagonalAndRectangleExitAngles) {
    SetValues(-100, 6, 300);
    UWXS::Bottom06(kStation);
    // A depth of 100 and a run of 6 - 4 = 2 past the keel give atan(0.02). The wider cases below
    // come out at 1.047 instead of their steeper slope, and so does the case with no depth.
    EXPECT_EQ(Rec().exitAng, std::atan(0.02));
    SetValues(-10, 104, 900);
    UWXS::Bottom06(kStation);
    EXPECT_EQ(Rec().exitAng, 1.047);
    SetValues(0, 104, 0);
    UWXS::Bottom06(kStation);
    EXPECT_EQ(Rec().exitAng, 1.047);
    UWXS::Bottom00(kStation);
    // Both junctions sit at the keel corner on the waterline.
    EXPECT_EQ(Rec().pJK, (Point{4, 0}));
    EXPECT_EQ(Rec().pJW, (Point{4, 0}));
    EXPECT_EQ(Rec().radius, -1.0);  // untouched on a fresh record
}

TEST_F(SolverTest, LargestStraightSidedOutlineTakesTheStationsIntersection) {
    HUWV::CalcValues(kStation);
    HUWV::angSideRad = 0;
    UWXS::Bottom12(kStation);
    // The record keeps the corner as it stood when the solver ran. Recomputing the neighbouring
    // station changes HUWV::pOppositeIntersect but leaves station 2's stored points as they were.
    const Point corner = HUWV::pOppositeIntersect;
    EXPECT_EQ(Rec().pJK, corner);
    EXPECT_EQ(Rec().pJW, corner);
    EXPECT_EQ(Rec().exitAng, 0);
    EXPECT_TRUE(Rec().hasLegKeel && Rec().hasLegWater);
    Hy::htHP[kStation - 1] = -5000;
    HUWV::CalcValues(kStation - 1);
    ASSERT_NE(HUWV::pOppositeIntersect, corner);
    EXPECT_EQ(UWXS::acUWA[kStation].pJK, corner);  // the next station leaves it alone
}

TEST_F(SolverTest, QuarterCircleLimitWideAndDeep) {
    bool taken = true;
    SetValues(-5, 14, 30);
    // The limit is a 5 × 5 corner less its quarter circle, plus the minimum keel's 20. An area of
    // 30 lies above it, so the station is not taken and stays untyped, yet the limit is still
    // returned.
    const double limit = UWXS::Bottom02(kStation, taken);
    EXPECT_NEAR(limit, 25 - 3.14159265358979 * 25 / 4 + 20, 1e-12);
    EXPECT_FALSE(taken);
    EXPECT_EQ(Rec().bottomType, -1);

    SetValues(-5, 14, 25.4);
    EXPECT_EQ(UWXS::Bottom02(kStation, taken), limit);
    EXPECT_TRUE(taken);
    EXPECT_EQ(Rec().pJK, (Point{kNoPoint, kNoPoint}));
    // The radius is 5, the depth, because the width past the keel is the larger. The arc ends at
    // (9, 0) and a water leg runs on to the waterline edge.
    EXPECT_EQ(Rec().pJW, (Point{9, 0}));
    EXPECT_EQ(Rec().pCircleCtr, (Point{9, -5}));
    EXPECT_EQ(Rec().radius, 5);
    EXPECT_TRUE(Rec().hasLegWater);
    EXPECT_FALSE(Rec().hasLegKeel);

    // When the station is deeper (12) than its width past the keel (8), the radius is 8 and a keel
    // leg runs down to (4, -8). The minimum keel here holds 48.
    SetValues(-12, 12, 61.7);
    EXPECT_NEAR(UWXS::Bottom02(kStation, taken), 64 - 3.14159265358979 * 64 / 4 + 48, 1e-12);
    EXPECT_TRUE(taken);
    EXPECT_EQ(Rec().pJK, (Point{4, -8}));
    EXPECT_EQ(Rec().pJW.X, kNoPoint);
    EXPECT_EQ(Rec().pCircleCtr, (Point{12, -8}));
    EXPECT_EQ(Rec().radius, 8);
}

TEST_F(SolverTest, SmallQuarterCircleWithBothLegs) {
    // The area past the minimum keel is 300 - 200 = 100. The corner left by the quarter circle, r²
    // (1 − π/4), must equal it, which gives r ≈ 21.587, with legs on both sides.
    SetValues(-50, 104, 300);
    HUWV::halfMinKeel = 4;
    UWXS::Bottom01(kStation);
    const double r = 20 / std::sqrt(0.85840734641021);
    EXPECT_NEAR(r, 21.587, 0.001);
    EXPECT_EQ(Rec().pJK, (Point{4, -r}));
    EXPECT_EQ(Rec().pJW, (Point{4 + r, 0}));
    EXPECT_EQ(Rec().pCircleCtr, (Point{4 + r, -r}));
    EXPECT_EQ(Rec().arshStartAngle, 3.141592653589793);
    EXPECT_EQ(Rec().exitAng, 1.047);
}

TEST_F(SolverTest, FlatterArcRunsOutOfIterationsAboveItsRange) {
    // Wide station whose area lies above the type-4 limit: the junction runs to the width.
    SetStation({-100, 204, 0, 0, 14000});
    HUWV::CalcValues(kStation);
    UWXS::Bottom03(kStation);
    EXPECT_EQ(svc().messages, std::vector<std::string>{
                                  "UWXS.Bottom03 limited out with iterations for Width > Draft"});
    // The iteration stops one last step short of the full width 4 + 200, and the start of the
    // search is recorded in the digest.
    EXPECT_DOUBLE_EQ(Rec().pJW.X, 4 + 200 - 100.0 / (1 << 21));
    EXPECT_NE(Dbug::debugDigest().find("B3Initial:"), std::string::npos);

    svc().messages.clear();
    SetStation({-200, 104, 0, 0, 801});  // deep, area just past the minimum keel
    HUWV::CalcValues(kStation);
    UWXS::Bottom03(kStation);
    EXPECT_EQ(svc().messages, std::vector<std::string>{
                                  "UWXS.Bottom03 limited out with iterations for Draft > Width"});
    // In the deep case the keel junction ends one step below half the depth.
    EXPECT_DOUBLE_EQ(Rec().pJK.Y, -(100 + 100.0 / (1 << 21)));
}

TEST_F(SolverTest, FlatterArcLeavesOutsideStationsAlone) {
    HUWV::CalcValues(kStation);
    // Stations at "Leave" and "Enter" are outside the hull's inside range: the solver writes
    // neither record and adds nothing to the digest.
    UWXS::Bottom03(4);  // "Leave"
    UWXS::Bottom03(0);  // "Enter"
    EXPECT_EQ(UWXS::acUWA[4].bottomType, -1);
    EXPECT_EQ(UWXS::acUWA[0].bottomType, -1);
    EXPECT_TRUE(Dbug::debugDigest().empty());
}

TEST_F(SolverTest, HollowArcLimitTakenWideWithDigestAndDeepWithout) {
    for (const StationInput& in : {StationInput{-100, 204}, StationInput{-200, 104}}) {
        Dbug::Reset();
        const LimitAreas limits = LimitsOf(in);
        StationInput at = in;
        at.halfArea = limits.a4;
        SetStation(at);
        HUWV::CalcValues(kStation);
        bool taken = false;
        EXPECT_NEAR(UWXS::Bottom04(kStation, taken), limits.a4, 1e-9);
        EXPECT_TRUE(taken);
        const bool wide = in.halfWLW > 200;
        // A wide station starts its arc at three quarters of a turn less its sweep, centred at the
        // waterline edge. A deep station starts at a half turn, centred at keel depth. Only the
        // wide case writes two digest lines.
        EXPECT_EQ(Rec().arshStartAngle, wide ? 4.71238898 - Rec().arshArcAngle : 3.141592653589793);
        const std::string& digest = Dbug::debugDigest();
        const auto lines = std::count(digest.begin(), digest.end(), '\n');
        EXPECT_EQ(lines, wide ? 2 : 0);
        if (wide) {
            EXPECT_EQ(Rec().pCircleCtr.X, 204);
            EXPECT_EQ(Rec().exitAng, 1.047);
        } else {
            EXPECT_EQ(Rec().pCircleCtr.Y, -200);
            EXPECT_EQ(Rec().exitAng, std::min(Rec().arshArcAngle, 1.047));
        }
    }
}

TEST_F(SolverTest, HollowArcWarnsAboveTheDiagonalAndMarksStationThousand) {
    // Station 1000 of a 1200 mm design, with an area above the diagonal: the solver shows one
    // message and logs one marker line. The same call at station 999 adds no log line.
    SetStation({-100, 204, 0, 0, 15000}, 1200);
    HUWV::CalcValues(1000);
    UWXS::Bottom05(1000);
    EXPECT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(UWXS::acUWA[1000].bottomType, 5);
    EXPECT_EQ(Count(svc().logLines, "2025 § 02/07/25 0848 ¢  START"), 1);
    UWXS::Bottom05(999);
    EXPECT_EQ(svc().logLines.size(), 1u);
}

TEST_F(SolverTest, ArcWithWaterLegRunsOutOfIterationsAboveTheTypeTenLimit) {
    StationInput deep{-200, 104};
    const LimitAreas limits = LimitsOf(deep);
    // Halfway between the type-10 limit and the largest possible area, this solver runs out of
    // iterations. It logs the message rather than showing it, and the station still becomes type 9
    // with a water leg.
    deep.halfArea = (limits.a10 + limits.max) / 2;
    SetStation(deep);
    HUWV::CalcValues(kStation);
    UWXS::Bottom09(kStation);
    EXPECT_EQ(Count(svc().logLines, "UWXS.Bottom09 limited out with iterations for Width < Draft"),
              1);
    EXPECT_EQ(Rec().bottomType, 9);
    EXPECT_TRUE(Rec().hasLegWater);
}

TEST_F(SolverTest, TypeEightAtEqualAvailableAnglesMatchesTheSameAngleSolver) {
    SetStation({-100, 104, 0, 0, 1000});  // width past the keel = depth: equal available angles
    HUWV::CalcValues(kStation);
    bool taken = false;
    // The type-8 limit found here becomes the required area of the next setup, so both paths below
    // solve exactly that case and must agree to a relative 1e-9.
    const double limit = UWXS::Bottom08(kStation, taken);
    SetStation({-100, 104, 0, 0, limit});
    HUWV::CalcValues(kStation);
    ASSERT_EQ(UWXS::Bottom08(kStation, taken), limit);
    ASSERT_TRUE(taken);
    const UWArea fromLadder = Rec();
    SetStation({-100, 104, 0, 0, limit});
    UWXS::Fill_acUWA(kStation);  // the choice's same-available-angle branch
    const UWArea& fromBranch = Rec();
    EXPECT_EQ(fromBranch.bottomType, 8);
    EXPECT_NEAR(fromBranch.radius, fromLadder.radius, 1e-9 * fromLadder.radius);
    EXPECT_NEAR(fromBranch.arshArcAngle, fromLadder.arshArcAngle, 1e-9);
    EXPECT_NEAR(fromBranch.exitAng, fromLadder.exitAng, 1e-9);
    EXPECT_NEAR(fromBranch.arshStartAngle, fromLadder.arshStartAngle, 1e-12);
}

}  // namespace
