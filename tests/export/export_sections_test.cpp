// The sections the design check builds for the 3-D exports are the sections the exports take:
// each export is run over the detail slider's range with a section source that records what it
// asks for, and the record must be exactly ExportSections::Taken.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/check/ExportSections.h"
#include "export/pointcloud/ColouredRingCloud.h"
#include "export/pointcloud/MoirePointCloud.h"
#include "export/pointcloud/RingPointCloud.h"
#include "export/pointcloud/ScatteredPointCloud.h"
#include "export/stations/DXF.h"
#include "export/writers/AlternativeDXF.h"
#include "outputs/OutputSoundness.h"
#include "platform/core/TimedMessage.h"
#include "support/TestEnvironment.h"

namespace {

using Section = ExportSections::Section;

// Answers every request with a hull end's single node, which the exports pass over, and keeps
// what was asked.
class Recorder {
  public:
    PointCloud::SectionSource source() {
        return [this](int64_t station, int64_t segments) {
            asked.insert({station, segments});
            auto end = std::make_shared<PolylineG>();
            end->nodes() = {{0, 0}};
            return end;
        };
    }
    std::set<Section> asked;
};

class ExportSectionsTest : public ServicesTest {};

TEST_F(ExportSectionsTest, TheSectionsTakenAreWhatEveryExportAsksFor) {
    std::ifstream in(std::string(PV_TEST_DATA_DIR) + "/../../samples/Sample Kayak.txt");
    OutputSoundness::OpenAsStartUp(nlohmann::ordered_json::parse(in));
    TimedMessage::window = [](const std::string&, const std::string&, bool, int64_t) {};
    Recorder recorder;
    std::vector<PolylineG> rings;
    std::vector<Point3D> points;
    std::vector<double> heights;
    std::vector<Point3D_Aray> dxfRings;
    int64_t facets = 0;
    for (int64_t detail = 0; detail <= 100; ++detail) {
        for (RingKind kind : {RingKind::PointClouds, RingKind::Meshes}) {
            RingPointCloud::FillRingPointCloud(rings, points, {kind, detail, recorder.source()},
                                               facets);
        }
        ColouredRingCloud::FillPointCloudColor(rings, points, heights, detail, recorder.source(),
                                               facets);
        DXF stations;
        AlternativeDXF::PlaceStations(stations, detail);
        AlternativeDXF::StationRings(stations, recorder.source(), dxfRings);
        ScatteredPointCloud::CalcRandomPointCloud(
            {ScatteredPointCloud::SliderDetailEffectsPtCloud(detail), recorder.source(),
             [](const std::string&, const std::string&, bool, int64_t) {}});
    }
    MoirePointCloud::FillPointCloudMoire(rings, points, recorder.source());
    const std::vector<Section> taken = ExportSections::Taken([](int64_t) { return true; });
    EXPECT_EQ(std::set<Section>(taken.begin(), taken.end()), recorder.asked);
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
