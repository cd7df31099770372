#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/types3d/Triangle3_ix.h"
#include "platform/core/Point.h"

// The alternative DXF road: station rings mirrored to the left half, strips of triangles
// between consecutive rings (open chains of equal size), each half's strips turned outward as a
// whole, written as 3DFACE entities on the layer "0".
namespace KayakDXF_Tools {

// The points, then a copy of each with X negated (0 becomes -0), in the same order.
std::vector<Point3D> MirrorAcrossX(const std::vector<Point3D>& points);
// The same without a copy of the first point (the apex).
std::vector<Point3D> MirrorAcrossX_WithoutApex(const std::vector<Point3D>& points);

// For each pair of consecutive ring starts a and b and each j from 0 to pointsPerRing - 2 the
// triangles (a+j, a+j+1, b+j) and (a+j+1, b+j+1, b+j), or (a+j, b+j, a+j+1) and
// (a+j+1, b+j, b+j+1) when flip. Points per ring outside 3 to 100 are logged and shown, and give
// nothing.
std::optional<std::vector<Triangle3_ix>> BuildTrianglesBetweenRings(
    int64_t pointsPerRing, const std::vector<int64_t>& ringStarts, bool flip);

// The fan (apex, s, s + 1), or (s + 1, s, apex) when flip, for s from the ring start on:
// pointsPerRing - 1 triangles.
std::vector<Triangle3_ix> BuildConeTriangles(int64_t apex, int64_t ringStart, int64_t pointsPerRing,
                                             bool flip);

// The signed volume about the origin of one half's strips (BuildTrianglesBetweenRings of these
// ring starts, points per ring and flip) closed by a fan over the first ring and one over the
// last, wound as the strips run those rings. The strips' open sides run along the centre line;
// the face that would close them lies in the plane X = 0, through the origin, and adds nothing.
// Positive when the strips face away from the inside of the hull.
double ClosedStripVolume(const std::vector<Point3D>& points,
                         const std::vector<Triangle3_ix>& strips,
                         const std::vector<int64_t>& ringStarts, int64_t pointsPerRing, bool flip);

// Decides outward once for the whole half: when its ClosedStripVolume is negative, every strip
// is turned over (its first two indices exchanged). The strips are wound alike as built, so
// every edge between two of them stays run once each way; a test face by face would turn the
// triangles where the hull locally faces its middle (the deck near the ends) against their
// neighbours. An index outside the points is reported and turns nothing.
void TurnStripsOutward(const std::vector<Point3D>& points, std::vector<Triangle3_ix>& strips,
                       const std::vector<int64_t>& ringStarts, int64_t pointsPerRing, bool flip);

// The middle of the points' bounding box; (0, 0, 0) for no points.
Point3D ComputeMeshCenter(const std::vector<Point3D>& points);

// Exchanges i1 and i2 of every triangle whose unit normal points toward the centre (a
// negative dot product with its corner mean minus the centre). An index outside the points is
// reported and stops the pass.
void ForceOutwardNormals(const std::vector<Point3D>& points, std::vector<Triangle3_ix>& triangles,
                         const Point3D& centre);

// Appends the DXF text of the triangles to out: an empty HEADER section, one 3DFACE per
// triangle on the layer "0" (the third corner repeated as the fourth) with coordinates of the
// pattern "0.##", no locale; 14 + 28 x triangles lines. Every index is checked first: one
// outside the points is reported, nothing is appended and the result is false.
bool WriteDXF_With3DFaces(const std::vector<Point3D>& points,
                          const std::vector<Triangle3_ix>& triangles, std::string& out);

}  // namespace KayakDXF_Tools
