// Times the scattered point cloud of the built-in 5000 mm design at the finest detail (slider
// 100: sections of 434 segments at every millimetre station, about 2.2 million candidates,
// thinned to a minimum distance of 5 mm): the whole computation, then its stages.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "export/pointcloud/ArrayTools.h"
#include "export/pointcloud/BlueNoise.h"
#include "export/pointcloud/ScatteredPointCloud.h"
#include "section/SectionBuilder.h"
#include "outputs/BenchDesign.h"
#include "support/TestServices.h"

namespace {

constexpr int64_t kFinestDetail = 100;

// Takes the parameters for slider 100 and the equal-segment resampler for sections, with a
// callback that does nothing with its arguments.
ScatteredPointCloud::Request finestRequest() {
    return {ScatteredPointCloud::SliderDetailEffectsPtCloud(kFinestDetail),
            &SectionBuilder::CreateRtPolyApproxEqual,
            [](const std::string&, const std::string&, bool, int64_t) {}};
}

// The design and its candidates, made once for all benchmarks.
struct Hull {
    // The request member is initialised before this body runs, so the candidates are made from the
    // same parameters every benchmark uses.
    Hull() {
        auto fresh = std::make_unique<TestServices>();
        fresh->homeFolder = home.path().toStdString();
        installServices(std::move(fresh));
        OpenHullModel(5000);
        // Made once here, so that BM_Selection and BM_MirrorSortDeduplicate time only their own
        // stage.
        candidates = *BlueNoise::RawManyPoints(request.parameters.rawSegments, request.sections);
    }

    QTemporaryDir home;
    ScatteredPointCloud::Request request = finestRequest();
    std::vector<Point3D> candidates;
};

// Built at the first call, which every benchmark makes before its timed loop.
Hull& hull() {
    static Hull h;
    return h;
}

void BM_ScatteredCloud(benchmark::State& state) {
    Hull& h = hull();
    std::size_t points = 0;
    for (auto _ : state) {
        std::optional<std::vector<Point3D>> cloud =
            ScatteredPointCloud::CalcRandomPointCloud(h.request);
        // Only the last iteration's size is kept; a refused cloud counts 0.
        points = cloud ? cloud->size() : 0;
        benchmark::DoNotOptimize(cloud);
    }
    state.counters["candidates"] = static_cast<double>(h.candidates.size());
    state.counters["points"] = static_cast<double>(points);
}
// Each run is long, so the iteration count is fixed rather than left to the library.
BENCHMARK(BM_ScatteredCloud)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

void BM_Candidates(benchmark::State& state) {
    Hull& h = hull();
    for (auto _ : state) {
        auto raw = BlueNoise::RawManyPoints(h.request.parameters.rawSegments, h.request.sections);
        benchmark::DoNotOptimize(raw);
    }
}
BENCHMARK(BM_Candidates)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

// Times the thinning alone, on the same candidates each time; the result holds the indices of the
// kept candidates.
void BM_Selection(benchmark::State& state) {
    Hull& h = hull();
    std::size_t kept = 0;
    for (auto _ : state) {
        const std::vector<int64_t> subset =
            BlueNoise::SelectBlueNoiseSubset(h.candidates, h.request.parameters.minDistance);
        kept = subset.size();
        benchmark::DoNotOptimize(subset.data());
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_Selection)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

// The selection and the waterline and seam points are made outside the loop. The loop copies right
// each time because the stages below edit the cloud in place.
void BM_MirrorSortDeduplicate(benchmark::State& state) {
    Hull& h = hull();
    const std::vector<int64_t> subset =
        BlueNoise::SelectBlueNoiseSubset(h.candidates, h.request.parameters.minDistance);
    std::vector<Point3D> right;
    for (int64_t index : subset) {
        right.push_back(h.candidates[static_cast<std::size_t>(index)]);
    }
    ScatteredPointCloud::AppendWaterlineAndSeamPoints(right, h.request.parameters.step);
    for (auto _ : state) {
        std::vector<Point3D> cloud = right;
        ScatteredPointCloud::AppendMirrorImages(cloud);
        // Sorting by Y then X puts equal points side by side, where the removal of adjacent
        // duplicates can find them.
        ArrayTools::SortPoints3D(cloud, "Y", "X");
        ScatteredPointCloud::RemoveAdjacentDuplicates(cloud);
        benchmark::DoNotOptimize(cloud.data());
    }
}
BENCHMARK(BM_MirrorSortDeduplicate)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
