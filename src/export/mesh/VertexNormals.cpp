/*
 * Computes one normal per vertex by adding each face's cross product onto its three corners and
 * then normalising every sum, all inside guarded, whose fallback is std::nullopt.
 */
#include "export/mesh/VertexNormals.h"

#include "export/mesh/MeshVectors.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace MeshCAD {

std::optional<std::vector<Point3D>> ComputeVertexNormals_AreaWeighted(
    const std::vector<Point3D>& vertices, const std::vector<Face3>& faces) {
    return guarded(
        where::moduleMethod("MeshCAD", "ComputeVertexNormals_AreaWeighted"),
        [&]() -> std::optional<std::vector<Point3D>> {
            std::vector<Point3D> sums(vertices.size());
            for (const Face3& f : faces) {
                const Point3D& p0 = checked::at(vertices, f.idx0);
                const Point3D& p1 = checked::at(vertices, f.idx1);
                const Point3D& p2 = checked::at(vertices, f.idx2);
                // The cross product's length is twice the face area and its direction follows the
                // winding p0, p1, p2.
                const Point3D n = VCross(VSub(p1, p0), VSub(p2, p0));
                for (int64_t corner : {f.idx0, f.idx1, f.idx2}) {
                    // The unchecked index is in range because checked::at has just validated these
                    // same three indices.
                    Point3D& sum = sums[static_cast<std::size_t>(corner)];
                    sum = VAdd(sum, n);
                }
            }
            for (Point3D& sum : sums) {
                sum = VNormalizeSafe(sum);
            }
            return sums;
        },
        std::nullopt);
}

}  // namespace MeshCAD
