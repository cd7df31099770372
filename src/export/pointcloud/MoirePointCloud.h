#pragma once

#include <cstdint>
#include <vector>

#include "export/pointcloud/SectionSource.h"
#include "platform/core/Point.h"
#include "polyline/PolylineG.h"

// A random point cloud along the sections of every millimetre station: the right halves of the
// stations 1 to "Length" - 1 laid end to end as one path, points drawn at random distances along
// it, each with its mirror image.
namespace MoirePointCloud {

inline constexpr int64_t kSegments = 62;
inline constexpr int64_t kDraws = 40001;

// Where each section starts on the path: 0, then the running sum of the lengths before it.
std::vector<double> SectionStarts(const std::vector<PolylineG>& sections);
// The section that holds the distance t along the path: the last one starting strictly before
// t, or the first when none does.
std::size_t SectionAt(const std::vector<double>& starts, double t);

// Replaces sections by the right halves (62 segments) of the stations 1 to "Length" - 1 (entry
// i the station i + 1) and appends to points two points per draw: for a distance drawn in whole
// hundredths of a millimetre below the path's length, the point (x, station, y) that far along
// the path, then (-x, station, y). Writes the section starts, one per line, to a stamped
// "LengthAnchor" file in the Desktop folder "PelkExport", and every point of points to an XYZ
// file on the Desktop. A path shorter than 0.01 mm gives no draws. False when it failed part
// way (after one report); the arrays then hold what was made.
bool FillPointCloudMoire(std::vector<PolylineG>& sections, std::vector<Point3D>& points,
                         const PointCloud::SectionSource& source);

}  // namespace MoirePointCloud
