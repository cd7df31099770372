#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/types3d/Face3.h"
#include "platform/core/Point.h"

namespace MeshCAD {

// The text of an ASCII PLY 1.0 mesh: the header (vertex properties x, y, z and, with normals,
// nx, ny, nz; faces as "list uchar int vertex_indices"), one line per vertex and one "3 a b c"
// line per face; numbers with at most `decimals` decimals (0 to 16), no locale. normals holds
// one unit normal per vertex, or nothing for a mesh without normals.
std::string PlyMeshText(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                        const std::vector<Point3D>* normals, int decimals);

// Writes the mesh as an ASCII PLY file, with area-weighted vertex normals when asked, the
// decimals clamped to 0 to 16. False, with no file, for an empty vertex or face array, a
// missing file, or a failed write (the last two reported); a face index outside the vertices
// shows "Face <f> has idx<k> out of range." and writes nothing. When the file is written and the
// shift memo is 2, the memo is set to 0 and a tab-separated copy (header, columns of numbers) goes
// to the day's copy folder on the Desktop, named by a fresh stamp, "ply_" and the design part of
// the file's name. True when the PLY file was written.
bool WritePLY_TriangleMesh(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                           const std::optional<std::string>& file, bool withNormals,
                           int64_t decimals, int64_t& shiftMemo);

}  // namespace MeshCAD
