// Times the start-up fill of the hull model (every per-millimetre table and the named hull
// polylines) on the built-in 5000 mm design and on the same design stretched to 7000 mm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/ControlPointDefaults.h"
#include "app/WholeNumberList.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "platform/TestServices.h"

namespace {

// Stations along the hull, stretched with "Length"; heights and breadths stay.
constexpr const char* kStationKeys[] = {"Length",        "Enter",           "Leave",
                                        "LocMaxArea",    "LocMaxWtrWth",    "LocMaxSeamWth",
                                        "LocSeamHtLow",  "HullStartFlat",   "HullEndFlat",
                                        "LocMaxDrftBow", "LocMaxDrftStern", "SternX"};

int64_t Stretched(int64_t station, double factor) {
    return std::llround(static_cast<double>(station) * factor);
}

std::string StretchedDeckPoints(const std::string& deckPts, double factor) {
    std::string out;
    bool station = true;
    for (auto piece : WholeNumberList::Pieces(deckPts)) {
        const int64_t number = WholeNumberList::ParseWholeNumber(piece).value_or(0);
        if (!out.empty()) {
            out += ',';
        }
        out += std::to_string(station ? Stretched(number, factor) : number);
        station = !station;
    }
    return out;
}

// The built-in design, stretched to the given length, with the control points a loaded design
// receives.
void OpenDesign(int64_t length) {
    App::Kavra = KayakInfo();
    App::Kavra.Fill_KD("", "", "");
    const double factor = static_cast<double>(length) / 5000.0;
    for (const char* key : kStationKeys) {
        App::Kavra.KD[key] = Stretched(App::Kavra.riValue(key), factor);
    }
    App::Kavra.KD["Displacement_cm3"] = Stretched(App::Kavra.riValue("Displacement_cm3"), factor);
    App::Kavra.KD["DeckPts"] = StretchedDeckPoints(App::Kavra.rsValue("DeckPts"), factor);
    ControlPointDefaults::AddMissing(App::Kavra.KD);
}

void BM_FillAll(benchmark::State& state) {
    auto services = std::make_unique<TestServices>();
    const TestServices& notices = *services;
    installServices(std::move(services));
    OpenDesign(state.range(0));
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
