/*
 * Helpers for the ring-based DXF export. Points are mirrored, and strips of triangles are built
 * between consecutive rings, with cone fans out to an apex. The winding is then turned outward,
 * either once per half by the signed volume of its strips closed with end caps, or triangle by
 * triangle against a centre. Finally the triangles are range-checked and written as 3DFACE text
 * through MeshCAD::Dxf3DFaceText. ClosedStripVolume must get the same ring starts, points per ring
 * and flip that built the strips, because it derives its caps from them.
 */
#include "export/writers/KayakDXF_Tools.h"

#include <algorithm>

#include "export/mesh/SignedVolumeSum.h"
#include "export/writers/MeshDXF.h"
#include "export/writers/MeshWriterSupport.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"

namespace {

// BuildTrianglesBetweenRings accepts 3 to 100 points per ring; anything outside is refused before
// any triangle is made.
constexpr int64_t kFewestRingPoints = 3;
constexpr int64_t kMostRingPoints = 100;
// Passed to Dxf3DFaceText, so each coordinate keeps at most two decimals.
constexpr int kDecimals = 2;  // "0.##"

// The Location handed to guarded, naming this module and the calling method.
Location at(std::string_view method) {
    return where::moduleMethod("KayakDXF_Tools", method);
}

// Keeps all points, then appends negated-X copies from firstMirrored on. With 5 points and
// firstMirrored 1, points 1 to 4 get mirrors at indices 5 to 8, so point i's mirror sits at 4 + i.
std::vector<Point3D> mirrored(const std::vector<Point3D>& points, std::size_t firstMirrored) {
    std::vector<Point3D> all(points);
    all.reserve(2 * points.size());
    for (std::size_t i = firstMirrored; i < points.size(); ++i) {
        all.push_back({-points[i].X, points[i].Y, points[i].Z});
    }
    return all;
}

// The same text goes to the system log, behind a time stamp, and to a message box; `what` is "too
// small" or "too large".
void refuseRingSize(const char* what, int64_t pointsPerRing) {
    const std::string text = std::string("BuildTrianglesBetweenRings passed ") + what +
                             " a ringCount: " + std::to_string(pointsPerRing);
    services().systemLog(RtrnDateString::rsAlphaTime(12, false) + " • " + text);
    services().messageBox(text);
}

}  // namespace

namespace KayakDXF_Tools {

std::vector<Point3D> MirrorAcrossX(const std::vector<Point3D>& points) {
    return mirrored(points, 0);
}

std::vector<Point3D> MirrorAcrossX_WithoutApex(const std::vector<Point3D>& points) {
    return mirrored(points, 1);
}

std::optional<std::vector<Triangle3_ix>> BuildTrianglesBetweenRings(
    int64_t pointsPerRing, const std::vector<int64_t>& ringStarts, bool flip) {
    if (pointsPerRing < kFewestRingPoints) {
        refuseRingSize("too small", pointsPerRing);
        return std::nullopt;
    }
    if (pointsPerRing > kMostRingPoints) {
        refuseRingSize("too large", pointsPerRing);
        return std::nullopt;
    }
    std::vector<Triangle3_ix> triangles;
    // Writing i + 1 < size avoids unsigned underflow: an empty or single-entry ringStarts gives an
    // empty vector, not nullopt.
    for (std::size_t i = 0; i + 1 < ringStarts.size(); ++i) {
        const int64_t a = ringStarts[i];
        const int64_t b = ringStarts[i + 1];
        // Rings are open chains, so no quad joins a ring's last point back to its first. With 4
        // points per ring and 3 rings: 2 pairs x 3 quads x 2 = 12 triangles.
        for (int64_t j = 0; j + 1 < pointsPerRing; ++j) {
            // Both windings cut the quad along the diagonal from a+j+1 to b+j.
            if (flip) {
                triangles.emplace_back(a + j, b + j, a + j + 1);
                triangles.emplace_back(a + j + 1, b + j, b + j + 1);
            } else {
                triangles.emplace_back(a + j, a + j + 1, b + j);
                triangles.emplace_back(a + j + 1, b + j + 1, b + j);
            }
        }
    }
    return triangles;
}

// No ring-size check here; pointsPerRing of 1 or less gives no triangles.
std::vector<Triangle3_ix> BuildConeTriangles(int64_t apex, int64_t ringStart, int64_t pointsPerRing,
                                             bool flip) {
    std::vector<Triangle3_ix> triangles;
    for (int64_t i = 0; i + 1 < pointsPerRing; ++i) {
        const int64_t s = ringStart + i;
        triangles.push_back(flip ? Triangle3_ix(s + 1, s, apex) : Triangle3_ix(apex, s, s + 1));
    }
    return triangles;
}

double ClosedStripVolume(const std::vector<Point3D>& points,
                         const std::vector<Triangle3_ix>& strips,
                         const std::vector<int64_t>& ringStarts, int64_t pointsPerRing, bool flip) {
    // With fewer than two rings there are no strips and nothing is closed.
    if (ringStarts.size() < 2) {
        return 0;
    }
    // Strips built without flip run the first ring a+j -> a+j+1 and the last ring b+j+1 -> b+j;
    // the caps run them the other way. Strips built with flip run both rings backward, and their
    // caps are turned over with them. The fans' first triangles (j = 0) have no area. The strips
    // come first, then the fans' triangles j by j, the first ring's before the last's.
    const int64_t first = ringStarts.front();
    const int64_t last = ringStarts.back();
    // Each cap fan over n points has n - 2 triangles with area (j from 1 to n - 2), and there are
    // two caps. For n = 4 that gives 4 cap triangles.
    const std::size_t fanTriangles =
        pointsPerRing > 2 ? 2 * static_cast<std::size_t>(pointsPerRing - 2) : 0;
    // Produces face t on demand, so the closed surface is never stored: strip triangles first,
    // then the caps.
    auto closedHalf = [&](std::size_t t) {
        if (t < strips.size()) {
            return Face3(strips[t].i1, strips[t].i2, strips[t].i3);
        }
        const auto k = static_cast<int64_t>(t - strips.size());
        // An even k belongs to the first ring's cap, an odd k to the last's. For k = 3: j = 2,
        // giving (last, last + 2, last + 3). The largest j is n - 2, so last + j + 1 stays inside
        // the ring.
        const int64_t j = 1 + k / 2;
        Face3 cap = k % 2 == 0 ? Face3(first, first + j + 1, first + j)
                               : Face3(last, last + j, last + j + 1);
        // Caps are turned with the strips so that the closed surface keeps one consistent winding.
        if (flip) {
            cap.Flip();
        }
        return cap;
    };
    // Sums over strips.size() + fanTriangles faces, each taken from closedHalf.
    return MeshCAD::SignedVolumeSum(points, strips.size() + fanTriangles, closedHalf);
}

void TurnStripsOutward(const std::vector<Point3D>& points, std::vector<Triangle3_ix>& strips,
                       const std::vector<int64_t>& ringStarts, int64_t pointsPerRing, bool flip) {
    guarded(at("TurnStripsOutward"), [&] {
        // A negative volume means the half faces inward. Exchanging i1 and i2 on every strip
        // reverses them all together, so shared edges stay run once each way.
        if (ClosedStripVolume(points, strips, ringStarts, pointsPerRing, flip) < 0) {
            for (Triangle3_ix& t : strips) {
                std::swap(t.i1, t.i2);
            }
        }
    });
}

// The middle of the bounding box, not the mean of the points. Starting from the first point keeps
// low and high real values.
Point3D ComputeMeshCenter(const std::vector<Point3D>& points) {
    if (points.empty()) {
        return {};
    }
    Point3D low = points.front();
    Point3D high = points.front();
    for (const Point3D& p : points) {
        low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
        high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
    }
    return {(low.X + high.X) / 2, (low.Y + high.Y) / 2, (low.Z + high.Z) / 2};
}

void ForceOutwardNormals(const std::vector<Point3D>& points, std::vector<Triangle3_ix>& triangles,
                         const Point3D& centre) {
    guarded(at("ForceOutwardNormals"), [&] {
        for (Triangle3_ix& t : triangles) {
            const Point3D& a = checked::at(points, t.i1);
            const Point3D& b = checked::at(points, t.i2);
            const Point3D& c = checked::at(points, t.i3);
            // The cross product of the edges from a follows the winding a, b, c; its sign against
            // the outward direction decides the swap.
            Point3D normal = b.Subtract(a).Cross(c.Subtract(a));
            normal.Normalize();
            const Point3D mean{((a.X + b.X) + c.X) / 3, ((a.Y + b.Y) + c.Y) / 3,
                               ((a.Z + b.Z) + c.Z) / 3};
            // Exchanging i1 and i2 reverses the winding, and with it the normal's direction.
            if (normal.Dot(mean.Subtract(centre)) < 0) {
                std::swap(t.i1, t.i2);
            }
        }
    });
}

bool WriteDXF_With3DFaces(const std::vector<Point3D>& points,
                          const std::vector<Triangle3_ix>& triangles, std::string& out) {
    return guarded(at("WriteDXF_With3DFaces"), [&] {
        // Converted to Face3 so that the range check and Dxf3DFaceText of MeshDXF can be reused.
        std::vector<Face3> faces;
        faces.reserve(triangles.size());
        for (const Triangle3_ix& t : triangles) {
            faces.emplace_back(t.i1, t.i2, t.i3);
        }
        // Checked before anything is appended, so out is left unchanged when an index is bad.
        if (const auto bad = MeshWriterSupport::FirstIndexOutOfRange(faces, points.size())) {
            throw OutOfBoundsException("Triangle " + std::to_string(bad->face) +
                                       " has a corner outside the points.");
        }
        // Layer "0" with kDecimals places.
        out += MeshCAD::Dxf3DFaceText(points, faces, "0", kDecimals);
        return true;
    });
}

}  // namespace KayakDXF_Tools
