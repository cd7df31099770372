#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "export/pointcloud/SectionSource.h"
#include "platform/core/Point.h"

// The scattered point cloud: both halves of the hull surface covered evenly at random. A dense
// raw cloud (a section at every millimetre station) is thinned to blue noise, points along the
// waterline and the seam are added, everything is mirrored to the left half, sorted along the
// boat and cleared of repeated points.
namespace ScatteredPointCloud {

struct Parameters {
    int64_t rawSegments = 194;  // segments of every millimetre station's half section
    double minDistance = 8.0;   // millimetres between blue-noise points
    int64_t step = 20;          // millimetres between waterline and seam points
};

// The parameters of the detail slider's value (0 to 100): the first row from the top whose
// value v passes, v = 100, v >= 90, v >= 80 … v >= 10, else the last.
Parameters SliderDetailEffectsPtCloud(int64_t detail);

// The self-closing message window: message, title, flag, seconds. It returns when it has closed.
using Notice = std::function<void(const std::string& message, const std::string& title, bool flag,
                                  int64_t seconds)>;

struct Request {
    Parameters parameters;
    PointCloud::SectionSource sections;
    Notice notice;
};

// Warns that the computation takes long ("Be Patient", 7 seconds; the many-minutes text for a
// minimum distance of 8 mm or less), then computes the cloud: the blue-noise points of the raw
// cloud in the order they were kept, the waterline and seam points, the mirror image of all
// of them; sorted by Y, X, Z, and adjacent points equal within 10 units in the last place
// reduced to one. Nothing when it failed part way (after one report, or the section builder's).
std::optional<std::vector<Point3D>> CalcRandomPointCloud(const Request& request);

// The steps after the selection, each on the cloud in place.
//
// A point (waterline half-breadth, i, 0) at the stations i = 0, step, 2 step … up to "Length"
// where the half-breadth is not 0, then a seam point (seam half-breadth, i, seam height) at each
// of them, from the hull curves.
void AppendWaterlineAndSeamPoints(std::vector<Point3D>& cloud, int64_t step);
// Appends (-X, Y, Z) of every point, in order.
void AppendMirrorImages(std::vector<Point3D>& cloud);
// Removes every point equal to the point before it (each coordinate within 10 units in the last
// place; 0 and -0 are equal), in one pass.
void RemoveAdjacentDuplicates(std::vector<Point3D>& cloud);

}  // namespace ScatteredPointCloud
