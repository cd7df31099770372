#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class TestServices;

// What the outputs of the open design hand a builder, each built as the main window builds it
// and checked apart from the code that made it: the underwater table, sections along the hull,
// the closed mesh at the coarsest, the middle and the finest detail, the ring point cloud, a
// coarse scattered point cloud and the three grid text files over a span of stations. The design
// must be open as start-up leaves it (the record, the hull curves and the solved underwater
// sections).
namespace OutputSoundness {

// The first message or error report the services recorded, as "<where> showed the message: …"
// or "<where> reported: …"; nothing when there is none.
std::optional<std::string> Shown(TestServices& services, const std::string& where);

// Opens the design as start-up does, in hull modules emptied of any design before: the record with
// the control points a loaded design receives, the hull curves, and the underwater section of
// every station.
void OpenAsStartUp(const nlohmann::ordered_json& design);

// Nothing when every output is sound; otherwise the first fault, naming the output: a message or
// an error report on the way, a value that is not a number, a section that folds, turns over or
// strays from its underwater area, a ring of the wrong size, a mesh that is not closed and
// outward, a grid file with a hole or a field that is not a number. The seed picks the sampled
// stations, the ring cloud's detail and the grid files' span and step, so that a fuzzer covers
// them all over its runs.
std::optional<std::string> Problem(TestServices& services, uint64_t seed);

}  // namespace OutputSoundness
