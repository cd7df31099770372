#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "export/types3d/Face3.h"
#include "platform/core/Point.h"

// Where the faces of a mesh meet other than along the edges and corners they share, decided with
// exact orientation signs (ExactSign), apart from the exports' own code: a closed mesh for 3-D
// printing or CAD must not pass through itself, nor fold one face back over its neighbour. Meant
// for tests and the design fuzzer.
namespace MeshSelfCrossings {

struct FacePair {
    std::size_t first = 0;
    std::size_t second = 0;

    friend bool operator==(const FacePair&, const FacePair&) = default;
};

// Whether two faces meet beyond what they share: faces with no corner in common must be apart;
// faces with one corner in common meet only there; faces with an edge in common meet only along
// it (not folded flat onto each other). Every index must lie inside the vertices, and neither
// face may lie on a line.
bool Cross(const std::vector<Point3D>& vertices, const Face3& f, const Face3& g);

// Every pair of faces that cross (first < second), in the order of their first face: the pairs
// whose boxes overlap are found by a sweep along Y, then judged by Cross.
std::vector<FacePair> Pairs(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces);

// Nothing when no two faces cross and no face lies on a line; otherwise the first fault and the
// number of crossing pairs, in a few words.
std::optional<std::string> Problem(const std::vector<Point3D>& vertices,
                                   const std::vector<Face3>& faces);

}  // namespace MeshSelfCrossings
