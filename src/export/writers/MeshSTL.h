#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/types3d/Face3.h"
#include "platform/core/Point.h"

namespace MeshCAD {

// The text of an ASCII STL solid: "solid <name>", per face the seven lines "facet normal",
// "outer loop", three "vertex" lines, "endloop" and "endfacet", then "endsolid <name>". Faces in
// array order, corners in the order idx0, idx1, idx2; each facet's normal is the unit vector
// (B - A) x (C - A), or (0, 0, 1) for a face of no area. Numbers with at most `decimals`
// decimals (0 to 16), no locale. gap ' ' gives the STL file; '\t' its tab-separated copy, in
// which every blank the writer puts (the indents included) is a tab and the last line has no
// line end. Every index must lie inside the vertices.
std::string StlMeshText(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                        int decimals, const std::string& solidName, char gap = ' ');

// Writes the mesh as a new ASCII STL file: at the file's path, or at the first free name beside
// it when a file of that name exists (MeshWriterSupport::SaveNewFile); the decimals clamped to 0
// to 16. Refusals set the error text and write nothing: "No vertices or faces to write." for an
// empty array, "Face <f> has idx<k> out of range." for the first index outside the vertices,
// "Could not create file: <path>" when the file cannot be written (no partial file is left). A
// missing file is reported as an unexpected failure. Once the file is written and the shift memo
// is 2 (Shift held on the export button), the memo is set to 0 and a tab-separated copy goes to
// the day's copy folder on the Desktop, named by a fresh stamp, "stl_" and the design part of the
// written file's name; a copy that cannot be written is told by the file helpers. The path of
// the STL file written; nothing when it was not.
std::optional<std::string> WriteSTL_TriangleMesh_ASCII(const std::vector<Point3D>& vertices,
                                                       const std::vector<Face3>& faces,
                                                       const std::optional<std::string>& file,
                                                       int64_t decimals,
                                                       const std::string& solidName,
                                                       std::string& errorText, int64_t& shiftMemo);

}  // namespace MeshCAD
