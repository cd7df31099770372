/*
 * Builds the scattered point cloud. The detail slider chooses the raw section resolution, the
 * blue-noise spacing and the waterline and seam step from a table. CalcRandomPointCloud shows the
 * patience notice, samples a dense raw cloud, keeps a blue-noise subset, adds waterline and seam
 * points, mirrors everything, sorts it and drops adjacent repeats. The order matters: mirroring
 * must see the added points, and duplicate removal only finds repeats that sorting has placed side
 * by side.
 */
#include "export/pointcloud/ScatteredPointCloud.h"

#include <algorithm>
#include <string>

#include "export/pointcloud/ArrayTools.h"
#include "export/pointcloud/BlueNoise.h"
#include "hull/curves/HyTables.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/UlpEquality.h"

namespace {

constexpr int64_t kEqualUlps = 10;
constexpr double kHundredths = 100.0;
// A minimum distance of 8 mm or less gets the many-minutes warning; anything larger gets the
// shorter one.
constexpr double kLongestWarnedDistance = 8.0;

// Detail table, finest first: the lowest slider value of the row and its parameters.
struct DetailRow {
    int64_t lowest;
    ScatteredPointCloud::Parameters parameters;
};
// Rows are scanned top-down and must stay in descending order of lowest, or a coarser row would
// hide a finer one. Example: detail 75 fails 100, 90 and 80, then takes {290, 15, 20}.
constexpr DetailRow kDetailRows[] = {
    {100, {434, 5, 5}},  {90, {386, 8, 10}},  {80, {338, 10, 15}}, {70, {290, 15, 20}},
    {60, {242, 20, 25}}, {50, {194, 25, 30}}, {40, {194, 30, 30}}, {30, {194, 35, 35}},
    {20, {194, 45, 40}}, {10, {146, 50, 40}},
};
// Any detail below 10, negatives included, falls through to these parameters.
constexpr ScatteredPointCloud::Parameters kBelowTen{146, 60, 40};

void warn(const ScatteredPointCloud::Request& request) {
    const char* message = request.parameters.minDistance <= kLongestWarnedDistance
                              ? "This may take many minutes to compute. You will be watching "
                                "the spinning beachball for a while."
                              : "This may take several minutes to compute.";
    request.notice(message, "Be Patient", false, 7);
}

bool samePoint(const Point3D& a, const Point3D& b) {
    return equalWithinUlps(a.X, b.X, kEqualUlps) && equalWithinUlps(a.Y, b.Y, kEqualUlps) &&
           equalWithinUlps(a.Z, b.Z, kEqualUlps);
}

double millimetres(int64_t hundredths) {
    return static_cast<double>(hundredths) / kHundredths;
}

}  // namespace

namespace ScatteredPointCloud {

Parameters SliderDetailEffectsPtCloud(int64_t detail) {
    for (const DetailRow& row : kDetailRows) {
        if (detail >= row.lowest) {
            return row.parameters;
        }
    }
    return kBelowTen;
}

std::optional<std::vector<Point3D>> CalcRandomPointCloud(const Request& request) {
    return guarded(
        where::windowMethod("winMain", "CalcRandomPointCloud"),
        [&]() -> std::optional<std::vector<Point3D>> {
            warn(request);
            const std::optional<std::vector<Point3D>> raw =
                BlueNoise::RawManyPoints(request.parameters.rawSegments, request.sections);
            if (!raw) {
                return std::nullopt;
            }
            const std::vector<int64_t> kept =
                BlueNoise::SelectBlueNoiseSubset(*raw, request.parameters.minDistance);
            std::vector<Point3D> cloud;
            // The step is raised to 1 here only for the reserve estimate;
            // AppendWaterlineAndSeamPoints itself throws on a step below 1, and guarded then
            // answers nothing.
            const auto step =
                static_cast<std::size_t>(std::max<int64_t>(request.parameters.step, 1));
            // The reserve counts the kept points plus up to two points per step, using the seam
            // table's size for both runs, and is doubled for the mirror images.
            cloud.reserve(2 * (kept.size() + 2 * (Hy::smS.size() / step + 1)));
            for (int64_t index : kept) {
                cloud.push_back((*raw)[static_cast<std::size_t>(index)]);
            }
            AppendWaterlineAndSeamPoints(cloud, request.parameters.step);
            AppendMirrorImages(cloud);
            ArrayTools::SortPoints3D(cloud, "Y", "X");
            RemoveAdjacentDuplicates(cloud);
            return cloud;
        },
        std::nullopt);
}

void AppendWaterlineAndSeamPoints(std::vector<Point3D>& cloud, int64_t step) {
    if (step < 1) {
        throw InvalidArgumentException("Station step below 1 mm: " + std::to_string(step));
    }
    // The tables hold hundredths of a millimetre and are indexed by station, so i is the station
    // in millimetres; a zero waterline half-breadth adds no point.
    for (std::size_t i = 0; i < Hy::waL.size(); i += static_cast<std::size_t>(step)) {
        if (Hy::waL[i] != 0) {
            cloud.push_back({millimetres(Hy::waL[i]), static_cast<double>(i), 0.0});
        }
    }
    for (std::size_t i = 0; i < Hy::smS.size(); i += static_cast<std::size_t>(step)) {
        const auto station = static_cast<int64_t>(i);
        // smB is read through checked::at because the loop is bounded by smS alone; a shorter smB
        // raises, and the whole cloud fails.
        cloud.push_back({millimetres(checked::at(Hy::smB, station)), static_cast<double>(i),
                         millimetres(Hy::smS[i])});
    }
}

void AppendMirrorImages(std::vector<Point3D>& cloud) {
    // count is taken before appending so the new mirror points are not mirrored again, and the
    // reserve means no reallocation occurs, which keeps the reference p valid while pushing.
    const std::size_t count = cloud.size();
    cloud.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const Point3D& p = cloud[i];
        cloud.push_back({-p.X, p.Y, p.Z});
    }
}

void RemoveAdjacentDuplicates(std::vector<Point3D>& cloud) {
    if (cloud.size() < 2) {
        return;
    }
    // Each point is compared with its neighbour as sorted, not with the last point kept, so a
    // run of points that drift apart by small steps keeps only its first.
    Point3D previous = cloud.front();
    std::size_t written = 1;
    for (std::size_t i = 1; i < cloud.size(); ++i) {
        const Point3D current = cloud[i];
        if (!samePoint(current, previous)) {
            cloud[written++] = current;
        }
        previous = current;
    }
    cloud.resize(written);
}

}  // namespace ScatteredPointCloud
