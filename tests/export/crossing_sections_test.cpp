// The check of the sections where the hull curves cross, which the design fuzzer runs on every
// design it opens: it builds the resolutions every export asks for, and finds a fold wherever
// along the crossing it lies.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "outputs/CrossingSections.h"
#include "outputs/OutputSoundness.h"
#include "support/TestEnvironment.h"

namespace {

using Json = nlohmann::ordered_json;

class CrossingSectionsTest : public ServicesTest {
  protected:
    static Json sample() {
        std::ifstream in(std::string(PV_TEST_DATA_DIR) + "/../../samples/Sample Kayak.txt");
        return Json::parse(in);
    }
};

struct Example {
    const char* what;
    std::function<void(Json&)> change;
    const char* found;  // a part of the problem, or nothing when the sections are sound
};

TEST_F(CrossingSectionsTest, AFoldAnywhereAlongTheCrossingIsFound) {
    const std::vector<Example> examples = {
        {"the sample, whose curves never cross", [](Json&) {}, nullptr},
        {"a deck dished up to 5.7 mm below a seam tilted up 5 degrees",
         [](Json& d) { d["SeamAngleDeg"] = 5; }, nullptr},
        {"a deck 55 mm below the seam near the stern, folded at the seam",
         [](Json& d) { d["SeamHtStern"] = 250; }, "(deck below the seam"},
        {"a stem 1.3 mm above the seam, where the section turns over",
         [](Json& d) { d["CP_HullBowY"] = 345; }, "at station 1 mm (profile above the seam"},
        {"a side tumbling home past the seam near the stern, its hairline loops parted",
         [](Json& d) { d["SW_S"] = 20; }, nullptr},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.what);
        Json design = sample();
        example.change(design);
        OutputSoundness::OpenAsStartUp(design);
        const std::optional<std::string> problem = CrossingSections::Problem(svc());
        if (!example.found) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            ASSERT_TRUE(problem.has_value());
            EXPECT_NE(problem->find(example.found), std::string::npos) << *problem;
        }
    }
}

}  // namespace
