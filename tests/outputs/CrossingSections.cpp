#include "outputs/CrossingSections.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "design/OpenDesign.h"
#include "export/pointcloud/ColouredRingCloud.h"
#include "export/pointcloud/MoirePointCloud.h"
#include "export/pointcloud/ScatteredPointCloud.h"
#include "export/stations/DXF.h"
#include "export/stations/ExportStations.h"
#include "outputs/OutputSoundness.h"
#include "platform/core/NumberFormat.h"
#include "section/CurveCrossings.h"
#include "section/SectionBuilder.h"
#include "section/SectionShape.h"
#include "section/SectionUnderwaterArea.h"
#include "support/TestServices.h"

namespace CrossingSections {

namespace {

using Problem_ = std::optional<std::string>;

constexpr int64_t kLeastDetail = 0;
constexpr int64_t kMostDetail = 100;
constexpr int64_t kPointCloudKind = 1;
constexpr int64_t kMeshKind = 2;

// A ring asks its section source for two segments more than its facet count
// (RingPointCloud::FillRingPointCloud), the alternative DXF mesh for three times the station
// object's section segments and one (AlternativeDXF::StationRings); neither rule has a function
// of its own.
int64_t ringSegments(int64_t detail, int64_t kind) {
    return ExportStations::BulkheadGapFacetNum(detail, kind).facets + 2;
}
int64_t alternativeDxfSegments(int64_t detail) {
    DXF stations;
    stations.AccuracyImplemented(detail);
    return 3 * stations.bulkSectionSegment + 1;
}

// The fewest and the most of one export over the slider's range.
template <class Count>
void addExtremes(std::set<int64_t>& counts, Count count) {
    int64_t fewest = count(kLeastDetail);
    int64_t most = fewest;
    for (int64_t detail = kLeastDetail + 1; detail <= kMostDetail; ++detail) {
        fewest = std::min(fewest, count(detail));
        most = std::max(most, count(detail));
    }
    counts.insert({fewest, most});
}

bool crossesAt(int64_t station) {
    return std::any_of(
        std::begin(CurveCrossings::kKinds), std::end(CurveCrossings::kKinds),
        [&](CurveCrossings::Kind kind) { return CurveCrossings::At(kind, station).has_value(); });
}

std::string at(int64_t station) {
    return "station " + std::to_string(station) + " mm";
}

// How the curves cross at the station: "deck below the seam 2.65 mm, …".
std::string crossings(int64_t station) {
    std::string text;
    for (CurveCrossings::Kind kind : CurveCrossings::kKinds) {
        if (const std::optional<double> amount = CurveCrossings::At(kind, station)) {
            text += (text.empty() ? "" : ", ") + std::string(CurveCrossings::Name(kind)) + " " +
                    formatNumber(*amount, "0.##") + " mm";
        }
    }
    return text;
}

Problem_ cachedSection(SectionBuilder& builder, int64_t station) {
    builder.FillPolylineAtIndex(station);
    const std::vector<Point>& nodes = builder.apyRight[static_cast<std::size_t>(station)].nodes();
    if (nodes.empty()) {
        return std::string("the section is empty");
    }
    if (Problem_ shape = SectionShape::Problem(nodes)) {
        return "the section: " + *shape;
    }
    if (auto mismatch = SectionUnderwaterArea::Compare(nodes, station)) {
        return "the section holds " + formatNumber(mismatch->drawn, "0.#") +
               " mm2 below the waterline where the solved section holds " +
               formatNumber(mismatch->solved, "0.#") + " mm2";
    }
    return std::nullopt;
}

Problem_ spacedSection(int64_t station, int64_t segments) {
    const std::string section = "the spaced section of " + std::to_string(segments) + " segments";
    const auto spaced = SectionBuilder::CreateRtPolyApproxEqual(station, segments);
    const auto expected = static_cast<std::size_t>(segments + 2);
    if (!spaced || spaced->nodes().size() != expected) {
        return section + " has " + std::to_string(spaced ? spaced->nodes().size() : 0) +
               " nodes, not " + std::to_string(expected);
    }
    if (Problem_ shape = SectionShape::Problem(spaced->nodes())) {
        return section + ": " + *shape;
    }
    return std::nullopt;
}

Problem_ sectionsProblem(SectionBuilder& builder, int64_t station) {
    if (Problem_ problem = cachedSection(builder, station)) {
        return problem;
    }
    for (int64_t segments : SegmentCounts()) {
        if (Problem_ problem = spacedSection(station, segments)) {
            return problem;
        }
    }
    return std::nullopt;
}

Problem_ stationProblem(TestServices& services, SectionBuilder& builder, int64_t station) {
    Problem_ problem = sectionsProblem(builder, station);
    if (!problem) {
        problem = OutputSoundness::Shown(services, "building the sections");
    }
    if (problem) {
        return "at " + at(station) + " (" + crossings(station) + ") " + *problem;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<int64_t>& SegmentCounts() {
    static const std::vector<int64_t> counts = [] {
        std::set<int64_t> all;
        for (int64_t kind : {kPointCloudKind, kMeshKind}) {
            addExtremes(all, [kind](int64_t detail) { return ringSegments(detail, kind); });
        }
        addExtremes(all, &ColouredRingCloud::SegmentCount);
        addExtremes(all, [](int64_t detail) {
            return ScatteredPointCloud::SliderDetailEffectsPtCloud(detail).rawSegments;
        });
        addExtremes(all, &alternativeDxfSegments);
        all.insert(MoirePointCloud::kSegments);
        return std::vector<int64_t>(all.begin(), all.end());
    }();
    return counts;
}

std::vector<int64_t> Stations() {
    std::vector<int64_t> stations;
    const int64_t length = App::Kavra.riValue("Length");
    for (int64_t p = 1; p < length; ++p) {
        if (crossesAt(p)) {
            stations.push_back(p);
        }
    }
    return stations;
}

std::optional<std::string> Problem(TestServices& services) {
    services.messages.clear();
    services.errorReports.clear();
    const std::vector<int64_t> stations = Stations();
    if (stations.empty()) {
        return std::nullopt;
    }
    SectionBuilder builder;
    builder.CreateSlots(App::Kavra.riValue("Length"));
    for (int64_t station : stations) {
        if (Problem_ problem = stationProblem(services, builder, station)) {
            return problem;
        }
    }
    return std::nullopt;
}

}  // namespace CrossingSections
