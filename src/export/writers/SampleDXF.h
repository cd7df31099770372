#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/types3d/Triangle3_ix.h"
#include "platform/core/Point.h"

// A small closed sample body made the way the alternative DXF road makes the hull: seventeen
// points (a bow apex, three rings of five points on the right half from the top centre-line
// point down to the bottom one, a stern apex), mirrored to the left half, apex fans and strips
// between the rings, every triangle turned away from the middle, written as 3DFACE entities.
namespace SampleDXF {

// The seventeen points in millimetres (X half-breadth, Y along the body, Z height).
std::vector<Point3D> SamplePoints();

// The 48 triangles over the mirrored points (SamplePoints without a copy of the bow apex: 33
// points, the mirrored stern apex last), before any is turned: the right half's bow fan, strips
// and stern fan, then the left half's, both stern fans ending at the mirrored stern apex (32).
std::vector<Triangle3_ix> SampleTriangles();

// Dumps the mirrored points to the Desktop folder "PelkExport" (the style-3 stamp twice before
// "_FullPointsEntire.txt"), turns the triangles outward and writes the DXF file named by the
// style-3 stamp and the design's "Name" (cleaned as every file name is) in the Desktop folder
// "<style-3 stamp>VelmoraDXF_Folder", beside any file of that name
// (MeshWriterSupport::SaveNewFile). The path of the DXF file once it is completely written; nothing
// when it could not be (told by "Could not create file: <path>").
std::optional<std::string> CreateSampleDXF();

}  // namespace SampleDXF
