/*
 * Builds DXF faces over shared corner points, chooses the corner written fourth, and formats the
 * four corners as one debug line.
 */
#include "export/types3d/Face3D.h"

#include <utility>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

Face3D::Face3D(Corner v1, Corner v2, Corner v3, Corner v4, int64_t color, std::string layer)
    : V1(std::move(v1)),
      V2(std::move(v2)),
      V3(std::move(v3)),
      V4(v4 ? std::move(v4) : V3),
      layerName(std::move(layer)),
      autoCAD_Color(color) {}

const Point3D& Face3D::WrittenFourthCorner() const {
    const Point3D& fourth = checked::deref(V4);
    const bool atOrigin = fourth.X == 0.0 && fourth.Y == 0.0 && fourth.Z == 0.0;
    return atOrigin ? checked::deref(V3) : fourth;
}

std::string Face3D::DiskFace() const {
    return guarded(where::classMethod("Face3D", "DiskFace"), [&] {
        std::string text = "V1-V4\t";
        for (const Corner* corner : {&V1, &V2, &V3, &V4}) {
            text += checked::deref(*corner).DebugString(true, 4);
            text += '\t';
        }
        return text;
    });
}
