#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TestServices;

// The sections of the open design at every station where its hull curves cross (CurveCrossings),
// each as every output takes it: the cached section of the view, the prints and the grid files,
// and the near-equally spaced sections every 3-D export takes at that station over the detail
// slider's range (ExportSections). The check of every output samples stations along the hull,
// and a fold where the deck dips below the seam can be a few millimetres wide; here each crossing
// station is built, and only those, so that the fuzzer can afford it on every input. The design
// must be open as start-up leaves it.
namespace CrossingSections {

// The stations strictly between the ends where two hull curves cross, ascending.
std::vector<int64_t> Stations();

// Nothing when every section at every crossing station is sound; otherwise the first fault,
// naming the station, how its curves cross there and the section: a message or an error report
// on the way, an empty section, a section that folds, turns over, shows its keel above its seam
// or strays from its underwater area by more than a builder can see, a spaced section with a
// node count other than its segments and two.
std::optional<std::string> Problem(TestServices& services);

}  // namespace CrossingSections
