#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Point.h"

// Stateless helpers of the 3-D station exports: the even spreading of stations between two
// others, placing a section point at its station in space, and the text of DXF 3DFACE entities
// (no document frame: a caller wraps the entities itself).
namespace DXFm {

// The whole-millimetre stations strictly between start and finish, splitting the interval into
// Round(span / spacing) nearly equal parts (at most span - 1 stations); empty for a span of 1 or
// less or a spacing not above 1.
std::vector<int64_t> FillGap(int64_t start, int64_t finish, double spacing);

// The section point (half-breadth, height) at the station: (X, station, Y).
Point3D PtAtPositionToPt3D(double position, const Point& sectionPoint);

// The colour number of a name ("Red" 1 … "Gray" 9, "Black" and "White" 7) or of the number
// itself ("0" to "9"), as one digit; anything else gives 7.
std::string_view ColorNumber(const std::string& colorSpec);
// "62", a line end, the colour number, a line end.
std::string ColorSpecDXF(const std::string& colorSpec);

// One 3DFACE entity of 30 lines on the layer "1" with the colour group and the four corners in
// plain number text, every line ended.
std::string DXF_3DFace(const Point3D& corner1, const Point3D& corner2, const Point3D& corner3,
                       const Point3D& corner4, const std::string& colorSpec);

// A fan of faces (ring(i), ring(i - 1), tip, tip) in colour 7, for i from 1 to the last ring
// point; the empty text for fewer than two ring points.
std::string TriangularFanTipToBulkhead(const Point3D& tip, const std::vector<Point3D>& ring);

// The four-cornered faces joining section ringA at positionA with ringB at positionB, one per
// pair of neighbouring points. Checks in order: positionB above positionA, both on the hull,
// equal sizes of 3 to 2000 points, points inside the hull's extent, heights not rising; the first
// check that fails shows its message (some also log) and gives the empty text.
std::string QuadFacesAdjacentBulkheads(int64_t positionA, int64_t positionB,
                                       const std::vector<Point>& ringA,
                                       const std::vector<Point>& ringB,
                                       const std::string& colorSpec);

}  // namespace DXFm
