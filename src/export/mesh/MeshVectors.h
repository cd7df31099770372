#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Point.h"

// The number and vector helpers the mesh writers share.
namespace MeshCAD {

// The value with the pattern "0" (decimals 0 or less) or "0." and one "#" per decimal, without
// locale: at most that many decimals, trailing zeros left out. Nothing clamps the decimals here.
std::string FormatD(double value, int64_t decimals);

Point3D VSub(const Point3D& a, const Point3D& b);
Point3D VAdd(const Point3D& a, const Point3D& b);
Point3D VCross(const Point3D& a, const Point3D& b);
// sqrt((X X + Y Y) + Z Z).
double VLength(const Point3D& v);
// v at unit length; (0, 0, 1) for a length of 0.
Point3D VNormalizeSafe(const Point3D& v);

}  // namespace MeshCAD
