#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Point.h"

// One four-cornered face of the DXF document writer: its corners in space (V1 to V4 in order
// around the edge), the DXF layer name and the AutoCAD colour number. A face of three corners
// holds its third corner again as the fourth.
//
// The corners are shared, not copied: a face keeps the very points its maker passed, so moving a
// point moves every face (and the fourth corner of a three-cornered face) that holds it. A
// missing corner is stored as given and raises NilObjectException where it is read.
class Face3D {
  public:
    using Corner = std::shared_ptr<Point3D>;

    // A missing fourth corner (null) becomes the third corner itself. Nothing is checked: any
    // colour number is stored as it is.
    Face3D(Corner v1, Corner v2, Corner v3, Corner v4, int64_t color, std::string layer);

    // The corner the writers put fourth: V4, or V3 when V4 lies exactly at (0, 0, 0) (minus
    // zero counts as zero), which marks a face of three corners.
    const Point3D& WrittenFourthCorner() const;

    // One line, no line end: "V1-V4", a tab, then for each corner X, Y and Z with labels and four
    // decimals (Point3D::DebugString(true, 4)) and a tab. A missing corner is reported and gives
    // the empty text.
    std::string DiskFace() const;

    Corner V1;
    Corner V2;
    Corner V3;
    Corner V4;
    std::string layerName;
    int64_t autoCAD_Color = 0;
};
