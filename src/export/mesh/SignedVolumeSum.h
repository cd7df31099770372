#pragma once

#include <cstddef>
#include <vector>

#include "export/types3d/Face3.h"
#include "platform/core/Checked.h"
#include "platform/core/Point.h"

namespace MeshCAD {

// a . (b x c) / 6 summed over the triangles faceAt(0) … faceAt(count - 1), each given as a Face3
// of indices into the vertices, every term divided before it is added: the volume the triangles
// enclose, taken about the origin, positive when they face outward. The one sum behind every
// signed volume of the mesh roads (the whole mesh, a component's faces, the alternative DXF's
// half closed at its ends); faceAt lets each pick its triangles without copying them. An index
// outside the vertices raises OutOfBoundsException.
template <class FaceAt>
double SignedVolumeSum(const std::vector<Point3D>& vertices, std::size_t count, FaceAt&& faceAt) {
    double sum = 0.0;
    for (std::size_t t = 0; t < count; ++t) {
        const Face3 f = faceAt(t);
        const Point3D& a = checked::at(vertices, f.idx0);
        const Point3D& b = checked::at(vertices, f.idx1);
        const Point3D& c = checked::at(vertices, f.idx2);
        sum += (a.X * (b.Y * c.Z - b.Z * c.Y) - a.Y * (b.X * c.Z - b.Z * c.X) +
                a.Z * (b.X * c.Y - b.Y * c.X)) /
               6.0;
    }
    return sum;
}

}  // namespace MeshCAD
