/*
 * Turns the hull model's per-station tables, held in hundredths of a millimetre, into millimetre
 * values. It also hands out a station's right-half section from the cache, filling it when asked.
 */
#include "export/grid/GridSource.h"

#include "hull/curves/HyTables.h"
#include "platform/core/Checked.h"
#include "section/SectionBuilder.h"

namespace {

// Divides by 100, so 12345 becomes 123.45 mm; checked::at guards the index.
double millimetres(const std::vector<int64_t>& table, int64_t station) {
    return static_cast<double>(checked::at(table, station)) / 100.0;
}

}  // namespace

GridHullTables::GridHullTables(const std::vector<int64_t>& htDP, const std::vector<int64_t>& htHP,
                               const std::vector<int64_t>& smS, const std::vector<int64_t>& smB,
                               const std::vector<int64_t>& waL)
    : htDP_(&htDP), htHP_(&htHP), smS_(&smS), smB_(&smB), waL_(&waL) {}

GridHullTables GridHullTables::FromHy() {
    return GridHullTables(Hy::htDP, Hy::htHP, Hy::smS, Hy::smB, Hy::waL);
}

// Reads all five tables at the same index, so a station outside any one of them throws.
StationHull GridHullTables::At(int64_t station) const {
    StationHull v;
    v.deckHeight = millimetres(*htDP_, station);
    v.keelHeight = millimetres(*htHP_, station);
    v.seamHeight = millimetres(*smS_, station);
    v.seamHalfBreadth = millimetres(*smB_, station);
    v.waterlineHalfBreadth = millimetres(*waL_, station);
    return v;
}

const PolylineG& GridSource::Section(int64_t station) const {
    // Checked before the fill, so that a station outside the cache fails once, here.
    checked::at(sections.apyRight, station);
    sections.FillPolylineAtIndex(station);
    // Read again after the fill, so the reference is to the section as it stands once filled.
    return checked::at(sections.apyRight, station);
}
