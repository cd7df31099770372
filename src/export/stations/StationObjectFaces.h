#pragma once

#include <string>
#include <vector>

#include "export/types3d/Point3D_Aray.h"
#include "polyline/PolylineG.h"

class DXF;

namespace StationObjectFaces {

// The 3DFACE entity text of the station object's stations: a fan from the first point of the
// first ring to the second ring, four-cornered faces between the sections of neighbouring
// stations (pairs 0-1 to (m-2)-(m-1), m the last station's index), and a fan from the first point
// of the last ring to the ring before it. Writes the bow fan alone, framed as an ENTITIES
// section, as the Desktop file of the style-4 stamp, "BowFan" and ".dxf". The sections must hold
// one section per station, and there must be at least five stations: otherwise a system-log line
// and a message say so, nothing is written and the text is empty.
std::string KayakDXF_3DFace(const DXF& stations, const std::vector<PolylineG>& sections,
                            const std::vector<Point3D_Aray>& rings);

}  // namespace StationObjectFaces
