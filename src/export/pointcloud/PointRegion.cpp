#include "export/pointcloud/PointRegion.h"

#include <cmath>

#include "hull/curves/HyTables.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace {

// The table index of the station Y truncated toward zero; -1 (outside every table) for a value
// no index can hold.
int64_t stationIndex(double y) {
    constexpr double kLargestIndex = 9.0e18;
    return std::fabs(y) < kLargestIndex ? static_cast<int64_t>(std::trunc(y)) : -1;
}

}  // namespace

namespace PointRegion {

Code RegionOf(const Point3D& p, const std::vector<int64_t>& seamHeights) {
    const double seam = static_cast<double>(checked::at(seamHeights, stationIndex(p.Y))) / 100.0;
    if (p.Z < 0.0) {
        return kBelow;
    }
    if (p.Z == 0.0) {
        return kWaterline;
    }
    if (p.Z < seam) {
        return kSide;
    }
    if (p.Z == seam) {
        return kSeam;
    }
    if (p.X == 0.0) {
        return kDeckCentre;
    }
    return p.X > 0.0 ? kDeckRight : kDeckLeft;
}

int64_t DeckSideHullWhich(const Point3D& p) {
    return guarded(where::windowMethod("winMain", "DeckSideHullWhich"),
                   [&]() -> int64_t { return RegionOf(p, Hy::smS); });
}

}  // namespace PointRegion
