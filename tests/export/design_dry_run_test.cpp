// The design check's dry run of the start-up computation: designs whose values are all in range
// but that the hull computation still cannot take are refused with one message naming the station
// and the values; a design it accepts computes without a message, and the run leaves no trace.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "AdvisedHeights.h"
#include "design/ControlPointDefaults.h"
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
    const std::vector<Case> cases = {
        {"a seam height at the bow of 100 mm", [](Json& d) { d["SeamHtBow"] = 100; },
         "The deck profile turns back along the hull near station 2.24 mm: between the bow "
         "(\"SeamHtBow\" 100 mm) and the deck point at 60 mm (430 mm high)" +
             steep},
        {"a stern deck point far below the stern", [](Json& d) { d["SeamHtStern"] = 300; },
         "The deck profile turns back along the hull near station 5000.31 mm: between the deck "
         "point at 4980 mm (200 mm high) and the stern (\"SeamHtStern\" 300 mm)" +
             steep},
        {"a deck point 10 mm from a much higher bow",
         [](Json& d) { d["DeckPts"] = "10,430,1740,360,2345,310,2800,270,3040,340,4980,200"; },
         "The deck profile turns back along the hull near station 0.49 mm: between the bow "
         "(\"SeamHtBow\" 330 mm) and the deck point at 10 mm (430 mm high)" +
             steep},
        {"a deck far below the seam near the stern, folding the section at the seam, named "
         "where the deck dips furthest of the stations whose sections fold",
         [](Json& d) { d["SeamHtStern"] = 250; },
         "The deck lies 53.14 mm below the seam at station 4949 mm (deck 190.18 mm, seam 243.32 mm "
         "above the waterline) so far that the section folds there: the outline crosses itself "
         "near 237.94 mm. Raise the \"DeckPts\" heights near that station or lower the seam of "
         "\"SeamHtBow\" (330 mm), \"SeamHtStern\" (250 mm) and \"SeamAngleDeg\" (-8 degrees)."},
        {"a seam tilted under the water, named where it lies deepest",
         [](Json& d) { d["SeamAngleDeg"] = -45; },
         "The seam lies 58.77 mm below the waterline at station 3402 mm, where it must stand above "
         "the water: raise it there by more than 58.77 mm with \"SeamHtBow\" (330 mm), "
         "\"SeamHtStern\" (180 mm) or \"SeamAngleDeg\" (-45 degrees)."},
        {"a stem that rises above the seam, named where it rises most",
         [](Json& d) { d["CP_HullBowY"] = 4000; },
         "The hull profile rises 1571.61 mm above the seam at station 39 mm (profile 1898.24 mm, "
         "seam 326.63 mm high), where at most 1 mm is held at the seam: set \"CP_HullBowY\" "
         "(4000 mm), the control point that moves the stem most there, to 341.55 mm, 3658.45 mm "
         "lower: then the whole stem keeps within the 1 mm held."},
        {"a stern that rises above the seam, raised by the control point next to the waterline",
         [](Json& d) { d["CP_HullLeaveY"] = 4000; },
         "The hull profile rises 1628.27 mm above the seam at station 4976 mm (profile 1803.96 "
         "mm, seam 175.69 mm high), where at most 1 mm is held at the seam: set "
         "\"CP_HullLeaveY\" (4000 mm), the control point that moves the stern most there, to "
         "319.66 mm, 3680.34 mm lower: then the whole stern keeps within the 1 mm held."},
        {"a stern 2 mm above the seam at its last stations, beyond the held band",
         [](Json& d) { d["CP_HullSternY"] = 190; },
         "The hull profile rises 2.08 mm above the seam at station 4998 mm (profile 180.54 mm, "
         "seam 178.46 mm high), where at most 1 mm is held at the seam: set \"CP_HullSternY\" "
         "(190 mm), the control point that moves the stern most there, to 181.24 mm, 8.76 mm "
         "lower: then the whole stern keeps within the 1 mm held."},
        {"a seam far finer than the waterline near the stern, where the section misses its "
         "underwater area by 1.5 %",
         [](Json& d) { d["SW_S"] = 4; },
         "The waterline lies 169.49 mm outside the seam at station 3933 mm (half-breadths 191.49 "
         "mm and 22 mm), and there the section holds 17090.29 mm2 below the waterline where its "
         "solved underwater section holds 17342.99 mm2, 252.7 mm2 less, 233.11 mm2 beyond the "
         "19.59 mm2 allowed: there the waterline's half-breadth is set by \"MaxWtrWth\" (530 mm), "
         "\"LocMaxWtrWth\" (3000 mm), \"Leave\" (4966 mm) and the shape values \"WW_MS\" (85) "
         "and \"WW_S\" (50), and the seam's by \"MaxSeamWth\" (580 mm), \"LocMaxSeamWth\" "
         "(3200 mm), \"Length\" (5000 mm) and the shape values \"SW_MS\" (90) and \"SW_S\" (4): "
         "they must keep the waterline inside the seam."},
        {"a waterline whose greatest width lies where the seam already narrows toward the stern",
         [](Json& d) { d["LocMaxWtrWth"] = 4500; },
         "The waterline lies 87.28 mm outside the seam at station 4546 mm (half-breadths 259.91 "
         "mm and 172.63 mm), and there the outline crosses itself near -3.09 mm: there the "
         "waterline's half-breadth is set by \"MaxWtrWth\" (530 mm), \"LocMaxWtrWth\" (4500 mm), "
         "\"Leave\" (4966 mm) and the shape values \"WW_MS\" (85) and \"WW_S\" (50), and the "
         "seam's by \"MaxSeamWth\" (580 mm), \"LocMaxSeamWth\" (3200 mm), \"Length\" (5000 mm) "
         "and the shape values \"SW_MS\" (90) and \"SW_S\" (85): they must keep the waterline "
         "inside the seam."},
        {"a dished deck near the stern whose section folds only at the finest resolutions of the "
         "3-D files (found by a scan of random designs)",
         [](Json& d) {
             d["SeamHtBow"] = 307, d["SeamHtStern"] = 216, d["SeamAngleDeg"] = -5;
             d["MaxWtrWth"] = 535, d["MaxSeamWth"] = 577, d["SW_S"] = 36, d["SW_B"] = 56;
             d["DeckType"] = 2, d["SideType"] = 2, d["Hollowness"] = 52;
             d["SideBezierShallow"] = 6, d["DeckBezierShallow"] = 8;
         },
         "The deck lies 18.1 mm below the seam at station 4970 mm (deck 197.91 mm, seam 216.01 mm "
         "above the waterline) so far that the section folds there: the outline crosses itself "
         "near 212.08 mm in the section of 242 segments the 3-D files take. Raise the "
         "\"DeckPts\" heights near that station or lower the seam of \"SeamHtBow\" (307 mm), "
         "\"SeamHtStern\" (216 mm) and \"SeamAngleDeg\" (-5 degrees)."},
        {"a keel that leaves the water later than the curve of areas (found by the fuzzer)",
         [](Json& d) { d["HP_B"] = 6; },
         "At station 231 mm the hull profile lies on the waterline, yet the curve of areas asks "
         "1.94 mm2 there, 0.94 mm2 beyond the 1 mm2 a keel on the waterline holds: raise "
         "\"HP_B\" (6) so that the keel drops below the waterline sooner after \"Enter\", or "
         "lower \"CA_B\" (36) so that the curve of areas grows later."},
        {"a stern keel that reaches the water before the curve of areas (found by the fuzzer)",
         [](Json& d) { d["HP_S"] = 10.936163711941212; },
         "At station 4957 mm the hull profile lies on the waterline, yet the curve of areas asks "
         "46.1 mm2 there, 45.1 mm2 beyond the 1 mm2 a keel on the waterline holds: raise "
         "\"HP_S\" (10.94) so that the keel stays below the waterline longer before \"Leave\", "
         "or lower \"CA_S\" (38) so that the curve of areas falls away sooner."},
        {"a square station near the stern whose quarter circle holds more than the curve of "
         "areas asks (found by a scan of random designs)",
         [](Json& d) { d["WW_S"] = 102; },
         "The underwater section at station 4804 mm holds 2508.63 mm2 where the curve of areas "
         "asks 2369.91 mm2, 138.71 mm2 more, 43.19 mm2 beyond the 95.52 mm2 allowed. The hull's "
         "width and depth there set what the section holds, and the curve of areas asks in "
         "proportion to the displacement: raise \"Displacement_cm3\" (130000 cm3) by at least "
         "2756 cm3."},
        {"a square station near the stern whose quarter circle holds less than the curve of "
         "areas asks (found by a scan of random designs)",
         [](Json& d) { d["WW_S"] = 98; },
         "The underwater section at station 4794 mm holds 2392.81 mm2 where the curve of areas "
         "asks 2527.67 mm2, 134.86 mm2 less, 38.68 mm2 beyond the 96.18 mm2 allowed. The hull's "
         "width and depth there set what the section holds, and the curve of areas asks in "
         "proportion to the displacement: lower \"Displacement_cm3\" (130000 cm3) by at least "
         "2288 cm3."},
        {"a stern profile whose slope above the water turns the side over in the blend near "
         "\"Leave\" (found by a scan of random designs)",
         [](Json& d) { d["CP_HullLeaveY"] = 224; },
         "The side would leave the waterline at station 4778 mm at 90.8 degrees from the "
         "vertical, 0.8 degrees past the right angle at which it turns over: the exit angles "
         "there are blended from the side's slope above the water at station 4967 mm, and the "
         "hull profile turns that slope by 2.64 degrees from station 4968 mm to station 4967 mm "
         "(the seam by 0.28 degrees). Ease the hull profile (\"CP_HullLeaveY\" (224 mm) and "
         "\"CP_HullSternY\" (90 mm)) near \"Leave\" (4966 mm)."},
        {"less displacement than the minimum keel holds",
         [](Json& d) { d["Displacement_cm3"] = 1000; },
         "\"Displacement_cm3\" (1000 cm3) is no more than the minimum keel alone holds below the "
         "waterline (3615.43 cm3 with \"Draft\" (98 mm)): raise it by at least 2616 cm3, to 3616 "
         "cm3, or lower \"Draft\"."},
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
         "The side would leave the waterline at station 1 mm at 102.32 degrees from the vertical, "
         "12.32 degrees past the right angle at which it turns over: the exit angle there is "
         "extrapolated from the side's slope above the water at station 2 mm and station 3 mm, "
         "and the seam turns that slope by 0.05 degrees from station 3 mm to station 2 mm (the "
         "hull profile by 0 degrees). Ease the seam: its height (\"SeamHtBow\" (330 mm), "
         "\"SeamHtStern\" (180 mm) and \"SeamAngleDeg\" (-8 degrees)) and its half-breadth "
         "(\"MaxSeamWth\" (580 mm), \"LocMaxSeamWth\" (3200 mm) and the shape values \"SW_B\" "
         "(50) and \"SW_MB\" (170)) near \"Enter\" (1 mm)."},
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
// above the seam, so the design is refused where it rises most, naming the height to give the
// control point that moves it most there, and the other end's too where that rises as well. Where
// no height of that control point will do, the figure is the height at the station, said to be so.
TEST_F(DesignDryRunTest, AProfileBeyondTheHeldBandIsRefusedWhereItRisesMost) {
    const std::string stem =
        "the control point that moves the stem most there, to 341.55 mm, %s mm lower: then the "
        "whole stem keeps within the 1 mm held.";
    auto stemLowered = [&](const char* by) {
        std::string text = stem;
        return text.replace(text.find("%s"), 2, by);
    };
    const std::vector<Case> cases = {
        {"a stem 1.03 mm above the seam, 0.03 mm beyond the held band",
         [](Json& d) { d["CP_HullBowY"] = 342; },
         "The hull profile rises 1.03 mm above the seam at station 1 mm (profile 330.4 mm, seam "
         "329.37 mm high), where at most 1 mm is held at the seam: set \"CP_HullBowY\" (342 mm), " +
             stemLowered("0.45")},
        {"a stem 1.32 mm above the seam", [](Json& d) { d["CP_HullBowY"] = 345; },
         "The hull profile rises 1.32 mm above the seam at station 2 mm (profile 330.61 mm, seam "
         "329.29 mm high), where at most 1 mm is held at the seam: set \"CP_HullBowY\" (345 mm), " +
             stemLowered("3.45")},
        {"a stern up to 46 mm above the seam from 4458 mm on, with arrowhead sections",
         [](Json& d) { d["Leave"] = 3973, d["HullEndFlat"] = 3800, d["CP_HullSternY"] = 301; },
         "The hull profile rises 46.41 mm above the seam at station 4777 mm (profile 216.4 mm, "
         "seam 169.99 mm high), where at most 1 mm is held at the seam: set \"CP_HullSternY\" "
         "(301 mm), the control point that moves the stern most there, to 106.81 mm, 194.19 mm "
         "lower: then the whole stern keeps within the 1 mm held."},
        {"a stern and a stem above the seam, the stern higher",
         [](Json& d) { d["CP_HullBowY"] = 420, d["CP_HullSternY"] = 250; },
         "The hull profile rises 19.44 mm above the seam at station 4994 mm (profile 197.08 mm, "
         "seam 177.64 mm high), where at most 1 mm is held at the seam: set \"CP_HullSternY\" "
         "(250 mm), the control point that moves the stern most there, to 181.24 mm, 68.76 mm "
         "lower: then the whole stern keeps within the 1 mm held. The stem rises above the seam "
         "too, 16.65 mm at station 10 mm: set \"CP_HullBowY\" (420 mm), " +
             stemLowered("78.45")},
        {"a stem raised by both its control points, which neither brings down alone",
         [](Json& d) { d["CP_HullBowY"] = 4000, d["CP_HullEnterY"] = 4000; },
         "The hull profile rises 2718.51 mm above the seam at station 75 mm (profile 3042.58 mm, "
         "seam 324.07 mm high), where at most 1 mm is held at the seam: lower the stem there by at "
         "least 2717.51 mm, a height at that station and not a move of a control point: on its "
         "own, \"CP_HullBowY\" (4000 mm), the control point that moves the stem most there, "
         "cannot keep the whole stem within the 1 mm held, not even at 0 mm. Lower the stem with "
         "\"CP_HullBowY\" (4000 mm) and \"CP_HullEnterY\" (4000 mm)."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problemOf(c), c.problem) << c.what;
    }
}

const std::string kProfileAboveSeam = "The hull profile rises ";

// The figures a refusal computes, worked out again from the design's own curves (read one
// station at a time, apart from the hull tables the check reads) or by running the check again on
// the design changed as the refusal says.
class RefusalFigures : public DesignDryRunTest {
  protected:
    // The number that follows the first occurrence of the words in the text.
    static double after(const std::string& text, const std::string& words) {
        const std::size_t at = text.find(words);
        EXPECT_NE(at, std::string::npos) << words << " in " << text;
        return at == std::string::npos ? 0 : std::stod(text.substr(at + words.size()));
    }
    // The refusal of the built-in design with one value changed; the design is then the open
    // record, for reading its curves.
    static std::string refusalOpened(const char* key, double value) {
        Json design = builtInDesign();
        design[key] = value;
        return refusalOpened(design);
    }
    static std::string refusalOpened(const Json& design) {
        const std::string text = DesignDryRun::Problem(design).value_or("");
        App::Kavra.KD = design;
        ControlPointDefaults::AddMissing(App::Kavra.KD);
        return text;
    }
    static double hundredths(double millimetres) { return std::round(millimetres * 100) / 100; }
    // Of the two control points of the open design's above-water curve through the station, the
    // one whose rise moves the profile there most.
    static std::string controlPointMovingMost(int64_t station) {
        const bool stem = station <= App::Kavra.riValue("Enter");
        std::string most;
        double moved = 0;
        for (const char* key : stem ? std::vector{"CP_HullBowY", "CP_HullEnterY"}
                                    : std::vector{"CP_HullSternY", "CP_HullLeaveY"}) {
            const double height = App::Kavra.rdValue(key);
            const double before = Hy::Y_HullProfileFromX(static_cast<double>(station));
            App::Kavra.KD[key] = height + 100;
            const double after = Hy::Y_HullProfileFromX(static_cast<double>(station));
            App::Kavra.KD[key] = height;
            if (after - before > moved) {
                most = key;
                moved = after - before;
            }
        }
        return most;
    }
    static bool profileAboveSeam(const Json& design) {
        return DesignDryRun::Problem(design).value_or("").starts_with(kProfileAboveSeam);
    }
    // The seam's height above the waterline at a station: its line from bow to stern, tilted by
    // "SeamAngleDeg" over its half-breadth.
    static double seamHeight(double x) {
        const double bow = App::Kavra.rdValue("SeamHtBow");
        const double stern = App::Kavra.rdValue("SeamHtStern");
        const double tilt = std::tan(App::Kavra.rdValue("SeamAngleDeg") * std::numbers::pi / 180);
        return bow + (stern - bow) * x / App::Kavra.rdValue("Length") +
               Hy::Y_SeamBirdviewFromX(x) * tilt;
    }
    // The side's slope above the water, radians from the vertical: from 4 mm off the centre line
    // on the hull profile up to the seam, at most 1.047.
    static double slope(double seamAt, double profileAt) {
        const double run = std::max(hundredths(Hy::Y_SeamBirdviewFromX(seamAt)) - 4, 0.0);
        const double rise =
            hundredths(seamHeight(seamAt)) - hundredths(Hy::Y_HullProfileFromX(profileAt));
        return std::min(std::atan(run / rise), 1.047);
    }
};

// A figure is given to hundredths.
constexpr double kShown = 0.005;
// The step of the heights a refusal names: a hundredth of a millimetre.
constexpr double kStep = 0.01;
// A double's error in the difference of two heights (4000 - 3658.45 comes out 341.5500000000002),
// far below the step.
constexpr double kRoundOff = 1e-9;

TEST_F(RefusalFigures, AStemBeyondTheHeldBandRisesByItsExcessAndTheMillimetreHeld) {
    const std::string text = refusalOpened("CP_HullBowY", 342);
    const double p = after(text, "at station ");
    const double rise = hundredths(Hy::Y_HullProfileFromX(p)) - hundredths(seamHeight(p));
    EXPECT_NEAR(after(text, "rises "), rise, kShown) << text;
    EXPECT_NEAR(after(text, "at most "), 1, kShown) << text;
    EXPECT_NEAR(after(text, "within the "), 1, kShown) << text;
}

// Where no height of the control point will do, the figure is the stem's rise beyond the band.
TEST_F(RefusalFigures, AStemNoControlPointBringsDownAloneIsToBeLoweredByItsExcess) {
    Json design = builtInDesign();
    design["CP_HullBowY"] = 4000, design["CP_HullEnterY"] = 4000;
    const std::string text = refusalOpened(design);
    const double p = after(text, "at station ");
    const double rise = hundredths(Hy::Y_HullProfileFromX(p)) - hundredths(seamHeight(p));
    EXPECT_NEAR(after(text, "rises "), rise, kShown) << text;
    EXPECT_NEAR(after(text, "by at least "), rise - 1, kShown) << text;
    EXPECT_TRUE(AdvisedHeights(text).empty()) << text;
    // Not even at 0 mm does the point it names keep the stem within the band.
    design["CP_HullBowY"] = 0;
    EXPECT_TRUE(DesignDryRun::Problem(design).value_or("").starts_with(kProfileAboveSeam));
}

// The height a refusal names for a stem or stern above the seam: of the end's two control points
// the one that moves the profile most where it rises most (weighed here by moving each on the open
// record), at the greatest height, in hundredths, at which the check no longer finds the profile
// above the seam: a hundredth higher is still refused, and lowering it by the figure named does
// as well as setting it. Where both ends rise, each is named, and following both clears the check.
TEST_F(RefusalFigures, TheHeightNamedForAProfileAboveTheSeamIsTheGreatestThatKeepsItWithinTheBand) {
    struct Raised {
        const char* what;
        std::function<void(Json&)> change;
        std::size_t ends;  // how many rise beyond the band
    };
    const std::vector<Raised> designs = {
        {"a stem 1.03 mm above the seam", [](Json& d) { d["CP_HullBowY"] = 342; }, 1},
        {"a stem 1571.61 mm above the seam", [](Json& d) { d["CP_HullBowY"] = 4000; }, 1},
        {"a stern raised by the control point next to the waterline",
         [](Json& d) { d["CP_HullLeaveY"] = 4000; }, 1},
        {"a stern 2.08 mm above the seam", [](Json& d) { d["CP_HullSternY"] = 190; }, 1},
        {"a stern and a stem above the seam",
         [](Json& d) { d["CP_HullBowY"] = 420, d["CP_HullSternY"] = 250; }, 2},
    };
    for (const Raised& raised : designs) {
        SCOPED_TRACE(raised.what);
        Json design = builtInDesign();
        raised.change(design);
        const std::string text = refusalOpened(design);
        const std::vector<AdvisedHeight> heights = AdvisedHeights(text);
        ASSERT_EQ(heights.size(), raised.ends) << text;
        Json followed = design;
        for (const AdvisedHeight& advised : heights) {
            EXPECT_EQ(advised.key, controlPointMovingMost(advised.station)) << text;
            ASSERT_TRUE(advised.by.has_value()) << text;
            const double now = App::Kavra.rdValue(advised.key);
            EXPECT_LE(now - *advised.by, advised.to + kRoundOff) << text;
            EXPECT_GT(now - *advised.by, advised.to - kStep) << text;
            followed[advised.key] = advised.to;
        }
        EXPECT_FALSE(profileAboveSeam(followed));
        for (const AdvisedHeight& advised : heights) {
            Json higher = followed;
            higher[advised.key] = advised.to + kStep;
            EXPECT_TRUE(profileAboveSeam(higher)) << advised.key;
            Json lowered = followed;
            lowered[advised.key] = App::Kavra.rdValue(advised.key) - *advised.by;
            EXPECT_FALSE(profileAboveSeam(lowered)) << advised.key;
        }
    }
}

// A control point a billion kilometres high: no double holds it lowered by a figure in
// hundredths, so the refusal names only the height to set, which holds.
TEST_F(RefusalFigures, AHeightTooLargeToLowerToAHundredthIsNamedWithoutTheChange) {
    Json design = builtInDesign();
    design["CP_HullBowY"] = 1e15;
    const std::string text = refusalOpened(design);
    const std::vector<AdvisedHeight> heights = AdvisedHeights(text);
    ASSERT_EQ(heights.size(), 1u) << text;
    EXPECT_FALSE(heights.front().by.has_value()) << text;
    design["CP_HullBowY"] = heights.front().to;
    EXPECT_FALSE(profileAboveSeam(design)) << text;
    design["CP_HullBowY"] = heights.front().to + kStep;
    EXPECT_TRUE(profileAboveSeam(design)) << text;
}

TEST_F(RefusalFigures, TheDisplacementToRaiseIsTheMinimumKeelsVolumeAndAWholeCubicCentimetre) {
    const std::string text = refusalOpened("Displacement_cm3", 1000);
    // The minimum keel: 8 mm wide from the waterline down to the hull profile, over every station
    // under water.
    double keel = 0;
    for (int64_t x = App::Kavra.riValue("Enter") + 1; x < App::Kavra.riValue("Leave"); ++x) {
        keel += 8 * std::abs(hundredths(Hy::Y_HullProfileFromX(static_cast<double>(x))));
    }
    keel /= 1000;
    EXPECT_NEAR(after(text, "waterline ("), keel, 0.01) << text;
    EXPECT_EQ(after(text, ", to "), std::floor(keel) + 1) << text;
    EXPECT_EQ(after(text, "by at least "), std::floor(keel) + 1 - 1000) << text;
}

TEST_F(RefusalFigures, TheWaterlineOutsideTheSeamIsTheDifferenceOfTheirHalfBreadths) {
    const std::string text = refusalOpened("LocMaxWtrWth", 4500);
    const double p = after(text, "at station ");
    const double waterline = hundredths(Hy::Y_WtrLineFromX(p));
    const double seam = hundredths(Hy::Y_SeamBirdviewFromX(p));
    EXPECT_NEAR(after(text, "half-breadths "), waterline, kShown) << text;
    EXPECT_NEAR(after(text, " mm and "), seam, kShown) << text;
    EXPECT_NEAR(after(text, "lies "), waterline - seam, kShown) << text;
    EXPECT_GT(p, 4500);  // aft of the waterline's peak, whose aft shape values the text names
}

TEST_F(RefusalFigures, TheCurveNamedForAnExitAngleIsTheOneThatTurnsTheSlope) {
    const std::string text = refusalOpened("CP_HullLeaveY", 224);
    const double outer = after(text, "mm to station ");
    const double beyond = after(text, "from station ");
    // Each curve's part of the turn, taken with the other curve at either station.
    const double profile = ((slope(outer, outer) - slope(outer, beyond)) +
                            (slope(beyond, outer) - slope(beyond, beyond))) /
                           2;
    const double seam = slope(outer, outer) - slope(beyond, beyond) - profile;
    const double degrees = 180 / std::numbers::pi;
    EXPECT_NE(text.find("the hull profile turns that slope"), std::string::npos) << text;
    EXPECT_NEAR(after(text, "turns that slope by "), std::abs(profile) * degrees, kShown) << text;
    EXPECT_NEAR(after(text, "(the seam by "), std::abs(seam) * degrees, kShown) << text;
    EXPECT_GT(std::abs(profile), std::abs(seam));
    const double angle = after(text, " mm at ");
    EXPECT_NEAR(after(text, "from the vertical, "), angle - 90, 2 * kShown) << text;
}

// The displacement a square station's refusal names brings the area asked there within what its
// section holds, and a little less does not.
TEST_F(RefusalFigures, TheDisplacementNamedForAnUnderwaterAreaIsWhatTheStationNeeds) {
    for (int shape : {102, 98}) {
        Json design = builtInDesign();
        design["WW_S"] = shape;
        const std::string text = DesignDryRun::Problem(design).value_or("");
        const std::string at = "The underwater section at station " +
                               std::to_string(static_cast<int64_t>(after(text, "at station "))) +
                               " mm";
        ASSERT_TRUE(text.starts_with(at)) << text;
        const double sign = text.find("raise \"Displacement_cm3\"") != std::string::npos ? 1 : -1;
        const double change = after(text, "by at least ");
        auto refusedThere = [&](double by) {
            Json changed = design;
            changed["Displacement_cm3"] = 130000 + sign * by;
            return DesignDryRun::Problem(changed).value_or("").starts_with(at);
        };
        EXPECT_FALSE(refusedThere(change)) << text;
        EXPECT_TRUE(refusedThere(change - 10)) << text;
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

// The sample scaled to a 3 m hull: every station, the deck points' positions and the
// displacement times 0.6.
Json ThreeMetreSample() {
    std::ifstream in(std::string(PV_TEST_DATA_DIR) + "/../../samples/Sample Kayak.txt");
    Json design = Json::parse(in);
    constexpr double kScale = 0.6;
    for (const char* key : {"Length", "Enter", "Leave", "LocMaxArea", "LocMaxWtrWth",
                            "LocMaxSeamWth", "LocSeamHtLow", "HullStartFlat", "HullEndFlat",
                            "LocMaxDrftBow", "LocMaxDrftStern", "SternX", "Displacement_cm3"}) {
        design[key] = std::round(design[key].get<double>() * kScale);
    }
    std::string points;
    std::stringstream numbers(design["DeckPts"].get<std::string>());
    std::string number;
    for (int k = 0; std::getline(numbers, number, ','); ++k) {
        const double value = std::stod(number) * (k % 2 == 0 ? kScale : 1);
        points += (k > 0 ? "," : "") + std::to_string(std::lround(value));
    }
    design["DeckPts"] = points;
    return design;
}

// A stern control height far beyond what the hull tables hold leaves the stern profile there
// unstored: the check refuses it by its value, before the tables could show an ordinary stern
// drawn from entries stored as 0. Just below that bound the profile is stored, and the refusal is
// for the stern it draws above the seam.
TEST_F(DesignDryRunTest, AControlHeightBeyondWhatTheHullTablesHoldIsRefusedNamingIt) {
    const Json design = ThreeMetreSample();
    DesignCheck::InstallDryRun(&DesignDryRun::Problem);
    ASSERT_EQ(DesignCheck::Problem(design), std::nullopt);
    for (const std::string key : {"CP_HullLeaveY", "CP_HullSternY"}) {
        for (double height : {5e17, 9.1e18}) {
            Json high = design;
            high[key] = height;
            const std::optional<std::string> problem = DesignCheck::Problem(high);
            ASSERT_TRUE(problem.has_value()) << key << " " << height;
            EXPECT_TRUE(problem->starts_with("\"" + key + "\" is ")) << *problem;
            EXPECT_TRUE(problem->ends_with("the greatest height the hull tables hold."))
                << *problem;
        }
    }
    Json below = design;
    below["CP_HullLeaveY"] = 9e16;
    const std::optional<std::string> problem = DesignCheck::Problem(below);
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->starts_with("The hull profile rises ")) << *problem;
    EXPECT_NE(problem->find("set \"CP_HullLeaveY\""), std::string::npos) << *problem;
}

}  // namespace
