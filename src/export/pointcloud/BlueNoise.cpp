#include "export/pointcloud/BlueNoise.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "design/OpenDesign.h"
#include "export/pointcloud/CandidateGrid.h"
#include "platform/core/Checked.h"
#include "platform/core/LargeArrays.h"
#include "platform/core/Services.h"

namespace {

bool isFinite(const Point3D& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

std::vector<int64_t> ascendingIndices(std::size_t count) {
    std::vector<int64_t> indices;
    ReserveLargeArray(indices, count);
    indices.resize(count);
    std::iota(indices.begin(), indices.end(), int64_t{0});
    return indices;
}

}  // namespace

namespace BlueNoise {

std::optional<std::vector<Point3D>> RawManyPoints(int64_t segments,
                                                  const PointCloud::SectionSource& sections) {
    const int64_t length = App::Kavra.riValue("Length");
    std::vector<Point3D> raw;
    if (length > 1) {
        ReserveLargeArray(raw, static_cast<std::size_t>(length - 1) *
                                   static_cast<std::size_t>(std::max<int64_t>(segments + 2, 1)));
    }
    for (int64_t station = 1; station < length; ++station) {
        const std::shared_ptr<PolylineG> section = sections(station, segments);
        if (!section) {
            return std::nullopt;
        }
        const auto y = static_cast<double>(station);
        for (const Point& node : section->nodes()) {
            raw.push_back({node.X, y, node.Y});
        }
    }
    return raw;
}

std::vector<int64_t> SelectBlueNoiseSubset(const std::vector<Point3D>& points, double minDistance) {
    if (points.empty()) {
        return {};
    }
    if (!(minDistance > 0.0)) {
        return ascendingIndices(points.size());
    }
    services().systemLog("SelectBlueNoiseSubset: input point count = " +
                         std::to_string(points.size()));
    std::vector<int64_t> order = ascendingIndices(points.size());
    ShuffleIntegerArray(order);
    return SelectInVisitingOrder(points, order, minDistance);
}

// A candidate is rejected when a point kept before it lies closer than the minimum distance.
// Rather than search the kept points near every candidate, each point kept marks the candidates
// near it once: a candidate found marked when its turn comes had such a point kept before it.
// The pairs compared are the same (the squared distance is symmetric to the last bit), so the
// kept set is the same; only the many rejected candidates now cost one bit test each.
std::vector<int64_t> SelectInVisitingOrder(const std::vector<Point3D>& points,
                                           const std::vector<int64_t>& order, double minDistance) {
    const CandidateGrid grid(points, minDistance);
    std::vector<uint64_t> rejected(points.size() / 64 + 1, 0);
    std::vector<int64_t> kept;
    for (int64_t index : order) {
        if (index < 0 || static_cast<std::size_t>(index) >= points.size()) {
            checked::throwOutOfBounds(index, points.size());
        }
        const auto i = static_cast<std::size_t>(index);
        if ((rejected[i / 64] >> (i % 64)) & 1) {
            continue;
        }
        kept.push_back(index);
        if (const Point3D& p = points[i]; isFinite(p)) {
            grid.ForEachCandidateCloserThanMinimum(
                p, [&](uint32_t near) { rejected[near / 64] |= uint64_t{1} << (near % 64); });
        }
    }
    return kept;
}

void ShuffleIntegerArray(std::vector<int64_t>& values) {
    for (auto i = static_cast<int64_t>(values.size()) - 1; i >= 1; --i) {
        const int64_t j = services().randomInRange(0, i);
        if (j != i) {
            std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
        }
    }
}

}  // namespace BlueNoise
