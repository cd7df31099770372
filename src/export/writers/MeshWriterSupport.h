#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/types3d/Face3.h"

// What the mesh writers share: the index check made before any file is opened, writing a new
// file, and the names and the dated Desktop folder of the tab-separated copies (the point-cloud
// writers name their copies by the same rule).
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

// Writes the text as a new file, its folder made when missing: at the path or, where anything
// stands under that name already (an export of the same second, or a file another program made a
// moment ago), at the first free numbered name beside it (FileTools::WriteNewNumberedFile, which
// never replaces a file). The path written; nothing, with the error text "Could not create file: "
// and the path last tried, when it cannot be written (no file is left).
std::optional<std::string> SaveNewFile(const std::string& path, const std::string& text,
                                       std::string& errorText);
// The one plain message of a mesh file or copy that could not be written: "Could not create
// file: " and its path (or its name alone, where it had no folder to go to).
std::string CouldNotCreateMessage(const std::string& file);

// SaveNewFile, a failure told in its one plain message.
std::optional<std::string> SaveNewFileOrTell(const std::string& path, const std::string& text);

// The name a tab-separated copy is given to the file helpers, after the file written (with its
// "_2" where it has one): the prefix ("ply_", "stl_", "_xyz"), then the file's name without its
// 13-character stamp and its 4-character extension (what there is of it, for a shorter name).
// The mesh and the point-cloud writers share it.
std::string CopyBaseName(const std::string& file, const std::string& prefix);

// The day's folder of the mesh copies on the Desktop, YYMMDD + "VelmoraMeshCAD_tsv". The file
// helpers take it as "Desktop/" + this name: they make it when a copy is written into it and
// tell a folder they cannot make, or a missing Desktop, like the copy.
std::string CopyFolderName();
// Its path; nothing when there is no Desktop folder.
std::optional<std::string> CopyFolderPath();

}  // namespace MeshWriterSupport
