#pragma once

#include <cstdint>
#include <vector>

#include "export/pointcloud/SectionSource.h"
#include "platform/core/Point.h"
#include "polyline/PolylineG.h"

// The ring point cloud of the point-cloud stations with one height per ring: the height of the
// widest node of the station's right half.
namespace ColouredRingCloud {

// Segments of every right half at the detail slider's value: 50, and 6 more for every whole
// step of 6 (146 from 96 up).
int64_t SegmentCount(int64_t detail);

// As RingPointCloud::FillRingPointCloud with the stations of the point clouds (which set
// facetNumRequested, unused here) and SegmentCount(detail) segments, never with a patience
// message; appends to values, per ring, the Y of the first right-half node of greatest X. False
// after one report when it fails; the arrays then hold what was built and no tips.
bool FillPointCloudColor(std::vector<PolylineG>& rings, std::vector<Point3D>& points,
                         std::vector<double>& values, int64_t detail,
                         const PointCloud::SectionSource& sections, int64_t& facetNumRequested);

}  // namespace ColouredRingCloud
