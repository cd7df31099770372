/*
 * Formats one mesh triangle as nine tab-separated two-decimal coordinates, its corners looked up
 * by index in the vertex list, optionally after a header line.
 */
#include "export/types3d/Face3.h"

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "text/RtrnString.h"

std::string Face3::rsInfoFace3(const std::vector<Point3D>& points, bool header) const {
    return guarded(where::classMethod("Face3", "rsInfoFace3"), [&] {
        // The corners are looked up before any text is built, so a bad index yields no partial
        // row.
        const Point3D corners[] = {checked::at(points, idx0), checked::at(points, idx1),
                                   checked::at(points, idx2)};
        std::string text = header ? "X0\tY0\tZ0\tX1\tY1\tZ1\tX2\tY2\tZ2\n" : "";
        const char* separator = "";
        for (const Point3D& p : corners) {
            for (double value : {p.X, p.Y, p.Z}) {
                text += separator;
                text += RtrnString::rsDouFormat(value, 2);
                separator = "\t";
            }
        }
        return text;
    });
}
