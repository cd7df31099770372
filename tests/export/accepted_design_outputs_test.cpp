// The design check opens a design exactly when the outputs a builder takes from it hold. Designs
// whose hull curves meet or cross by amounts no output shows (loops and area differences below
// what a builder can see among them) are accepted without a message, open as start-up opens them,
// and give sound outputs: the sections (every one where the curves cross, at every resolution an
// output takes there), the closed mesh at three details, the point clouds and the grid files,
// each checked apart from the code that made it. Designs whose sections fold visibly, miss their
// area by more, or whose keel rises above the seam beyond the held band are refused with one
// message naming what to change, and opened all the same, their outputs show the fault. Designs
// refused for a keel above the seam, changed as their message says, are accepted and give sound
// outputs. Each design is a test case of its own, so that the designs run side by side.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "AdvisedHeights.h"
#include "design/DesignCheck.h"
#include "export/check/DesignDryRun.h"
#include "outputs/CrossingSections.h"
#include "outputs/OutputSoundness.h"
#include "support/TestEnvironment.h"

namespace {

using Json = nlohmann::ordered_json;

struct Example {
    const char* name;  // the test case's name
    const char* what;
    std::function<void(Json&)> change;
};

struct Refused {
    Example example;
    const char* refusal;  // how the check's one message begins
    const char* names;    // a value it names to change
};

// gtest prints a parameter that fails; the design's description says it all.
void PrintTo(const Example& example, std::ostream* out) {
    *out << example.what;
}
void PrintTo(const Refused& refused, std::ostream* out) {
    *out << refused.example.what;
}

class DesignOutputsTest : public ServicesTest {
  protected:
    static Json sample() {
        std::ifstream in(std::string(PV_TEST_DATA_DIR) + "/../../samples/Sample Kayak.txt");
        return Json::parse(in);
    }
    static Json changed(const Example& example) {
        Json design = sample();
        example.change(design);
        return design;
    }
    // The check as start-up makes it.
    static std::optional<std::string> checked(const Json& design) {
        DesignCheck::InstallDryRun(&DesignDryRun::Problem);
        return DesignCheck::Problem(design);
    }
    // Every output's first fault, the sections where the curves cross first.
    std::optional<std::string> outputProblem() {
        if (std::optional<std::string> problem = CrossingSections::Problem(svc())) {
            return problem;
        }
        return OutputSoundness::Problem(svc(), 7);
    }
};

// A case is named after its design.
struct DesignName {
    std::string operator()(const testing::TestParamInfo<Example>& info) const {
        return info.param.name;
    }
    std::string operator()(const testing::TestParamInfo<Refused>& info) const {
        return info.param.example.name;
    }
};

class AcceptedDesignOutputsTest : public DesignOutputsTest,
                                  public testing::WithParamInterface<Example> {};

// The sample design changed once or twice each, as the designs the check used to refuse were.
TEST_P(AcceptedDesignOutputsTest, DesignsWhoseCurvesMeetOrCrossHarmlesslyGiveSoundOutputs) {
    const Example& example = GetParam();
    SCOPED_TRACE(example.what);
    const Json design = changed(example);
    ASSERT_EQ(checked(design), std::nullopt);
    OutputSoundness::OpenAsStartUp(design);
    ASSERT_TRUE(svc().messages.empty()) << svc().messages.front();
    ASSERT_TRUE(svc().errorReports.empty());
    EXPECT_EQ(outputProblem(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, AcceptedDesignOutputsTest,
    testing::Values(
        Example{"TheSample", "the sample itself", [](Json&) {}},
        Example{"SeamTiltedUp", "a seam tilted up 5 degrees: the deck dips up to 5.7 mm below it",
                [](Json& d) { d["SeamAngleDeg"] = 5; }},
        Example{"HighBowSeam", "a bow seam of 450 mm: the foredeck dips up to 15.6 mm below it",
                [](Json& d) { d["SeamHtBow"] = 450; }},
        Example{"WallSided", "a wall-sided hull: the waterline up to 0.07 mm outside the seam",
                [](Json& d) { d["MaxWtrWth"] = 580, d["MaxSeamWth"] = 580; }},
        Example{"WallSidedSponsonSide",
                "a wall-sided hull with the sponson side, which runs down the wall",
                [](Json& d) { d["MaxWtrWth"] = 580, d["SideType"] = 3; }},
        Example{"WallSidedHollowSide",
                "a wall-sided hull with the hollow side, which runs down the wall",
                [](Json& d) { d["MaxWtrWth"] = 580, d["SideType"] = 0; }},
        Example{"StemJustAboveTheSeam", "a stem 0.92 mm above the seam at station 1",
                [](Json& d) { d["CP_HullBowY"] = 340; }},
        Example{"TumblehomeNearTheStern",
                "a side tumbling home up to 60 mm past the seam near the stern: loops of 0.001 "
                "mm2 where it reaches the waterline from below, areas within 0.03 %",
                [](Json& d) { d["SW_S"] = 20; }},
        Example{"TumblehomeAlongTheStern",
                "a side tumbling home up to 35 mm past the seam, areas within 0.05 %",
                [](Json& d) { d["SW_S"] = 32; }},
        Example{"RimAtTheSternSeam",
                "a full curve of areas and a low stern seam: the deck rises into a rim at the "
                "seam near the stern, whose sides cross by a hair",
                [](Json& d) { d["CA_B"] = 15, d["CA_S"] = 15, d["SeamHtStern"] = 225; }},
        Example{"NeedleAtTheBowSeam",
                "the rim at the stern seam with the deck dished 30 mm below the bow seam 60 mm "
                "behind the bow: the deck climbs into the seam corner at almost the slope at "
                "which the side leaves it, the corner at the same node of neighbouring rings",
                [](Json& d) {
                    d["CA_B"] = 15, d["CA_S"] = 15, d["SeamHtStern"] = 225;
                    d["DeckPts"] = "60,300,1740,360,2345,310,2800,270,3040,340,4980,200";
                }}),
    DesignName());

class RefusedDesignOutputsTest : public DesignOutputsTest,
                                 public testing::WithParamInterface<Refused> {};

// Each refused with one message naming the values to change; opened all the same, its outputs
// show what the check saw.
TEST_P(RefusedDesignOutputsTest, DesignsWhoseOutputsBreakAreRefusedNamingWhatToChange) {
    const Refused& refused = GetParam();
    SCOPED_TRACE(refused.example.what);
    const Json design = changed(refused.example);
    const std::optional<std::string> refusal = checked(design);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->starts_with(refused.refusal)) << *refusal;
    EXPECT_NE(refusal->find(refused.names), std::string::npos) << *refusal;
    EXPECT_TRUE(svc().messages.empty());
    OutputSoundness::OpenAsStartUp(design);
    svc().messages.clear();
    EXPECT_NE(outputProblem(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, RefusedDesignOutputsTest,
    testing::Values(
        Refused{{"DeckFoldedAtTheSeam",
                 "a deck 55 mm below the seam near the stern, folded at the seam",
                 [](Json& d) { d["SeamHtStern"] = 250; }},
                "The deck lies ",
                "\"DeckPts\""},
        Refused{{"TumblehomeNearTheBowMissingItsArea",
                 "a side tumbling home 190 mm past the seam near the bow, missing its area by 5 %",
                 [](Json& d) { d["SW_B"] = 2; }},
                "The waterline lies ",
                "\"SW_B\" (2)"},
        Refused{{"TumblehomeNearTheSternMissingItsArea",
                 "a side tumbling home past the seam near the stern, missing its area by 0.4 %",
                 [](Json& d) { d["SW_S"] = 12; }},
                "The waterline lies ",
                "\"SW_S\" (12)"},
        Refused{{"SternJustPastTheHeldBand", "a stern 2 mm above the seam at its last stations",
                 [](Json& d) { d["CP_HullSternY"] = 190; }},
                "The hull profile rises ",
                "set \"CP_HullSternY\" (190 mm)"},
        Refused{
            {"SternFarAboveTheSeam", "a stern up to 46 mm above the seam",
             [](Json& d) { d["Leave"] = 3973, d["HullEndFlat"] = 3800, d["CP_HullSternY"] = 301; }},
            "The hull profile rises ",
            "set \"CP_HullSternY\" (301 mm)"}),
    DesignName());

class AdvisedDesignOutputsTest : public DesignOutputsTest,
                                 public testing::WithParamInterface<Example> {};

// Refused for a stem or stern above the seam, then changed as the refusal says: each control
// point height it names set to the height it gives, or lowered by the figure it gives. Either way
// the whole check accepts the design, which opens without a message and gives sound outputs.
TEST_P(AdvisedDesignOutputsTest, DesignsChangedAsTheirRefusalSaysAreAcceptedAndGiveSoundOutputs) {
    const Example& example = GetParam();
    SCOPED_TRACE(example.what);
    const Json design = changed(example);
    const std::optional<std::string> refusal = checked(design);
    ASSERT_TRUE(refusal.has_value());
    const std::vector<AdvisedHeight> heights = AdvisedHeights(*refusal);
    ASSERT_FALSE(heights.empty()) << *refusal;
    Json set = design;
    Json lowered = design;
    for (const AdvisedHeight& advised : heights) {
        ASSERT_TRUE(advised.by.has_value()) << *refusal;
        set[advised.key] = advised.to;
        lowered[advised.key] = design.at(advised.key).get<double>() - *advised.by;
    }
    EXPECT_EQ(checked(lowered), std::nullopt) << *refusal;
    ASSERT_EQ(checked(set), std::nullopt) << *refusal;
    OutputSoundness::OpenAsStartUp(set);
    ASSERT_TRUE(svc().messages.empty()) << svc().messages.front();
    ASSERT_TRUE(svc().errorReports.empty());
    EXPECT_EQ(outputProblem(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, AdvisedDesignOutputsTest,
    testing::Values(Example{"StemFarAboveTheSeam", "a stem up to 43 mm above the seam",
                            [](Json& d) { d["CP_HullBowY"] = 500; }},
                    Example{"SternJustPastTheHeldBand",
                            "a stern 2 mm above the seam at its last stations",
                            [](Json& d) { d["CP_HullSternY"] = 190; }},
                    Example{"SternFarAboveTheSeam", "a stern up to 46 mm above the seam",
                            [](Json& d) {
                                d["Leave"] = 3973, d["HullEndFlat"] = 3800,
                                d["CP_HullSternY"] = 301;
                            }},
                    Example{"StemAndSternAboveTheSeam",
                            "a stem up to 17 mm and a stern up to 19 mm above the seam",
                            [](Json& d) { d["CP_HullBowY"] = 420, d["CP_HullSternY"] = 250; }}),
    DesignName());

}  // namespace
