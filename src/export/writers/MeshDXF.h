#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/types3d/Face3.h"
#include "platform/core/Point.h"

namespace MeshCAD {

// The text of a minimal DXF drawing of triangles: an empty HEADER section and an ENTITIES
// section of one 3DFACE per face on the layer (its third corner repeated as the fourth, the
// corners in the face's order), coordinates with at most the given decimals and no locale:
// 14 + 28 x faces lines. Every index must lie inside the points.
std::string Dxf3DFaceText(const std::vector<Point3D>& points, const std::vector<Face3>& faces,
                          const std::string& layer, int decimals);

// Writes the mesh as a new DXF file (at the file's path, or at the first free name beside it:
// MeshWriterSupport::SaveNewFile), coordinates with the pattern "0.####". A shift memo of 2
// (Shift held on the export button) is set to 0 first, and asks for a copy of the same text,
// named like the written file with "dxf_" after the 13-character stamp and ".tsv" for ".dxf", in
// the day's copy folder on the Desktop. No file (the copy included) when the file is missing or a
// face index lies outside the points (reported as unexpected failures); a file or copy that
// cannot be written is told by "Could not create file: <path>" (the copy's name alone when there
// is no Desktop folder). The path of the DXF file written; nothing when it was not.
std::optional<std::string> WriteDXF_3DFaceFromIndexedMesh(const std::vector<Point3D>& points,
                                                          const std::vector<Face3>& faces,
                                                          const std::optional<std::string>& file,
                                                          const std::string& layer,
                                                          int64_t& shiftMemo);

}  // namespace MeshCAD
