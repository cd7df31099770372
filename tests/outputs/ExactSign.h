#pragma once

#include "platform/core/Point.h"

// The signs of the two orientation determinants, exact for any finite doubles: a quick floating
// evaluation where its error bound settles the sign, and otherwise the determinant summed without
// rounding as a floating-point expansion. For checks that must not be fooled by rounding, such as
// whether two triangles of a mesh cross or only come close.
namespace ExactSign {

// +1, 0 or -1 as d lies on the side of the plane through a, b, c that (b - a) x (c - a) points
// to, in it, or on the other side.
int Orient3D(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d);

// +1, 0 or -1 as a, b, c turn anticlockwise, lie on a line, or turn clockwise.
int Orient2D(const Point& a, const Point& b, const Point& c);

}  // namespace ExactSign
