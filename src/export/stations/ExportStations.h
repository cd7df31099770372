#pragma once

#include <cstdint>
#include <vector>

#include "export/stations/RingKind.h"

// The stations at which the ring-based 3-D exports cut the hull, and how many points each half
// ring is asked for, from the design, the detail slider (0 to 100) and the export's RingKind
// (meshes take fewer rings, further apart; any other value counts as the point clouds).
namespace ExportStations {

struct GapFacets {
    int64_t gap = 0;     // centimetres between regular stations
    int64_t facets = 0;  // points asked for per half ring
};

// The row of the kind's detail table for the slider value.
GapFacets BulkheadGapFacetNum(int64_t detail, RingKind kind);

// The stations, ascending and all different: every step (gap x 10 mm) from the step itself up
// to "Length" - 10, then "Enter", "Leave", "LocMaxSeamWth", "LocMaxWtrWth", 10 and
// "Length" - 10, each added only when it lies more than 4 mm from every station listed before
// it; a special station outside 1 to "Length" - 1 is first moved to the nearer of the two.
// Stores the row's facet count in facetNumRequested. A missing design key is reported and gives
// no stations; so does a "Length" below 2 (no station lies inside the hull).
std::vector<int64_t> BulkheadCreateLocationsXYZ(int64_t detail, RingKind kind,
                                                int64_t& facetNumRequested);
// The same stations for a caller that reports its own failure: a missing design key raises
// KeyNotFoundException.
std::vector<int64_t> StationsOfKind(int64_t detail, RingKind kind, int64_t& facetNumRequested);

}  // namespace ExportStations
