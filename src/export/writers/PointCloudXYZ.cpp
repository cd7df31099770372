/*
 * Builds the XYZ text, a "X Y Z" head line and shortest round-trip rows, and a copy with no head
 * line and at most two decimals. XYZ_FileCreate writes both through PointCloudFiles::WriteWithCopy
 * inside guarded. It has no empty check, so an empty array gives a file with the head line alone.
 */
#include "export/writers/PointCloudXYZ.h"

#include "export/writers/PointCloudFiles.h"
#include "platform/core/ErrorHandling.h"

namespace {

constexpr int kCopyDecimals = 2;

// The text is taken by value, so each caller moves in its reserved buffer, head line included or
// not, and gets it back with the rows.
std::string rows(const std::vector<Point3D>& points, std::string text, char gap, int decimals) {
    for (const Point3D& p : points) {
        PointCloudFiles::AppendCoordinates(text, p, gap, decimals);
        text += '\n';
    }
    return text;
}

}  // namespace

namespace PointCloudXYZ {

std::string XyzText(const std::vector<Point3D>& points) {
    std::string text = PointCloudFiles::ReservedText(points.size());
    text += "X Y Z\n";
    return rows(points, std::move(text), ' ', PointCloudFiles::kShortest);
}

std::string XyzCopyText(const std::vector<Point3D>& points) {
    // The copy's values can differ from the main file's, since they are cut to at most two
    // decimals.
    return rows(points, PointCloudFiles::ReservedText(points.size()), '\t', kCopyDecimals);
}

std::optional<std::string> XYZ_FileCreate(const std::vector<Point3D>& points, int64_t& shiftMemo) {
    return guarded(where::windowMethod("winMain", "XYZ_FileCreate"), [&] {
        return PointCloudFiles::WriteWithCopy(
            XyzText(points), ".xyz", "_xyz", [&] { return XyzCopyText(points); }, shiftMemo);
    });
}

}  // namespace PointCloudXYZ
