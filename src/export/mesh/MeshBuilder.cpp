// The closed indexed mesh with oval end caps.
#include <algorithm>
#include <cmath>
#include <string>

#include "export/mesh/MeshCAD.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Services.h"

namespace {

constexpr std::size_t kFewestCloudPoints = 6;
constexpr double kLeastHalfAxis = 1e-9;

[[noreturn]] void refuse(const std::string& message) {
    throw RuntimeException(message, 0);
}

// Runs of interior points with equal station keys (Y rounded), in cloud order; the first and
// last point, the tips, take no part. A key is compared with the previous point's only, and a
// Y that is not a number matches nothing.
std::vector<PointRing> groupRings(const std::vector<Point3D>& cloud) {
    std::vector<PointRing> rings;
    double openKey = 0.0;
    for (std::size_t i = 1; i + 1 < cloud.size(); ++i) {
        const double key = std::round(cloud[i].Y);
        if (rings.empty() || key != openKey) {
            rings.emplace_back();
            openKey = key;
        }
        rings.back().points.push_back(cloud[i]);
    }
    return rings;
}

// Every ring: the first ring's count, symmetric about X = 0; then every ring in canonical
// order. The first fault met is refused.
void canonicalRings(std::vector<PointRing>& rings, double xTolerance, double pairTolerance) {
    if (rings.empty()) {
        refuse("No bulkhead rings found.");
    }
    const std::size_t n = rings.front().points.size();
    if (n < 4 || n % 2 != 0) {
        refuse("Each ring must have an even point count ≥ 4 for X=0 symmetry.");
    }
    for (std::size_t r = 0; r < rings.size(); ++r) {
        std::vector<Point3D>& ring = rings[r].points;
        if (ring.size() != n) {
            refuse("Ring " + std::to_string(r) + " has " + std::to_string(ring.size()) +
                   " points; expected " + std::to_string(n));
        }
        if (!MeshCAD::EnsureRingSymmetryX0(ring, xTolerance, pairTolerance)) {
            refuse("Ring " + std::to_string(r) + " failed X=0 symmetry.");
        }
    }
    for (std::size_t r = 0; r < rings.size(); ++r) {
        if (!MeshCAD::NormalizeRingX0AndWinding(rings[r].points, xTolerance)) {
            refuse("Ring " + std::to_string(r) + " failed X=0 symmetry/winding normalization.");
        }
    }
}

// The flat oval that closes the hull at a tip, sized by the end ring's spread about its
// centroid, in the tip's plane and centred on it.
std::vector<Point3D> capRing(const Point3D& tip, const std::vector<Point3D>& endRing,
                             double scaleAcross, double scaleVertical) {
    const Point3D centre = MeshCAD::Centroid(endRing);
    const double halfAxisX =
        std::max(kLeastHalfAxis, MeshCAD::AvgAbsX(endRing, centre.X) * scaleAcross);
    const double halfAxisZ =
        std::max(kLeastHalfAxis, MeshCAD::AvgAbsZ(endRing, centre.Z) * scaleVertical);
    return checked::deref(MeshCAD::MakeEllipseRingXZ_TopAnchored(
        tip.X, tip.Z, tip.Y, halfAxisX, halfAxisZ, static_cast<int64_t>(endRing.size()), true));
}

// The corners of the rings that the cloud held in canonical order already; the positions of a
// ring that had to be turned or reversed name other nodes, and its corners are dropped.
MeshCAD::RingCorners canonicalCorners(const MeshCAD::RingCorners& corners,
                                      const std::vector<PointRing>& rings,
                                      const std::vector<Point3D>& cloud) {
    if (corners.size() != rings.size()) {
        return {};
    }
    MeshCAD::RingCorners kept = corners;
    auto asGiven = cloud.begin() + 1;  // the rings follow the bow tip in cloud order
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const std::vector<Point3D>& ring = rings[r].points;
        if (!std::equal(ring.begin(), ring.end(), asGiven)) {
            kept[r].clear();
        }
        asGiven += static_cast<std::ptrdiff_t>(ring.size());
    }
    return kept;
}

}  // namespace

namespace MeshCAD {

bool BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(
    const std::vector<Point3D>& cloud, std::vector<Point3D>& vertices, std::vector<Face3>& faces,
    double capScaleAcross, double capScaleVertical, double xTolerance, double pairTolerance,
    double /*unused*/, StripJoining* joining) {
    return guarded(
        where::moduleMethod("MeshCAD", "BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric"),
        [&] {
            if (cloud.size() < kFewestCloudPoints) {
                refuse("Not enough points.");
            }
            const Point3D bowTip = cloud.front();
            const Point3D sternTip = cloud.back();
            std::vector<PointRing> rings = groupRings(cloud);
            canonicalRings(rings, xTolerance, pairTolerance);
            const std::vector<Point3D> bowCap =
                capRing(bowTip, rings.front().points, capScaleAcross, capScaleVertical);
            const std::vector<Point3D> sternCap =
                capRing(sternTip, rings.back().points, capScaleAcross, capScaleVertical);

            // Every check has passed: only now are the caller's arrays replaced.
            const auto n = static_cast<int64_t>(bowCap.size());
            const auto ringCount = static_cast<int64_t>(rings.size());
            vertices.clear();
            faces.clear();
            services().systemLog("2025 § 10/27/25 0239 ¢  START");
            vertices.reserve(static_cast<std::size_t>((ringCount + 2) * n + 2));
            vertices.push_back(bowTip);
            AppendPoints(vertices, bowCap);
            for (const PointRing& ring : rings) {
                AppendPoints(vertices, ring.points);
            }
            AppendPoints(vertices, sternCap);
            vertices.push_back(sternTip);
            const Point3D reference = GlobalCentroid(vertices);

            // Vertex positions: bow tip 0, ring r (the bow cap -1, the stern cap ringCount)
            // from 1 + (r + 1) n, stern tip last.
            const int64_t bowCapStart = 1;
            const int64_t sternCapStart = 1 + (ringCount + 1) * n;
            const int64_t sternTipIndex = sternCapStart + n;
            faces.reserve(static_cast<std::size_t>(2 * n * (ringCount + 2)));
            for (int64_t i = 0; i < n; ++i) {
                AddOutwardFace(faces, vertices, 0, bowCapStart + i, bowCapStart + (i + 1) % n,
                               reference);
            }
            for (int64_t k = 0; k <= ringCount; ++k) {
                StitchQuadsSymmetric(faces, vertices, 1 + k * n, 1 + (k + 1) * n, n, reference);
            }
            for (int64_t i = 0; i < n; ++i) {
                AddOutwardFace(faces, vertices, sternTipIndex, sternCapStart + (i + 1) % n,
                               sternCapStart + i, reference);
            }
            if (joining) {
                joining->firstCrossing =
                    UnfoldFoldedStrips(faces, vertices, n,
                                       canonicalCorners(joining->corners, rings, cloud), reference);
            }
            int64_t flips = 0;
            bool allReversed = false;
            OrientAndEnsureOutward(vertices, faces, flips, allReversed);
            return true;
        },
        false);
}

void StitchQuadsSymmetric(std::vector<Face3>& faces, const std::vector<Point3D>& vertices,
                          int64_t a, int64_t b, int64_t n, const Point3D& reference) {
    guarded(where::moduleMethod("MeshCAD", "StitchQuadsSymmetric"), [&] {
        for (int64_t i = 0; i < n; ++i) {
            const int64_t j = (i + 1) % n;
            // The diagonal leaves ring A at the corner nearer to position 0.
            if (i < n / 2) {
                AddOutwardFace(faces, vertices, a + i, b + i, b + j, reference);
                AddOutwardFace(faces, vertices, a + i, b + j, a + j, reference);
            } else {
                AddOutwardFace(faces, vertices, a + i, b + i, a + j, reference);
                AddOutwardFace(faces, vertices, a + j, b + i, b + j, reference);
            }
        }
    });
}

}  // namespace MeshCAD
