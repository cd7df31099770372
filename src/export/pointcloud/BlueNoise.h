#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "export/pointcloud/SectionSource.h"
#include "platform/core/Point.h"

// The raw material of the scattered point cloud and its thinning to blue noise: candidates on
// the right half of the hull at every millimetre station, and a subset of them in which no two
// points lie closer than a minimum distance (dart throwing over the candidates in random order).
namespace BlueNoise {

// The nodes (x, station, y) of the right-half section with the given segment count at every
// station from 1 to "Length" - 1, station by station. Nothing when a section cannot be built
// (its builder has reported why).
std::optional<std::vector<Point3D>> RawManyPoints(int64_t segments,
                                                  const PointCloud::SectionSource& sections);

// The indices of a blue-noise subset of the points, in the order they were kept: the points are
// visited in a random order and each one is kept when no point kept before it lies closer than
// the minimum distance (exactly that distance is allowed). An empty array gives nothing and a
// distance of 0 or less (or not a number) every index in ascending order, both without the
// system-log line "SelectBlueNoiseSubset: input point count = N" that a selection writes.
std::vector<int64_t> SelectBlueNoiseSubset(const std::vector<Point3D>& points, double minDistance);

// The selection over a given visiting order (indices into the points) and a minimum distance
// above 0. A point with a coordinate that is not finite is never closer than the minimum
// distance to anything, so it is always kept.
std::vector<int64_t> SelectInVisitingOrder(const std::vector<Point3D>& points,
                                           const std::vector<int64_t>& order, double minDistance);

// Permutes the values in place with the shared random generator (Fisher-Yates from the end);
// every permutation is equally likely.
void ShuffleIntegerArray(std::vector<int64_t>& values);

// The squared distance, the three squared differences added in the order X, Y, Z.
inline double DistanceSquared3D(const Point3D& a, const Point3D& b) {
    const double dx = a.X - b.X;
    const double dy = a.Y - b.Y;
    const double dz = a.Z - b.Z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace BlueNoise
