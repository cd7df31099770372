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

// Writes the mesh as a new ASCII PLY file (at the file's path, or at the first free name beside
// it: MeshWriterSupport::SaveNewFile), with area-weighted vertex normals when asked, the
// decimals clamped to 0 to 16. Nothing is written for an empty vertex or face array; a face index
// outside the vertices shows "Face <f> has idx<k> out of range.", a file that cannot be written
// "Could not create file: <path>", and a missing file is reported as an unexpected failure. When
// the file is written and the shift memo is 2, the memo is set to 0 and a tab-separated copy
// (header, columns of numbers) goes to the day's copy folder on the Desktop, named by a fresh
// stamp, "ply_" and the design part of the written file's name. The path of the PLY file
// written; nothing when it was not.
std::optional<std::string> WritePLY_TriangleMesh(const std::vector<Point3D>& vertices,
                                                 const std::vector<Face3>& faces,
                                                 const std::optional<std::string>& file,
                                                 bool withNormals, int64_t decimals,
                                                 int64_t& shiftMemo);

}  // namespace MeshCAD
