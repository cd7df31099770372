#pragma once

#include <cstdint>

#include "export/types3d/Point3D_Aray.h"
#include "polyline/PolylineG.h"

namespace StationRing3D {

// One point (node X, station, node Y) per node of the station's right-half section, in node
// order: a ring of the alternative DXF export. The points are new; the section is not changed.
Point3D_Aray CreateDXF_apt3D(int64_t station, const PolylineG& section);

}  // namespace StationRing3D
