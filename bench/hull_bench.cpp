// Times the start-up fill of the hull model (every per-millimetre table and the named hull
// polylines) on the built-in 5000 mm design and on the same design stretched to 7000 mm.
#include <benchmark/benchmark.h>

#include <memory>

#include "design/OpenDesign.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "outputs/BenchDesign.h"
#include "support/TestServices.h"

namespace {

void BM_FillAll(benchmark::State& state) {
    auto services = std::make_unique<TestServices>();
    const TestServices& notices = *services;
    installServices(std::move(services));
    OpenStretchedDesign(state.range(0));
    for (auto _ : state) {
        Hy::Reset();
        Pyl::Initialize();
        Hy::FillAll();
        Pyl::UpdateAncillaryDataAllPolylines();
        benchmark::DoNotOptimize(Hy::uwA.data());
    }
    if (!notices.messages.empty() || !notices.errorReports.empty() || !notices.logLines.empty()) {
        state.SkipWithError("the fill reported a problem with the design");
    }
    state.counters["stations"] = static_cast<double>(Hy::htHP.size());
    state.counters["stations/s"] = benchmark::Counter(
        static_cast<double>(Hy::htHP.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    Hy::Reset();
    Pyl::Reset();
}

BENCHMARK(BM_FillAll)->Arg(5000)->Arg(7000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
