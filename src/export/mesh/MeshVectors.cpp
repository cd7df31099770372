/*
 * Vector arithmetic on Point3D, plus a number formatter that ignores locale, for the mesh writers.
 * Both normalising helpers take their length from VLength.
 */
#include "export/mesh/MeshVectors.h"

#include <cmath>

#include "platform/core/NumberFormat.h"

namespace MeshCAD {

std::string FormatD(double value, int64_t decimals) {
    const std::string pattern =
        decimals <= 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '#');
    return formatNumber(value, pattern, NumberLocale::Invariant);
}

Point3D VSub(const Point3D& a, const Point3D& b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

Point3D VAdd(const Point3D& a, const Point3D& b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}

Point3D VCross(const Point3D& a, const Point3D& b) {
    return a.Cross(b);
}

double VLength(const Point3D& v) {
    return std::sqrt((v.X * v.X + v.Y * v.Y) + v.Z * v.Z);
}

Point3D VNormalizeSafe(const Point3D& v) {
    const double length = VLength(v);
    // Unlike Normalize, a zero vector is replaced by the +Z unit vector, so a zero input still
    // yields a vector of unit length.
    if (length <= 0.0) {
        return {0.0, 0.0, 1.0};
    }
    return {v.X / length, v.Y / length, v.Z / length};
}

}  // namespace MeshCAD
