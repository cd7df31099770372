/*
 * Writes a point list as an indexed, tab-separated table to a Desktop text file, and appends the
 * points of another list.
 */
#include "export/types3d/Point3D_Aray.h"

#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "util/FileTools.h"

bool Point3D_Aray::Disk_aryPt3D() const {
    return guarded(where::classMethod("Point3D_Aray", "Disk_aryPt3D"), [&] {
        std::string text = "Index\tX\tY\tZ\n";
        for (std::size_t i = 0; i < aryPt3D.size(); ++i) {
            const Point3D& p = aryPt3D[i];
            text += plainText(static_cast<int64_t>(i)) + "\t" + plainText(p.X) + "\t" +
                    plainText(p.Y) + "\t" + plainText(p.Z) + "\n";
        }
        return FileTools::StringToFile(text, "ClassPoint3D_Aray", "Desktop", 16, ".txt");
    });
}

void Point3D_Aray::AppendAnother(const Point3D_Aray& other) {
    const std::size_t count = other.aryPt3D.size();
    // The count is read before any push, and this reserve keeps the pushes from reallocating, so a
    // holder appended to itself copies each original point once.
    aryPt3D.reserve(aryPt3D.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        aryPt3D.push_back(other.aryPt3D[i]);
    }
}
