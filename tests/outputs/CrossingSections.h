#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TestServices;

// The sections of the open design at every station where its hull curves cross
// (CurveCrossings), each at every resolution a builder's outputs take: the cached section of the
// view, the prints and the grid files, and the near-equally spaced sections of the 3-D exports at
// the fewest and the most segments each export asks for. The check of every output samples
// stations along the hull, and a fold where the deck dips below the seam can be a few millimetres
// wide; here each crossing station is built, and only those, so that the fuzzer can afford it on
// every input. The design must be open as start-up leaves it.
namespace CrossingSections {

// The segment counts of the spaced sections: for the ring point cloud, the closed mesh, the
// coloured and the scattered point clouds, the moiré cloud and the alternative DXF mesh, the
// fewest and the most each asks for over the detail slider's range; ascending, each once.
const std::vector<int64_t>& SegmentCounts();

// The stations strictly between the ends where two hull curves cross, ascending.
std::vector<int64_t> Stations();

// Nothing when every section at every crossing station is sound; otherwise the first fault,
// naming the station, how its curves cross there and the resolution: a message or an error
// report on the way, an empty section, a section that folds, turns over or strays from its
// underwater area, a spaced section with a node count other than its segments and two.
std::optional<std::string> Problem(TestServices& services);

}  // namespace CrossingSections
