// The blend of exit angles around "Enter" and "Leave".
#include <cmath>
#include <vector>

#include "geometry/Bezier.h"
#include "uw_fixture_test.h"

namespace {

class SmoothTest : public UnderwaterTest {
  protected:
    // A filled-looking table without hull curves: exit angles from a rule, the design's three
    // station keys.
    static void MakeTable(int64_t length, int64_t enter, int64_t leave,
                          double (*exitAngle)(int64_t)) {
        App::Kavra = KayakInfo();
        App::Kavra.KD = nlohmann::ordered_json::object();
        App::Kavra.KD["Length"] = length;
        App::Kavra.KD["Enter"] = enter;
        App::Kavra.KD["Leave"] = leave;
        UWXS::acUWA.assign(static_cast<std::size_t>(length) + 1, UWXS::FreshRecord());
        for (int64_t p = 0; p <= length; ++p) {
            UWXS::acUWA[p].exitAng = exitAngle(p);
        }
    }

    static std::vector<double> ExitAngles() {
        std::vector<double> e;
        for (const UWArea& rec : UWXS::acUWA) {
            e.push_back(rec.exitAng);
        }
        return e;
    }
};

// Outside values from the hull curves near 0.2, inside values from the solvers near 0.9.
double StepAngle(int64_t p) {
    return 0.2 + 0.7 * ((p > 400 && p < 1600) ? 1.0 : 0.0) + 0.0001 * static_cast<double>(p % 7);
}

TEST_F(SmoothTest, RefusesATableNotFilledYet) {
    MakeTable(2000, 400, 1600, [](int64_t) { return -1.0; });
    UWXS::ExitAngleSmooth();
    EXPECT_EQ(
        Count(svc().logLines, "ExitAngleSmooth: Cannot smooth before exit angles established."), 1);
    for (const UWArea& rec : UWXS::acUWA) {
        ASSERT_EQ(rec.exitAng, -1.0);
    }
}

TEST_F(SmoothTest, ATableTooShortForTheGuardIsReported) {
    MakeTable(5, 1, 4, StepAngle);
    UWXS::ExitAngleSmooth();
    EXPECT_EQ(Count(svc().logLines, "Exception - UWXS.ExitAngleSmooth"), 1);
}

TEST_F(SmoothTest, BlendsBothWindowsWithTheControlValuesAsTheDesignProgramSetsThem) {
    MakeTable(2000, 400, 1600, StepAngle);
    const std::vector<double> e = ExitAngles();
    UWXS::ExitAngleSmooth();
    const std::vector<double> after = ExitAngles();

    // Station 1 continues the line through stations 2 and 3.
    EXPECT_EQ(after[1], e[2] - (e[3] - e[2]));
    // Bow: 399 to 700, arms of 150 stations, both control values stepping toward the outside.
    const Point bow1{399, e[399]}, bow2{700, e[700]};
    const Point bowC1{549, e[399] + 150 * (e[398] - e[399])};
    const Point bowC2{550, e[700] + 150 * (e[701] - e[700])};
    for (int64_t j = 399; j <= 700; j += 37) {
        EXPECT_EQ(after[j], MathRtrnDou::BezierY_FromKnownX(bow1, bow2, bowC1, bowC2, j)) << j;
    }
    // Stern: 1300 to 1601, the outer end first; the inner control value steps away from the
    // station beyond the window.
    const Point stern1{1601, e[1601]}, stern2{1300, e[1300]};
    const Point sternC1{1451, e[1601] - 150 * (e[1601] - e[1602])};
    const Point sternC2{1450, e[1300] - 150 * (e[1299] - e[1300])};
    for (int64_t j = 1300; j <= 1601; j += 43) {
        EXPECT_EQ(
            after[j],
            std::max(MathRtrnDou::BezierY_FromKnownX(stern1, stern2, sternC1, sternC2, j), 0.001))
            << j;
    }
    // Window ends keep their values; stations outside the windows are untouched.
    for (int64_t p : {399, 700, 1300, 1601}) {
        EXPECT_EQ(after[p], e[p]) << p;
    }
    for (int64_t p : {0, 2, 3, 398, 701, 1000, 1299, 1602, 2000}) {
        EXPECT_EQ(after[p], e[p]) << p;
    }
    for (int64_t p = 1300; p <= 1601; ++p) {
        ASSERT_GE(after[p], 0.001) << p;
    }
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(SmoothTest, ANegativeOuterSternControlShortensBothSternArms) {
    // Falling to 0 just beyond "Leave" puts the first control value below zero with arms of 150.
    MakeTable(2000, 400, 1600, [](int64_t p) { return p >= 1602 ? 0.0 : 0.1; });
    const std::vector<double> e = ExitAngles();
    UWXS::ExitAngleSmooth();
    const double slope = e[1601] - e[1602];
    const Point stern1{1601, e[1601]}, stern2{1300, e[1300]};
    const Point sternC1{1601 - 105, e[1601] - 105 * slope};
    const Point sternC2{1300 + 105, e[1300] - 105 * (e[1299] - e[1300])};
    for (int64_t j = 1300; j <= 1601; j += 29) {
        EXPECT_EQ(
            UWXS::acUWA[j].exitAng,
            std::max(MathRtrnDou::BezierY_FromKnownX(stern1, stern2, sternC1, sternC2, j), 0.001))
            << j;
    }
}

TEST_F(SmoothTest, OverlappingWindowsLeaveTheSternBlend) {
    MakeTable(2000, 400, 800, StepAngle);  // "Leave" - "Enter" below 601
    const std::vector<double> e = ExitAngles();
    UWXS::ExitAngleSmooth();
    // The stern window (500 to 801) is blended after the bow window (399 to 700), from the
    // bow-blended value at its inner end.
    EXPECT_GE(UWXS::acUWA[600].exitAng, 0.001);
    EXPECT_EQ(UWXS::acUWA[801].exitAng, e[801]);
    EXPECT_EQ(UWXS::acUWA[399].exitAng, e[399]);
}

TEST_F(SmoothTest, WindowsStayInsideTheTableNearItsEnds) {
    struct Row {
        int64_t enter, leave, lastIndex;
        UWXS::SmoothWindow bow, stern;
    };
    const Row rows[] = {
        {229, 4966, 5000, {228, 529, 150}, {4666, 4967, 150}},  // the built-in design
        {2, 4998, 5000, {1, 302, 150}, {4698, 4999, 150}},      // ends just fit
        {1, 4999, 5000, {1, 301, 150}, {4699, 4999, 150}},      // a neighbour would be missing
        {0, 5000, 5000, {1, 300, 149}, {4700, 4999, 149}},
        {50, 150, 200, {49, 199, 75}, {1, 151, 75}},  // a short hull: windows halved
        {5, 8, 10, {4, 9, 2}, {1, 9, 4}},
    };
    for (const Row& r : rows) {
        const UWXS::SmoothWindow bow = UWXS::BowWindow(r.enter, r.lastIndex, 150);
        const UWXS::SmoothWindow stern = UWXS::SternWindow(r.leave, r.lastIndex, 150);
        EXPECT_EQ(bow.first, r.bow.first) << r.enter;
        EXPECT_EQ(bow.last, r.bow.last) << r.enter;
        EXPECT_EQ(bow.arm, r.bow.arm) << r.enter;
        EXPECT_EQ(stern.first, r.stern.first) << r.leave;
        EXPECT_EQ(stern.last, r.stern.last) << r.leave;
        EXPECT_EQ(stern.arm, r.stern.arm) << r.leave;
    }
}

TEST_F(SmoothTest, DesignsWhoseEndsLieNearTheTableEndsAreSmoothedWithoutFailure) {
    const struct {
        int64_t length, enter, leave;
    } designs[] = {{5000, 0, 5000}, {5000, 1, 4999}, {5000, 2, 4998},
                   {400, 60, 340},  {200, 20, 190},  {12, 2, 10}};
    for (const auto& d : designs) {
        ModuleState::ResetAll();
        MakeTable(d.length, d.enter, d.leave, [](int64_t p) { return 0.3 + 0.001 * (p % 11); });
        const std::vector<double> e = ExitAngles();
        UWXS::ExitAngleSmooth();
        EXPECT_TRUE(svc().errorReports.empty()) << d.length << " " << d.enter << " " << d.leave;
        const UWXS::SmoothWindow bow = UWXS::BowWindow(d.enter, d.length, 150);
        const UWXS::SmoothWindow stern = UWXS::SternWindow(d.leave, d.length, 150);
        // Window ends keep their values unless the other window blended them first.
        if (stern.last > bow.last) {
            EXPECT_EQ(UWXS::acUWA[stern.last].exitAng, std::max(e[stern.last], 0.001));
        }
        if (stern.first > bow.last) {
            EXPECT_EQ(UWXS::acUWA[bow.first].exitAng, e[bow.first]);
        }
        EXPECT_EQ(UWXS::acUWA.back().exitAng, e.back());
        for (const UWArea& rec : UWXS::acUWA) {
            ASSERT_TRUE(std::isfinite(rec.exitAng));
        }
    }
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(SmoothTest, BuiltInDesignAfterItsFill) {
    OpenBuiltInDesign();
    Pyl::Initialize();
    Hy::FillAll();
    HUWV::InitializePointProperties();
    UWXS::FillAll_acUWA();
    const std::vector<double> e = ExitAngles();
    UWXS::ExitAngleSmooth();
    for (int64_t p : {228, 529, 4666, 4967}) {
        EXPECT_EQ(UWXS::acUWA[p].exitAng, std::max(e[p], p > 4000 ? 0.001 : -1.0)) << p;
    }
    for (int64_t p = 4666; p <= 4967; ++p) {
        ASSERT_GE(UWXS::acUWA[p].exitAng, 0.001) << p;
    }
    EXPECT_EQ(UWXS::acUWA[3000].exitAng, e[3000]);
    EXPECT_TRUE(svc().logLines.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
