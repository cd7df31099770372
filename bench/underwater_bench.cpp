// Times the start-up computation of the hull model and its underwater sections: the hull curves,
// the fill of the underwater table (one solved half-section per millimetre station) and the
// exit-angle smoothing, on the built-in 5000 mm design and on the same design stretched to
// 7000 mm. A second benchmark times the underwater part alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "design/OpenDesign.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"
#include "outputs/BenchDesign.h"
#include "support/TestServices.h"

namespace {

void FillUnderwater() {
    UWXS::SolveAllStations();
}

void Report(benchmark::State& state, const TestServices& notices) {
    if (!notices.messages.empty() || !notices.errorReports.empty()) {
        state.SkipWithError("the start-up computation reported a problem with the design");
    }
    int64_t unsolved = 0;
    const int64_t enter = App::Kavra.riValue("Enter");
    const int64_t leave = App::Kavra.riValue("Leave");
    for (int64_t p = enter + 1; p < leave; ++p) {
        unsolved += UWXS::acUWA[p].bottomType == -1 ? 1 : 0;
    }
    if (unsolved > 0) {
        state.SkipWithError("an inside station was left without a section");
    }
    state.counters["stations"] = static_cast<double>(UWXS::acUWA.size());
    state.counters["stations/s"] = benchmark::Counter(
        static_cast<double>(UWXS::acUWA.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

// Hy::FillAll, then the underwater table's fill and smoothing, as the program starts.
void BM_StartUp(benchmark::State& state) {
    auto services = std::make_unique<TestServices>();
    TestServices& notices = *services;
    installServices(std::move(services));
    OpenStretchedDesign(state.range(0));
    for (auto _ : state) {
        Hy::Reset();
        Pyl::Initialize();
        Hy::FillAll();
        FillUnderwater();
        benchmark::DoNotOptimize(UWXS::acUWA.data());
    }
    Report(state, notices);
    UWXS::Reset();
    HUWV::Reset();
    Hy::Reset();
    Pyl::Reset();
}

// The underwater table's fill and smoothing alone, on hull curves computed once.
void BM_UnderwaterFill(benchmark::State& state) {
    auto services = std::make_unique<TestServices>();
    TestServices& notices = *services;
    installServices(std::move(services));
    OpenStretchedDesign(state.range(0));
    Hy::Reset();
    Pyl::Initialize();
    Hy::FillAll();
    for (auto _ : state) {
        FillUnderwater();
        benchmark::DoNotOptimize(UWXS::acUWA.data());
    }
    Report(state, notices);
    UWXS::Reset();
    HUWV::Reset();
    Hy::Reset();
    Pyl::Reset();
}

BENCHMARK(BM_StartUp)->Arg(5000)->Arg(7000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnderwaterFill)->Arg(5000)->Arg(7000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
