#pragma once

#include <optional>
#include <vector>

#include "export/types3d/Face3.h"
#include "platform/core/Point.h"

namespace MeshCAD {

// One unit normal per vertex: the sum of the unnormalised normals (p1 - p0) x (p2 - p0) of the
// faces that use it, so that every face weighs by its area, made unit length; (0, 0, 1) where
// the sum is zero (a vertex no face uses). A face index outside the vertices is reported and
// gives nothing.
std::optional<std::vector<Point3D>> ComputeVertexNormals_AreaWeighted(
    const std::vector<Point3D>& vertices, const std::vector<Face3>& faces);

}  // namespace MeshCAD
