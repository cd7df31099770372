/*
 * Builds the ring point cloud of the point-cloud stations and records one height per ring, the Y
 * of its right half's widest node, for colouring. Stations come from ExportStations, each half
 * section from the caller's source, and RingPointCloud appends the rings and then the tips.
 */
#include "export/pointcloud/ColouredRingCloud.h"

#include <cmath>
#include <string>

#include "export/pointcloud/RingPointCloud.h"
#include "export/stations/ExportStations.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"

namespace ColouredRingCloud {

int64_t SegmentCount(int64_t detail) {
    // Example: detail 50 gives floor(8.33) = 8, so 8 x 6 + 50 = 98 segments; detail 100 gives 16 x
    // 6 + 50 = 146.
    return static_cast<int64_t>(std::floor(static_cast<double>(detail) / 6.0) * 6.0 + 50.0);
}

bool FillPointCloudColor(std::vector<PolylineG>& rings, std::vector<Point3D>& points,
                         std::vector<double>& values, int64_t detail,
                         const PointCloud::SectionSource& sections, int64_t& facetNumRequested) {
    return guarded(
        where::windowMethod("winMain", "FillPointCloudColor"),
        [&] {
            const std::vector<int64_t> stations =
                ExportStations::StationsOfKind(detail, RingKind::PointClouds, facetNumRequested);
            const int64_t segments = SegmentCount(detail);
            for (int64_t station : stations) {
                const std::shared_ptr<PolylineG> half = sections(station, segments);
                if (!half) {
                    throw NilObjectException("No section at the station " +
                                             std::to_string(station) + " mm");
                }
                const auto widest = static_cast<int64_t>(half->riMaxValueIdx("X"));
                const double height = checked::at(half->nodes(), widest).Y;
                // The height is pushed only when a ring was appended, so values stays one entry
                // per ring; a single-node hull-end section adds to neither.
                if (RingPointCloud::AppendStationRing(rings, points, *half, station)) {
                    values.push_back(height);
                }
            }
            RingPointCloud::AddTips(points);
            return true;
        },
        false);
}

}  // namespace ColouredRingCloud
