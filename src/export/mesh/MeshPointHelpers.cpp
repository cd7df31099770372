// The point and vector helpers of the mesh builder.
#include <cmath>

#include "export/mesh/MeshCAD.h"
#include "export/mesh/MeshVectors.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace {

// The mean of |coordinate(p) - centre| over the points, with the lambda choosing the axis. For X
// values 1, 3 and 5 about centre 3 this is (2 + 0 + 2) / 3 = 4/3.
template <class Coordinate>
double meanAbsoluteSpread(const std::vector<Point3D>& points, double centre,
                          Coordinate coordinate) {
    double sum = 0.0;
    for (const Point3D& p : points) {
        sum += std::fabs(coordinate(p) - centre);
    }
    return sum / static_cast<double>(points.size());
}

}  // namespace

namespace MeshCAD {

void AppendPoints(std::vector<Point3D>& destination, const std::vector<Point3D>& source) {
    destination.insert(destination.end(), source.begin(), source.end());
}

// Sums each axis over all points first, then divides each sum once by the count.
Point3D Centroid(const std::vector<Point3D>& points) {
    double sx = 0.0;
    double sy = 0.0;
    double sz = 0.0;
    for (const Point3D& p : points) {
        sx += p.X;
        sy += p.Y;
        sz += p.Z;
    }
    const auto n = static_cast<double>(points.size());
    return {sx / n, sy / n, sz / n};
}

Point3D GlobalCentroid(const std::vector<Point3D>& points) {
    return Centroid(points);
}

double AvgAbsX(const std::vector<Point3D>& points, double centreX) {
    return meanAbsoluteSpread(points, centreX, [](const Point3D& p) { return p.X; });
}

double AvgAbsZ(const std::vector<Point3D>& points, double centreZ) {
    return meanAbsoluteSpread(points, centreZ, [](const Point3D& p) { return p.Z; });
}

Point3D SubP(const Point3D& p, const Point3D& q) {
    return p.Subtract(q);
}

Point3D Cross(const Point3D& u, const Point3D& v) {
    return u.Cross(v);
}

// Unlike VNormalizeSafe, a zero length returns the vector unchanged instead of replacing it with
// (0, 0, 1).
Point3D Normalize(const Point3D& v) {
    const double length = VLength(v);
    if (length <= 0.0) {
        return v;  // the zero vector as it is
    }
    return {v.X / length, v.Y / length, v.Z / length};
}

// The unit normal follows the right-hand rule: it points to the side from which a, b, c run
// counter-clockwise. A degenerate triangle gives the zero vector.
Point3D FaceNormal(const Point3D& a, const Point3D& b, const Point3D& c) {
    return Normalize(Cross(SubP(b, a), SubP(c, a)));
}

// Winds the triangle away from reference. s is the normal dotted with the vector from reference to
// the triangle's centre, and a negative s swaps b and c. For a = (1, 0, 0), b = (0, 1, 0), c = (0,
// 0, 1) about the origin, the normal lies along (1, 1, 1), so s > 0 and a, b, c stay.
void AddOutwardFace(std::vector<Face3>& faces, const std::vector<Point3D>& vertices, int64_t a,
                    int64_t b, int64_t c, const Point3D& reference) {
    guarded(where::moduleMethod("MeshCAD", "AddOutwardFace"), [&] {
        const Point3D& pa = checked::at(vertices, a);
        const Point3D& pb = checked::at(vertices, b);
        const Point3D& pc = checked::at(vertices, c);
        const Point3D n = FaceNormal(pa, pb, pc);
        const Point3D centre{((pa.X + pb.X) + pc.X) / 3.0, ((pa.Y + pb.Y) + pc.Y) / 3.0,
                             ((pa.Z + pb.Z) + pc.Z) / 3.0};
        const Point3D d = SubP(centre, reference);
        const double s = (n.X * d.X + n.Y * d.Y) + n.Z * d.Z;
        faces.push_back(s < 0 ? Face3(a, c, b) : Face3(a, b, c));
    });
}

}  // namespace MeshCAD
