// Times the start-up computation of the hull model and its underwater sections: the hull curves,
// the fill of the underwater table (one solved half-section per millimetre station) and the
// exit-angle smoothing, on the built-in 5000 mm design and on the same design stretched to
// 7000 mm. A second benchmark times the underwater part alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/ControlPointDefaults.h"
#include "app/WholeNumberList.h"
#include "hull/HUWV.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"
#include "platform/TestServices.h"

namespace {

// Stations along the hull, stretched with "Length"; heights and breadths stay.
constexpr const char* kStationKeys[] = {
    "Length",          "Enter",        "Leave",           "LocMaxArea",  "LocMaxWtrWth",
    "LocMaxSeamWth",   "LocSeamHtLow", "HullStartFlat",   "HullEndFlat", "LocMaxDrftBow",
    "LocMaxDrftStern", "SternX",       "Displacement_cm3"};

int64_t Stretched(int64_t station, double factor) {
    return std::llround(static_cast<double>(station) * factor);
}

void OpenDesign(int64_t length) {
    App::Kavra = KayakInfo();
    App::Kavra.Fill_KD("", "", "");
    const double factor = static_cast<double>(length) / 5000.0;
    for (const char* key : kStationKeys) {
        App::Kavra.KD[key] = Stretched(App::Kavra.riValue(key), factor);
    }
    const std::string deckPts = App::Kavra.rsValue("DeckPts");
    std::string stretched;
    bool station = true;
    for (auto piece : WholeNumberList::Pieces(deckPts)) {
        const int64_t number = WholeNumberList::ParseWholeNumber(piece).value_or(0);
        stretched += (stretched.empty() ? "" : ",") +
                     std::to_string(station ? Stretched(number, factor) : number);
        station = !station;
    }
    App::Kavra.KD["DeckPts"] = stretched;
    ControlPointDefaults::AddMissing(App::Kavra.KD);
}

void FillUnderwater() {
    UWXS::isInitialized = false;
    UWXS::isUptoDate_acUWA = false;
    UWXS::isUptoDate_acUWA_cm = false;
    HUWV::InitializePointProperties();
    UWXS::FillAll_acUWA();
    UWXS::ExitAngleSmooth();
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
    OpenDesign(state.range(0));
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
    OpenDesign(state.range(0));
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
