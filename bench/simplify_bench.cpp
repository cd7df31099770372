// Times the simplification of a long chain to 1,000 nodes with each method: curvature-weighted
// resampling, Ramer-Douglas-Peucker with a searched tolerance, and the anchored form. Run at
// 10^5 and 10^6 nodes, the fitted complexity shows how the cost grows with the chain.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "polyline/PolylineG.h"
#include "support/TestServices.h"

namespace {

constexpr int64_t kTarget = 1000;

// A digitised outline: a few slow waves with a little measuring noise on every node, so that
// every node has something to say to the simplification.
const std::vector<Point>& chain(int64_t count) {
    static std::vector<Point> nodes;
    if (static_cast<int64_t>(nodes.size()) != count) {
        std::mt19937_64 random(42);
        std::normal_distribution<double> noise(0.0, 0.05);
        nodes.resize(static_cast<std::size_t>(count));
        for (int64_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(count - 1);
            nodes[static_cast<std::size_t>(i)] = {
                5000.0 * t + noise(random),
                300.0 * std::sin(6.0 * t) + 40.0 * std::sin(37.0 * t) + noise(random)};
        }
    }
    return nodes;
}

std::vector<int64_t> tenAnchors(int64_t count) {
    std::vector<int64_t> anchors;
    for (int64_t i = 1; i <= 10; ++i) {
        anchors.push_back(i * (count - 1) / 11);
    }
    return anchors;
}

template <class Simplify>
void run(benchmark::State& state, Simplify simplify) {
    installServices(std::make_unique<TestServices>());
    const std::vector<Point>& points = chain(state.range(0));
    const PolylineG polyline;
    for (auto _ : state) {
        std::optional<std::vector<Point>> result = simplify(polyline, points);
        if (!result || static_cast<int64_t>(result->size()) != kTarget) {
            state.SkipWithError("the simplification did not give 1000 nodes");
            break;
        }
        benchmark::DoNotOptimize(result->data());
    }
    state.SetComplexityN(state.range(0));
}

void BM_ResampleByCurvature(benchmark::State& state) {
    const std::vector<int64_t> anchors = tenAnchors(state.range(0));
    run(state, [&](const PolylineG& p, const std::vector<Point>& v) {
        return p.ResampleByCurvature_WithAnchors(v, kTarget, anchors, 1.0, 1.0, 1.0);
    });
}

void BM_SimplifyRDP(benchmark::State& state) {
    run(state, [](const PolylineG& p, const std::vector<Point>& v) {
        return p.SimplifyRDP_ToCountExact(v, kTarget, 30);
    });
}

void BM_SimplifyRDPAnchored(benchmark::State& state) {
    const std::vector<int64_t> anchors = tenAnchors(state.range(0));
    run(state, [&](const PolylineG& p, const std::vector<Point>& v) {
        return p.SimplifyRDP_ToCountExact_Anchored(v, kTarget, anchors);
    });
}

BENCHMARK(BM_ResampleByCurvature)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_SimplifyRDP)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SimplifyRDPAnchored)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
