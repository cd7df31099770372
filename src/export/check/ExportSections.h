#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The near-equally spaced sections the 3-D exports take from the open design: at every value of
// the detail slider, the stations each road cuts and the segments of the right half it asks for
// there. The ring-based roads (the ring and the coloured point clouds, the closed meshes, the
// alternative DXF) cut their own stations; the scattered and the moiré point clouds take every
// station. The view, the prints and the grid files take the cached sections instead.
namespace ExportSections {

struct Section {
    int64_t station = 0;
    int64_t segments = 0;
    friend auto operator<=>(const Section&, const Section&) = default;
};

// Every section any road takes at any detail, at the stations the filter keeps, sorted by station
// and segments and each once. The stations come from the roads themselves, so a design value they
// need and the design lacks raises, as the roads do.
std::vector<Section> Taken(const std::function<bool(int64_t station)>& keep);

}  // namespace ExportSections
