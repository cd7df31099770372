#pragma once

#include <vector>

#include "platform/core/Point.h"

// One list of 3-D points: a station ring on the alternative DXF road. Points are values: a
// holder that takes over another's points (AppendAnother) holds copies of them.
struct Point3D_Aray {
    std::vector<Point3D> aryPt3D;

    // Writes "Index\tX\tY\tZ" and one line per point (plain number text) to a Desktop file
    // named by the style-16 stamp and "ClassPoint3D_Aray.txt"; true when it was written.
    bool Disk_aryPt3D() const;
    // Appends the other holder's points, in order (the count is taken once, so a holder can
    // take over its own points).
    void AppendAnother(const Point3D_Aray& other);
};
