/*
 * Looks up a triangle's three corners by index, formats them as labelled text lines, and computes
 * a unit normal from two edge vectors.
 */
#include "export/types3d/Triangle3_ix.h"

#include <cmath>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"

std::optional<std::vector<Point3D>> Triangle3_ix::GetPoints(
    const std::vector<Point3D>& points) const {
    // The guard turns a failed lookup into a report and std::nullopt instead of a partial list.
    return guarded(
        where::classMethod("Triangle3_ix", "GetPoints"),
        [&]() -> std::optional<std::vector<Point3D>> {
            return std::vector<Point3D>{checked::at(points, i1), checked::at(points, i2),
                                        checked::at(points, i3)};
        },
        std::nullopt);
}

std::string Triangle3_ix::IndexValue(const std::vector<Point3D>& points) const {
    return guarded(where::classMethod("Triangle3_ix", "IndexValue"), [&] {
        // A bad index is reported by GetPoints, and once more here for the missing list.
        const std::vector<Point3D> corners = checked::deref(GetPoints(points));
        const int64_t indices[] = {i1, i2, i3};
        std::string text;
        for (std::size_t k = 0; k < 3; ++k) {
            text += "idx: " + plainText(indices[k]) + "\tX: " + plainText(corners[k].X) +
                    "\tY: " + plainText(corners[k].Y) + "\tZ: " + plainText(corners[k].Z) + "\n";
        }
        return text;
    });
}

Point3D Triangle3_ix::ComputeNormal(const Point3D& a, const Point3D& b, const Point3D& c) {
    // The edges from a to b and from a to c are crossed: a (0,0,0), b (1,0,0), c (0,1,0) give
    // (0,0,1), already of unit length.
    const Point3D n = b.Subtract(a).Cross(c.Subtract(a));
    const double length = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
    // Only an exactly zero length is caught; repeated or collinear corners give it, and dividing
    // by it would yield NaN.
    if (length == 0.0) {
        return {};
    }
    return {n.X / length, n.Y / length, n.Z / length};
}
