// The check of the sections where the hull curves cross, which the design fuzzer runs on every
// design it opens: it builds the resolutions every export asks for, and finds a fold wherever
// along the crossing it lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "export/pointcloud/ColouredRingCloud.h"
#include "export/pointcloud/RingPointCloud.h"
#include "export/stations/DXF.h"
#include "export/writers/AlternativeDXF.h"
#include "outputs/CrossingSections.h"
#include "outputs/OutputSoundness.h"
#include "platform/core/ModuleState.h"
#include "platform/core/TimedMessage.h"
#include "support/TestEnvironment.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kPointCloudKind = 1;
constexpr int64_t kMeshKind = 2;

// What one export asks its section source for over the detail slider's range, each answered
// with a section of a single node, a hull end, which the exports pass over.
class SegmentsAsked {
  public:
    PointCloud::SectionSource source() {
        return [this](int64_t, int64_t segments) {
            fewest_ = std::min(fewest_, segments);
            most_ = std::max(most_, segments);
            auto end = std::make_shared<PolylineG>();
            end->nodes() = {{0, 0}};
            return end;
        };
    }
    std::vector<int64_t> extremes() const { return {fewest_, most_}; }

  private:
    int64_t fewest_ = std::numeric_limits<int64_t>::max();
    int64_t most_ = std::numeric_limits<int64_t>::min();
};

class CrossingSectionsTest : public ServicesTest {
  protected:
    static Json sample() {
        std::ifstream in(std::string(PV_TEST_DATA_DIR) + "/../../samples/Sample Kayak.txt");
        return Json::parse(in);
    }
    static std::vector<int64_t> asked(const std::function<void(SegmentsAsked&, int64_t)>& road) {
        SegmentsAsked segments;
        for (int64_t detail = 0; detail <= 100; ++detail) {
            road(segments, detail);
        }
        return segments.extremes();
    }
};

// The counts are read from the exports' tables and rules; here each export is run and asked.
TEST_F(CrossingSectionsTest, TheSegmentCountsHoldTheFewestAndTheMostEachExportAsksFor) {
    OutputSoundness::OpenAsStartUp(sample());
    TimedMessage::window = [](const std::string&, const std::string&, bool, int64_t) {};
    std::vector<PolylineG> rings;
    std::vector<Point3D> points;
    std::vector<double> heights;
    std::vector<Point3D_Aray> dxfRings;
    int64_t facets = 0;
    auto ringCloud = [&](int64_t kind) {
        return [&, kind](SegmentsAsked& segments, int64_t detail) {
            RingPointCloud::FillRingPointCloud(rings, points, {kind, detail, segments.source()},
                                               facets);
        };
    };
    const std::vector<std::pair<const char*, std::vector<int64_t>>> exports = {
        {"the ring point cloud", asked(ringCloud(kPointCloudKind))},
        {"the closed mesh", asked(ringCloud(kMeshKind))},
        {"the coloured ring cloud", asked([&](SegmentsAsked& segments, int64_t detail) {
             ColouredRingCloud::FillPointCloudColor(rings, points, heights, detail,
                                                    segments.source(), facets);
         })},
        {"the alternative DXF mesh", asked([&](SegmentsAsked& segments, int64_t detail) {
             DXF stations;
             stations.AccuracyImplemented(detail);
             stations.bulkLoc = {2500};
             AlternativeDXF::StationRings(stations, segments.source(), dxfRings);
         })},
    };
    const std::vector<int64_t>& counts = CrossingSections::SegmentCounts();
    for (const auto& [road, extremes] : exports) {
        for (int64_t segments : extremes) {
            EXPECT_TRUE(std::binary_search(counts.begin(), counts.end(), segments))
                << road << " asks for " << segments << " segments";
        }
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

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
        // The dry run accepts it: its sections at 14 and 86 segments hold together.
        {"a bow seam of 452 mm, its foredeck folded in the finest scattered point cloud",
         [](Json& d) { d["SeamHtBow"] = 452; },
         "the spaced section of 434 segments: the outline crosses itself"},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.what);
        Json design = sample();
        example.change(design);
        // Opened over the design before, the hull profile of one the same length is not refilled.
        ModuleState::ResetAll();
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
