// The design check's dry run of the start-up computation: designs whose values are all in range
// but that the hull computation still cannot take are refused with one message naming the station
// and the values; a design it accepts computes without a message, and the run leaves no trace.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "design/DesignCheck.h"
#include "design/OpenDesign.h"
#include "export/check/DesignDryRun.h"
#include "hull/curves/Hy.h"
#include "hull/outline/XSM.h"
#include "hull/underwater/UWXS.h"
#include "support/TestEnvironment.h"

namespace {

using Json = nlohmann::ordered_json;

struct Case {
    const char* what;
    std::function<void(Json&)> change;
    std::string problem;
};

// Every module, the open record and the check's dry-run hook among them, is reset around each test.
class DesignDryRunTest : public ServicesTest {
  protected:
    static Json builtInDesign() {
        KayakInfo record;
        record.Fill_KD("", "", "");
        return record.KD;
    }
    // The dry run's verdict on the built-in design changed as the case says.
    static std::optional<std::string> problemOf(const Case& c) {
        Json design = builtInDesign();
        c.change(design);
        return DesignDryRun::Problem(design);
    }
    static Json designFile(const std::string& path) {
        std::ifstream in(path);
        return Json::parse(in);
    }
};

TEST_F(DesignDryRunTest, TheSampleAndTestDesignsComputeCleanlyWithEveryDeckAndSideKind) {
    Json design = builtInDesign();
    for (int deck = 0; deck <= 3; ++deck) {
        for (int side = 0; side <= 3; ++side) {
            design["DeckType"] = deck;
            design["SideType"] = side;
            EXPECT_EQ(DesignDryRun::Problem(design), std::nullopt)
                << "deck " << deck << ", side " << side;
        }
    }
    for (const char* file : {"/../../samples/Sample Kayak.txt", "/design_4000mm_indented.txt"}) {
        EXPECT_EQ(DesignDryRun::Problem(designFile(std::string(PV_TEST_DATA_DIR) + file)),
                  std::nullopt)
            << file;
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(DesignDryRunTest, ARunLeavesNoTrace) {
    Json design = builtInDesign();
    design["SeamHtBow"] = 100;  // a run that fails on the way
    for (const Json& run : {builtInDesign(), design}) {
        DesignDryRun::Problem(run);
        EXPECT_TRUE(App::Kavra.KD.empty());
        EXPECT_TRUE(Hy::htDP.empty());
        EXPECT_TRUE(Hy::uwA.empty());
        EXPECT_TRUE(UWXS::acUWA.empty());
        EXPECT_EQ(XSM::polyUW, nullptr);
        EXPECT_TRUE(svc().messages.empty());
        EXPECT_TRUE(svc().errorReports.empty());
        EXPECT_TRUE(svc().logLines.empty());
    }
    services().messageBox("after the run");  // the test's services are back
    EXPECT_EQ(svc().messages, std::vector<std::string>{"after the run"});
}

// Values each within its range that together still break the hull computation. The built-in
// design: "SeamHtBow" 330, "SeamHtStern" 180, "SeamAngleDeg" -8, "DeckPts" from (60, 430) to
// (4980, 200), "MaxWtrWth" 530, "MaxSeamWth" 580.
TEST_F(DesignDryRunTest, WhatTheRangesCannotSeeIsRefusedNamingTheValues) {
    const std::string steep =
        " the deck rises or falls more steeply than the spline through \"SeamHtBow\", "
        "\"DeckPts\" and \"SeamHtStern\" can follow. Move the deck point further along or bring "
        "the heights closer.";
    const std::string seam =
        "\"SeamHtBow\" (330), \"SeamHtStern\" (180) and \"SeamAngleDeg\" (-8).";
    const std::vector<Case> cases = {
        {"a seam height at the bow of 100 mm", [](Json& d) { d["SeamHtBow"] = 100; },
         "The deck profile turns back along the hull near station 2.24 mm: between the bow "
         "(\"SeamHtBow\" 100) and the deck point at 60 mm (430 mm high)" +
             steep},
        {"a stern deck point far below the stern", [](Json& d) { d["SeamHtStern"] = 300; },
         "The deck profile turns back along the hull near station 5000.31 mm: between the deck "
         "point at 4980 mm (200 mm high) and the stern (\"SeamHtStern\" 300)" +
             steep},
        {"a deck point 10 mm from a much higher bow",
         [](Json& d) { d["DeckPts"] = "10,430,1740,360,2345,310,2800,270,3040,340,4980,200"; },
         "The deck profile turns back along the hull near station 0.49 mm: between the bow "
         "(\"SeamHtBow\" 330) and the deck point at 10 mm (430 mm high)" +
             steep},
        {"a deck far below the seam near the stern, folding the section at the seam, named "
         "where the deck dips furthest of the stations whose sections fold",
         [](Json& d) { d["SeamHtStern"] = 250; },
         "The deck lies below the seam at station 4949 mm (deck 190.18 mm, seam 243.32 mm above "
         "the waterline) so far that the section folds there: the outline crosses itself near "
         "237.94 mm. Raise the \"DeckPts\" heights near that station or lower the seam of "
         "\"SeamHtBow\" (330), \"SeamHtStern\" (250) and \"SeamAngleDeg\" (-8)."},
        {"a seam tilted under the water, named where it lies deepest",
         [](Json& d) { d["SeamAngleDeg"] = -45; },
         "The seam lies at or below the waterline at station 3402 mm (-58.77 mm high): "
         "\"SeamHtBow\" (330), \"SeamHtStern\" (180) and \"SeamAngleDeg\" (-45) must keep it "
         "above the water along the whole hull."},
        {"a stem that rises above the seam, named where it rises most",
         [](Json& d) { d["CP_HullBowY"] = 4000; },
         "The hull profile rises above the seam at station 39 mm (profile 1898.24 mm, seam "
         "326.63 mm high): the control points \"CP_HullBowY\" (4000) and \"CP_HullEnterY\" "
         "(90.6177) must keep the stem below the seam of " +
             seam},
        {"a stern that rises above the seam", [](Json& d) { d["CP_HullLeaveY"] = 4000; },
         "The hull profile rises above the seam at station 4976 mm (profile 1803.96 mm, seam "
         "175.69 mm high): the control points \"CP_HullLeaveY\" (4000) and \"CP_HullSternY\" "
         "(90) must keep the stern below the seam of " +
             seam},
        {"a stern 2 mm above the seam at its last stations, beyond the held band",
         [](Json& d) { d["CP_HullSternY"] = 190; },
         "The hull profile rises above the seam at station 4998 mm (profile 180.54 mm, seam "
         "178.46 mm high): the control points \"CP_HullLeaveY\" (90) and \"CP_HullSternY\" "
         "(190) must keep the stern below the seam of " +
             seam},
        {"a seam far finer than the waterline near the stern, where the section misses its "
         "underwater area by 1.5 %",
         [](Json& d) { d["SW_S"] = 4; },
         "The waterline is wider than the seam at station 3933 mm (half-breadths 191.49 and "
         "22 mm), and there the section holds 17090.3 mm2 below the waterline where its solved "
         "underwater section holds 17343 mm2: \"MaxWtrWth\" (530) and the \"WW_\" shape values "
         "must keep it inside the seam of \"MaxSeamWth\" (580) and the \"SW_\" shape values."},
        {"a dished deck near the stern whose section folds only at the finest resolutions of the "
         "3-D files (found by a scan of random designs)",
         [](Json& d) {
             d["SeamHtBow"] = 307, d["SeamHtStern"] = 216, d["SeamAngleDeg"] = -5;
             d["MaxWtrWth"] = 535, d["MaxSeamWth"] = 577, d["SW_S"] = 36, d["SW_B"] = 56;
             d["DeckType"] = 2, d["SideType"] = 2, d["Hollowness"] = 52;
             d["SideBezierShallow"] = 6, d["DeckBezierShallow"] = 8;
         },
         "The deck lies below the seam at station 4970 mm (deck 197.91 mm, seam 216.01 mm above "
         "the waterline) so far that the section folds there: the outline crosses itself near "
         "212.08 mm in the section of 242 segments the 3-D files take. Raise the \"DeckPts\" "
         "heights near that station or lower the seam of \"SeamHtBow\" (307), \"SeamHtStern\" "
         "(216) and \"SeamAngleDeg\" (-5)."},
        {"a keel that leaves the water later than the curve of areas (found by the fuzzer)",
         [](Json& d) { d["HP_B"] = 6; },
         "At station 231 mm the hull profile lies on the waterline, yet the curve of areas asks "
         "1.94 mm2 there: the shape values \"HP_B\" (6) and \"CA_B\" (36) must let the keel and "
         "the curve of areas leave the water together."},
        {"a stern keel that reaches the water before the curve of areas (found by the fuzzer)",
         [](Json& d) { d["HP_S"] = 10.936163711941212; },
         "At station 4957 mm the hull profile lies on the waterline, yet the curve of areas asks "
         "46.1 mm2 there: the shape values \"HP_S\" (10.936163711941212) and \"CA_S\" (38) must "
         "let the keel and the curve of areas leave the water together."},
        {"less displacement than the minimum keel holds",
         [](Json& d) { d["Displacement_cm3"] = 1000; },
         "\"Displacement_cm3\" (1000) is no more than the minimum keel alone holds below the "
         "waterline (3615.43 cm3 with \"Draft\" (98))."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problemOf(c), c.problem) << c.what;
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

// The dry run's own safety nets, reached here with values the ranges refuse first.
TEST_F(DesignDryRunTest, FailuresOfTheComputationItselfAreRefusedWithTheirFirstMessage) {
    const std::vector<Case> cases = {
        {"exit angles smoothed from before the bow", [](Json& d) { d["Enter"] = 1; },
         "The side would leave the waterline at station 1 mm at 102.3 degrees from the vertical "
         "and turn over: the exit angles there are blended from the side's slope above the water "
         "at station 1 mm, and the seam and the hull profile turn that slope by 102.3 degrees "
         "from station 0 mm to station 1 mm. Ease the hull profile (\"CP_HullBowY\" (165) and "
         "\"CP_HullEnterY\" (90.6177)) or the seam (\"SeamHtBow\" (330), \"SeamHtStern\" (180) "
         "and \"SeamAngleDeg\" (-8)) near \"Enter\" (1)."},
        {"a side kind no builder knows", [](Json& d) { d["SideType"] = 7; },
         "Building the section at station 0 mm fails: Unexpected result: winMain.CreateRtPoly"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problemOf(c), c.problem) << c.what;
    }
}

// Designs the fuzzer found refused although the hull could take them: a station whose available
// angles are equal only within 1 % (nearly square), which the same-angle arc missed by 0.6 %.
TEST_F(DesignDryRunTest, DesignsTheFuzzerFoundComputeCleanly) {
    const std::vector<Case> cases = {
        {"a nearly square station at 1108 mm",
         [](Json& d) {
             d["WW_B"] = 13, d["LocMaxWtrWth"] = 2400, d["Draft"] = 98.94440870999361;
             d["HP_MB"] = 170.03944782010623, d["CP_HullEnterY"] = 0;
         },
         ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problemOf(c), std::nullopt) << c.what;
    }
}

// Curves that meet or cross by amounts the sections do not show: the deck a little below the
// seam (a dished deck), the waterline a hair outside it, a stem or stern a fraction of a
// millimetre above it (held at the seam). Each was refused once; each computes cleanly.
TEST_F(DesignDryRunTest, CurvesThatMeetOrCrossWithoutHarmAreAccepted) {
    const std::vector<Case> cases = {
        {"a seam tilted up 5 degrees, the deck up to 5.7 mm below it amidships",
         [](Json& d) { d["SeamAngleDeg"] = 5; }, ""},
        {"a bow seam of 450 mm, the foredeck up to 15.6 mm below it",
         [](Json& d) { d["SeamHtBow"] = 450; }, ""},
        {"a wall-sided hull, the waterline 0.07 mm outside the seam",
         [](Json& d) { d["MaxWtrWth"] = 580; }, ""},
        {"a sponson side at the wall, the waterline up to 0.07 mm outside the seam",
         [](Json& d) { d["SideType"] = 3, d["MaxWtrWth"] = 580; }, ""},
        {"a sponson side at the wall, the waterline 0.02 mm outside the seam at station 3000",
         [](Json& d) { d["SideType"] = 3, d["MaxWtrWth"] = 579.99; }, ""},
        {"a hollow side at the wall, the waterline up to 0.07 mm outside the seam",
         [](Json& d) { d["SideType"] = 0, d["MaxWtrWth"] = 580; }, ""},
        {"a hollow side at the wall, the waterline 0.02 mm outside the seam at station 3000",
         [](Json& d) { d["SideType"] = 0, d["MaxWtrWth"] = 579.99; }, ""},
        {"a stem 0.65 mm above the seam at station 1", [](Json& d) { d["CP_HullBowY"] = 335; }, ""},
        {"a stem 0.92 mm above the seam at station 1", [](Json& d) { d["CP_HullBowY"] = 340; }, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problemOf(c), std::nullopt) << c.what;
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

// A stem or stern more than a millimetre above the seam is not held there: it would show a keel
// above the seam, so the design is refused, naming the control points where it rises most.
TEST_F(DesignDryRunTest, AProfileBeyondTheHeldBandIsRefusedWhereItRisesMost) {
    const std::string seam =
        " must keep the %s below the seam of \"SeamHtBow\" (330), \"SeamHtStern\" (180) and "
        "\"SeamAngleDeg\" (-8).";
    auto below = [&](const char* end) {
        std::string text = seam;
        text.replace(text.find("%s"), 2, end);
        return text;
    };
    const std::vector<Case> cases = {
        {"a stem 1.3 mm above the seam", [](Json& d) { d["CP_HullBowY"] = 345; },
         "The hull profile rises above the seam at station 2 mm (profile 330.61 mm, seam 329.29 "
         "mm high): the control points \"CP_HullBowY\" (345) and \"CP_HullEnterY\" (90.6177)" +
             below("stem")},
        {"a stern up to 46 mm above the seam from 4458 mm on, with arrowhead sections",
         [](Json& d) { d["Leave"] = 3973, d["HullEndFlat"] = 3800, d["CP_HullSternY"] = 301; },
         "The hull profile rises above the seam at station 4777 mm (profile 216.4 mm, seam 169.99 "
         "mm high): the control points \"CP_HullLeaveY\" (90) and \"CP_HullSternY\" (301)" +
             below("stern")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problemOf(c), c.problem) << c.what;
    }
}

// The fuzzer's measure of what the crossing checks alone refuse: the same run without them.
TEST_F(DesignDryRunTest, WithoutTheCrossingChecksOnlyTheCrossingsPass) {
    Json folded = builtInDesign();
    folded["SeamHtStern"] = 250;
    Json turnedOver = builtInDesign();
    turnedOver["CP_HullBowY"] = 4000;
    for (const Json& design : {folded, turnedOver}) {
        EXPECT_NE(DesignDryRun::Problem(design), std::nullopt);
        EXPECT_EQ(DesignDryRun::ProblemBesidesCrossings(design), std::nullopt);
    }
    Json unsmoothable = builtInDesign();
    unsmoothable["Enter"] = 1;
    EXPECT_NE(DesignDryRun::ProblemBesidesCrossings(unsmoothable), std::nullopt);
}

TEST_F(DesignDryRunTest, TheDesignCheckEndsWithTheInstalledDryRun) {
    Json design = builtInDesign();
    design["SeamHtBow"] = 100;
    EXPECT_EQ(DesignCheck::Problem(design), std::nullopt);  // every value is in range
    DesignCheck::InstallDryRun(&DesignDryRun::Problem);
    const auto problem = DesignCheck::Problem(design);
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->starts_with("The deck profile turns back along the hull")) << *problem;
    EXPECT_EQ(DesignCheck::Problem(builtInDesign()), std::nullopt);
}

}  // namespace
