#include "export/stations/ExportStations.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "design/OpenDesign.h"
#include "geometry/Numbers.h"
#include "platform/core/ErrorHandling.h"

namespace {

struct DetailRow {
    int64_t leastDetail;  // the lowest slider value of the row
    ExportStations::GapFacets pointClouds;
    ExportStations::GapFacets meshes;
};

// Tested from the top; exactly 100 has a row of its own, 90 to 99 share the next.
constexpr std::array<DetailRow, 11> kDetailTable = {
    {{100, {1, 84}, {4, 60}},
     {90, {2, 72}, {6, 48}},
     {80, {3, 66}, {8, 42}},
     {70, {4, 60}, {10, 36}},
     {60, {5, 54}, {15, 30}},
     {50, {6, 48}, {20, 24}},
     {40, {7, 42}, {25, 18}},
     {30, {8, 36}, {30, 12}},
     {20, {9, 30}, {35, 12}},
     {10, {10, 24}, {40, 6}},
     {std::numeric_limits<int64_t>::min(), {12, 12}, {50, 4}}}};

constexpr int64_t kEndOffset = 10;    // the special stations 10 and "Length" - 10
constexpr int64_t kNearestApart = 4;  // a special station this close to a listed one is left out

// Appends the station, held within 1 to "Length" - 1 (the section at either end of the hull is
// a single point, no ring), unless a listed station lies within 4 mm of it. With nothing listed
// yet (a hull shorter than one step) it is appended.
void addSpecial(std::vector<int64_t>& stations, int64_t special, int64_t length) {
    const int64_t station = std::clamp<int64_t>(special, 1, length - 1);
    if (!stations.empty()) {
        const int64_t nearest =
            stations[static_cast<std::size_t>(MathArrayNum::IndexClosestValue(stations, station))];
        if (std::llabs(nearest - station) <= kNearestApart) {
            return;
        }
    }
    stations.push_back(station);
}

}  // namespace

namespace ExportStations {

GapFacets BulkheadGapFacetNum(int64_t detail, RingKind kind) {
    // Exactly 100 takes the first row; every other value the first row it reaches.
    const auto row =
        detail == 100 ? kDetailTable.begin()
                      : std::find_if(kDetailTable.begin() + 1, kDetailTable.end(),
                                     [&](const DetailRow& r) { return detail >= r.leastDetail; });
    return kind == RingKind::Meshes ? row->meshes : row->pointClouds;
}

std::vector<int64_t> BulkheadCreateLocationsXYZ(int64_t detail, RingKind kind,
                                                int64_t& facetNumRequested) {
    return guarded(where::windowMethod("winMain", "BulkheadCreateLocationsXYZ"),
                   [&] { return StationsOfKind(detail, kind, facetNumRequested); });
}

std::vector<int64_t> StationsOfKind(int64_t detail, RingKind kind, int64_t& facetNumRequested) {
    const GapFacets row = BulkheadGapFacetNum(detail, kind);
    facetNumRequested = row.facets;
    const int64_t step = row.gap * 10;
    const int64_t length = App::Kavra.riValue("Length");
    std::vector<int64_t> stations;
    if (length < 2) {
        return stations;  // no station lies strictly inside the hull
    }
    for (int64_t s = step; s <= length - kEndOffset; s += step) {
        stations.push_back(s);
    }
    for (const char* key : {"Enter", "Leave", "LocMaxSeamWth", "LocMaxWtrWth"}) {
        addSpecial(stations, App::Kavra.riValue(key), length);
    }
    addSpecial(stations, kEndOffset, length);
    addSpecial(stations, length - kEndOffset, length);
    std::sort(stations.begin(), stations.end());
    return stations;
}

}  // namespace ExportStations
