#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/types3d/Face3.h"

// What the mesh writers share: the index check made before any file is opened, writing a whole
// file, and the dated Desktop folder of the tab-separated copies.
namespace MeshWriterSupport {

// The first face holding an index below 0 or not below the vertex count, and which corner
// (0, 1 or 2) it is, faces and corners taken in order.
struct BadIndex {
    std::size_t face;
    int corner;
};
std::optional<BadIndex> FirstIndexOutOfRange(const std::vector<Face3>& faces,
                                             std::size_t vertexCount);
// "Face <f> has idx<corner> out of range."
std::string OutOfRangeMessage(const BadIndex& bad);

// Writes the text as the whole file (its folder created when missing); a failed write leaves
// no file under the name. True when written.
bool SaveText(const std::string& path, const std::string& text);

// The name a mesh file's tab-separated copy is given to the file helpers: the prefix ("ply_",
// "stl_"), then the file's name without its 13-character stamp and its 4-character extension
// (what there is of it, for a shorter name).
std::string CopyBaseName(const std::string& file, const std::string& prefix);

// The Desktop folder of the day's mesh copies, YYMMDD + "VelmoraMeshCAD_tsv", created when
// missing; nothing (after a message) when the Desktop cannot hold it.
std::optional<std::string> CopyFolder();

}  // namespace MeshWriterSupport
