// Designs whose hull curves meet or cross by amounts no output shows: the design check accepts
// them without a message, they open as start-up opens them, and every output a builder takes
// from them is sound (the sections, the closed mesh at three details, the point clouds and the
// grid files, each checked apart from the code that made it).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "design/DesignCheck.h"
#include "export/check/DesignDryRun.h"
#include "outputs/OutputSoundness.h"
#include "support/TestEnvironment.h"

namespace {

using Json = nlohmann::ordered_json;

struct Example {
    const char* what;
    std::function<void(Json&)> change;
};

class AcceptedDesignOutputsTest : public ServicesTest {
  protected:
    static Json sample() {
        std::ifstream in(std::string(PV_TEST_DATA_DIR) + "/../../samples/Sample Kayak.txt");
        return Json::parse(in);
    }

    // The check as start-up makes it, then the start-up road itself.
    void open(const Json& design) {
        DesignCheck::InstallDryRun(&DesignDryRun::Problem);
        ASSERT_EQ(DesignCheck::Problem(design), std::nullopt);
        OutputSoundness::OpenAsStartUp(design);
        ASSERT_TRUE(svc().messages.empty()) << svc().messages.front();
        ASSERT_TRUE(svc().errorReports.empty());
    }
};

// The sample design changed once each, as the designs the check used to refuse were.
TEST_F(AcceptedDesignOutputsTest, DesignsWhoseCurvesMeetOrCrossHarmlesslyGiveSoundOutputs) {
    const std::vector<Example> examples = {
        {"the sample itself", [](Json&) {}},
        {"a seam tilted up 5 degrees: the deck dips up to 5.7 mm below it",
         [](Json& d) { d["SeamAngleDeg"] = 5; }},
        {"a bow seam of 450 mm: the foredeck dips up to 15.6 mm below it",
         [](Json& d) { d["SeamHtBow"] = 450; }},
        {"a wall-sided hull: the waterline up to 0.07 mm outside the seam",
         [](Json& d) { d["MaxWtrWth"] = 580, d["MaxSeamWth"] = 580; }},
        {"a stem 0.92 mm above the seam at station 1", [](Json& d) { d["CP_HullBowY"] = 340; }},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.what);
        Json design = sample();
        example.change(design);
        open(design);
        EXPECT_EQ(OutputSoundness::Problem(svc(), 7), std::nullopt);
    }
}

// The outputs' check finds the fold of a design the dry run refuses, when it is opened all the
// same.
TEST_F(AcceptedDesignOutputsTest, TheFoldOfARefusedDesignShowsInItsOutputs) {
    Json design = sample();
    design["SeamHtStern"] = 250;  // the deck 55 mm below the seam near the stern
    OutputSoundness::OpenAsStartUp(design);
    const std::optional<std::string> problem = OutputSoundness::Problem(svc(), 7);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("crosses itself"), std::string::npos) << *problem;
}

}  // namespace
