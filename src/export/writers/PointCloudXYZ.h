#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Point.h"

namespace PointCloudXYZ {

// The XYZ text: the line "X Y Z", then one line "x y z" per point, each coordinate the shortest
// text that reads back to the same double.
std::string XyzText(const std::vector<Point3D>& points);
// Its tab-separated copy: no head line, one line per point, at most two decimals.
std::string XyzCopyText(const std::vector<Point3D>& points);

// Writes the XYZ file of the points on the Desktop (an empty array gives the head line alone),
// with its copy when the shift memo is 2 (PointCloudFiles::WriteWithCopy). The path written.
std::optional<std::string> XYZ_FileCreate(const std::vector<Point3D>& points, int64_t& shiftMemo);

}  // namespace PointCloudXYZ
