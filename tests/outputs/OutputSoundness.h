#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Point.h"

class TestServices;

// What the outputs of the open design hand a builder, each built as the main window builds it
// and checked apart from the code that made it: the underwater table, sections along the hull,
// the closed mesh at the coarsest, the middle and the finest detail and at one the seed picks,
// the ring point cloud, a coarse scattered point cloud and the three grid text files over a span
// of stations. The design
// must be open as start-up leaves it (the record, the hull curves and the solved underwater
// sections).
namespace OutputSoundness {

// The first message or error report the services recorded, as "<where> showed the message: …"
// or "<where> reported: …"; nothing when there is none.
std::optional<std::string> Shown(TestServices& services, const std::string& where);

// What is wrong with a station's cached section (the view's, the prints', the grid files'), apart
// from the code that made it: no nodes, a shape that does not hold together (SectionShape), a keel
// at or above the seam, an area below the waterline that strays from the solved one by more than
// the design check allows (SectionUnderwaterArea::CompareAt). At the ends of the hull the section
// is the tip of the stem or the stern, and only its area is judged. Nothing when it is sound.
std::optional<std::string> CachedSectionProblem(const std::vector<Point>& nodes, int64_t station);

// What is wrong with the station's near-equally spaced section of the given segments (the 3-D
// files'): a node count other than the segments and two (one at a hull end), or a shape that does
// not hold together. Nothing when it is sound.
std::optional<std::string> SpacedSectionProblem(int64_t station, int64_t segments);

// Opens the design as start-up does, in hull modules emptied of any design before: the record with
// the control points a loaded design receives, the hull curves, and the underwater section of
// every station.
void OpenAsStartUp(const nlohmann::ordered_json& design);

// Nothing when every output is sound; otherwise the first fault, naming the output: a message or
// an error report on the way, a value that is not a number, a section that folds, turns over or
// strays from its underwater area, a ring of the wrong size, a mesh that is not closed and
// outward or crosses itself (a mesh the exports refuse with the message they show), a grid file
// with a hole or a field that is not a number. The seed picks the sampled stations, the ring
// cloud's detail, one more detail of the closed mesh and the grid files' span and step, so that a
// fuzzer covers them all over its runs.
std::optional<std::string> Problem(TestServices& services, uint64_t seed);

}  // namespace OutputSoundness
