#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/pointcloud/PointRegion.h"
#include "platform/core/Point.h"

// The ASCII PLY point clouds: plain (x, y, z) and coloured (x, y, z, red, green, blue).
namespace PointCloudPLY {

// The plain PLY text: the header (the comment, "element vertex N", float x, y, z), then one line
// "x y z" per point, each coordinate the shortest text that reads back to the same double.
std::string PlyText(const std::vector<Point3D>& points, const std::string& comment);
// Its tab-separated copy: the same header, then "x<tab>y<tab>z" rows of at most six decimals.
std::string PlyCopyText(const std::vector<Point3D>& points, const std::string& comment);

// The colour PLY text: the header (a tab after "element vertex ", red, green and blue bytes),
// then one line per point of its coordinates (at most six decimals) and its colour's bytes.
std::string ColorPlyText(const std::vector<Point3D>& points,
                         const std::vector<PointRegion::Rgb>& colours, const std::string& comment);
// Its tab-separated copy: the same header, an empty line, the column names, then the rows with
// tabs.
std::string ColorPlyCopyText(const std::vector<Point3D>& points,
                             const std::vector<PointRegion::Rgb>& colours,
                             const std::string& comment);

// The colour of every point by its region (PointRegion::RegionOf against the hull's seam
// heights). A point whose station lies outside the hull takes the colour of region 0; the first
// such point is reported, once for the whole cloud.
std::vector<PointRegion::Rgb> RegionColours(const std::vector<Point3D>& points);

// Write the file on the Desktop with its copy when the shift memo is 2
// (PointCloudFiles::WriteWithCopy). An empty array shows "No points to write." and writes
// nothing, the memo unchanged. The path written; nothing when no file was written.
std::optional<std::string> PLY_FileCreate(const std::vector<Point3D>& points,
                                          const std::string& comment, int64_t& shiftMemo);
std::optional<std::string> PLY_FileCreateColor(const std::vector<Point3D>& points,
                                               const std::string& comment, int64_t& shiftMemo);

}  // namespace PointCloudPLY
