#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/pointcloud/RingPointCloud.h"
#include "export/types3d/Point3D_Aray.h"
#include "export/types3d/Triangle3_ix.h"
#include "platform/core/Point.h"

class DXF;

// The "DXF Mesh" button's road with Option: the station object's stations, one ring of 3-D
// points per station from its right-half section, mirrored to the left half, each half covered
// by strips of triangles between neighbouring rings and turned outward as a whole. The ends stay
// open and the halves share no points: an open mesh.
namespace AlternativeDXF {

struct OpenMesh {
    // The bow apex, the ring points ring after ring, their mirror images in the same order, the
    // stern apex.
    std::vector<Point3D> points;
    // The right half's triangles, then the left half's; no triangle uses an apex.
    std::vector<Triangle3_ix> triangles;
};

// Turns the detail slider's value into the station spacing and the section resolution of the
// station object and fills its stations (bulkLoc).
void PlaceStations(DXF& stations, int64_t detail);

// The segments of every station's right-half section: 3 x bulkSectionSegment + 1.
int64_t SectionSegments(const DXF& stations);

// Appends one ring per station of bulkLoc, in its order: the points (x, station, y) of the
// station's right-half section of 3 x bulkSectionSegment + 1 segments, every coordinate rounded
// to 2 decimals. A section the source cannot give raises NilObjectException, the rings made
// before it kept.
void StationRings(const DXF& stations, const RingPointCloud::SectionSource& sections,
                  std::vector<Point3D_Aray>& rings);

// The open mesh of the rings, whose common size is read from the rings themselves. Nothing when
// there are no rings (nothing to say: the stations' failure has been reported), when two rings
// differ in size (a message names the first that differs from the first ring), or when a ring
// size outside 3 to 100 leaves a half without triangles (the triangle builder has said why).
std::optional<OpenMesh> BuildOpenMesh(const std::vector<Point3D_Aray>& rings,
                                      const Point3D& bowApex, const Point3D& sternApex);

// The whole road: the station object set from the detail slider's value (0 to 100) and its
// stations made, the rings (kept in rings, replacing what it held), the open mesh, and a new DXF
// file on the Desktop named by the style-4 stamp, the design's "Name" (cleaned as every file name
// is) and "_Orig.dxf" ("_2", "_3", … before ".dxf" where an export of the same second stands).
// The path of the file once it is completely written; nothing when the road stopped (every stop
// has been told once; a file that cannot be written by "Could not create file: <path>", by its
// name alone when there is no Desktop folder).
std::optional<std::string> DFX_PressedOrig(DXF& stations, int64_t detail,
                                           const RingPointCloud::SectionSource& sections,
                                           std::vector<Point3D_Aray>& rings);

}  // namespace AlternativeDXF
