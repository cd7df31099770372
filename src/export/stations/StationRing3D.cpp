/*
 * Turns one station's right-half section into a ring of 3-D points, one per node in node order,
 * with the station as the length coordinate.
 */
#include "export/stations/StationRing3D.h"

#include "export/stations/DXFm.h"

namespace StationRing3D {

Point3D_Aray CreateDXF_apt3D(int64_t station, const PolylineG& section) {
    Point3D_Aray ring;
    const std::vector<Point>& nodes = section.nodes();
    ring.aryPt3D.reserve(nodes.size());
    for (const Point& node : nodes) {
        ring.aryPt3D.push_back(DXFm::PtAtPositionToPt3D(static_cast<double>(station), node));
    }
    return ring;
}

}  // namespace StationRing3D
