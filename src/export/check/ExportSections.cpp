/*
 * Gathers every section, a station with a segment count, that the exports build, for the stations
 * keep accepts. For each detail from 0 to 100 it takes the ring point clouds' and meshes' stations
 * and the alternative DXF's placed stations, each with its own segment count. It also gathers the
 * segment counts of the moiré cloud and of the scattered cloud at each detail, and applies all of
 * them to every station from 1 to "Length" − 1. The result is sorted and has duplicates removed,
 * so each pair appears once.
 */
#include "export/check/ExportSections.h"

#include <algorithm>
#include <set>

#include "design/OpenDesign.h"
#include "export/pointcloud/ColouredRingCloud.h"
#include "export/pointcloud/MoirePointCloud.h"
#include "export/pointcloud/RingPointCloud.h"
#include "export/pointcloud/ScatteredPointCloud.h"
#include "export/stations/DXF.h"
#include "export/stations/ExportStations.h"
#include "export/writers/AlternativeDXF.h"

namespace ExportSections {

namespace {

constexpr int64_t kLeastDetail = 0;
constexpr int64_t kMostDetail = 100;

using Keep = std::function<bool(int64_t)>;

void add(std::vector<Section>& taken, const std::vector<int64_t>& stations, int64_t segments,
         const Keep& keep) {
    for (int64_t station : stations) {
        if (keep(station)) {
            taken.push_back({station, segments});
        }
    }
}

// The ring-based roads at one detail: their own stations.
void addRingRoads(std::vector<Section>& taken, int64_t detail, DXF& dxfStations, const Keep& keep) {
    // Read after each StationsOfKind call, so the half-section segments follow the facet count for
    // that kind at this detail.
    int64_t facets = 0;
    const std::vector<int64_t> cloudStations =
        ExportStations::StationsOfKind(detail, RingKind::PointClouds, facets);
    add(taken, cloudStations, RingPointCloud::HalfSectionSegments(facets), keep);
    add(taken, cloudStations, ColouredRingCloud::SegmentCount(detail), keep);
    const std::vector<int64_t> meshStations =
        ExportStations::StationsOfKind(detail, RingKind::Meshes, facets);
    add(taken, meshStations, RingPointCloud::HalfSectionSegments(facets), keep);
    // Places this detail's stations into the shared DXF object before bulkLoc and SectionSegments
    // read it; the same object is reused for every detail.
    AlternativeDXF::PlaceStations(dxfStations, detail);
    add(taken, dxfStations.bulkLoc, AlternativeDXF::SectionSegments(dxfStations), keep);
}

}  // namespace

std::vector<Section> Taken(const Keep& keep) {
    std::vector<Section> taken;
    // A set, so a segment count shared by several details is applied to each station only once.
    std::set<int64_t> everyStation = {MoirePointCloud::kSegments};
    DXF dxfStations;
    for (int64_t detail = kLeastDetail; detail <= kMostDetail; ++detail) {
        addRingRoads(taken, detail, dxfStations, keep);
        everyStation.insert(ScatteredPointCloud::SliderDetailEffectsPtCloud(detail).rawSegments);
    }
    const int64_t length = App::Kavra.riValue("Length");
    // Runs from 1 to "Length" − 1, leaving out station 0 and "Length" itself.
    for (int64_t station = 1; station < length; ++station) {
        if (keep(station)) {
            for (int64_t segments : everyStation) {
                taken.push_back({station, segments});
            }
        }
    }
    // Sorting puts equal sections next to each other so that unique can drop the repeats taken by
    // several roads.
    std::sort(taken.begin(), taken.end());
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    return taken;
}

}  // namespace ExportSections
