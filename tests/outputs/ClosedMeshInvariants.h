#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/types3d/Face3.h"
#include "platform/core/Point.h"

// What a closed mesh must be, checked by other means than the exports' own check
// (MeshCAD::ClosedMeshProblem), so that a fault in that check shows against this one: edges
// counted per direction in an ordered map, pieces found by a breadth-first walk, the vertices in
// use counted apart from the vertex array, and the volume by another formula. Slower than the
// exports' check and meant for tests and the design fuzzer only.
namespace ClosedMeshInvariants {

// Nothing when the mesh is closed, one piece of a sphere's topology and faces outward: every
// corner inside the vertices, every edge between two vertices run exactly once each way (so no
// face names a vertex twice), all faces reached across shared edges from the first, used vertices
// - edges + faces = 2, every vertex used, and a positive enclosed volume. Otherwise the first of
// these that fails, in a few words.
std::optional<std::string> Problem(const std::vector<Point3D>& vertices,
                                   const std::vector<Face3>& faces);

// The volume the faces enclose, by the divergence theorem with the field p - r (r the first
// face's first corner): a third of the flux through each face, its centroid's offset from r
// dotted with its area vector. Positive when the faces face outward; 0 for no faces. Every index
// must lie inside the vertices.
double EnclosedVolume(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces);

}  // namespace ClosedMeshInvariants
