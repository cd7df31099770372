// Times the design check's dry run (the start-up computation done out of sight, and every section
// an output takes where the hull curves cross) on four designs: the sample; the sample with its
// deck dipping 1 to 2 mm below the seam all along the hull, so that every station's sections are
// built at every resolution an output takes; the sample with "SeamHtBow" 600, refused for a fold;
// and the built-in design stretched to 20 m with a side tumbling home ("SW_S" 20).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "design/OpenDesign.h"
#include "export/check/DesignDryRun.h"
#include "outputs/CheckedDesigns.h"
#include "support/TestServices.h"

namespace {

using Json = nlohmann::ordered_json;

void Run(benchmark::State& state, const Json& design, bool refused) {
    installServices(std::make_unique<TestServices>());
    std::optional<std::string> problem;
    for (auto _ : state) {
        problem = DesignDryRun::Problem(design);
        benchmark::DoNotOptimize(problem);
    }
    if (problem.has_value() != refused) {
        state.SkipWithError(problem ? problem->c_str() : "the design was accepted");
    }
}

void BM_Sample(benchmark::State& state) {
    Run(state, CheckedDesigns::Sample(), false);
}

void BM_DeckDippingAlongTheHull(benchmark::State& state) {
    Run(state, CheckedDesigns::DeckDippingAlongTheHull(), false);
}

void BM_RefusedFold(benchmark::State& state) {
    Json design = CheckedDesigns::Sample();
    design["SeamHtBow"] = 600;
    Run(state, design, true);
}

void BM_Tumblehome20m(benchmark::State& state) {
    Json design = CheckedDesigns::Stretched(20000);
    design["SW_S"] = 20;
    Run(state, design, false);
}

BENCHMARK(BM_Sample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckDippingAlongTheHull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefusedFold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tumblehome20m)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
