// The design fuzzer: every input is a design file's JSON text. The design check (with its dry
// run) decides; an accepted design is then opened as start-up opens it and built at a spread of
// stations, and anything a builder would see go wrong is a finding: a message box, an error
// report, a value that is not a number, a section that does not hold the area the curve of
// areas asks, a section of the wrong node count. AddressSanitizer and
// UndefinedBehaviorSanitizer watch all of it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "DesignMutator.h"
#include "design/ControlPointDefaults.h"
#include "design/DesignCheck.h"
#include "design/OpenDesign.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"
#include "hull/underwater/UWXSHeldArea.h"
#include "platform/core/ModuleState.h"
#include "section/DesignDryRun.h"
#include "section/SectionBuilder.h"
#include "section/SectionUnderwaterArea.h"
#include "support/TestServices.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;

TestServices* recorded = nullptr;

std::optional<Json> parsed(const uint8_t* data, size_t size) {
    try {
        Json design = Json::parse(data, data + size);
        if (design.is_object()) {
            return design;
        }
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

size_t written(const Json& design, uint8_t* data, size_t maxSize) {
    const std::string text = design.dump(4);
    if (text.size() > maxSize) {
        return 0;
    }
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

[[noreturn]] void finding(const std::string& what, const Json& design) {
    std::fprintf(stderr, "FINDING: %s\n%s\n", what.c_str(), design.dump(4).c_str());
    std::abort();
}

// Every module back to its program-start state. The reset also forgets the design check's dry run,
// so it is installed again, as start-up installs it.
void resetModules() {
    ModuleState::ResetAll();
    DesignCheck::InstallDryRun(&DesignDryRun::Problem);
}

void expectSilence(const std::string& where, const Json& design) {
    if (!recorded->messages.empty()) {
        finding(where + " showed the message: " + recorded->messages.front(), design);
    }
    if (!recorded->errorReports.empty()) {
        finding(where + " reported: " + recorded->errorReports.front(), design);
    }
}

bool finite(const std::vector<Point>& nodes) {
    for (const Point& p : nodes) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
            return false;
        }
    }
    return true;
}

// The start-up road as the application and its main window take it.
void startUp(const Json& design) {
    App::Kavra = KayakInfo();
    App::Kavra.KD = design;
    ControlPointDefaults::AddMissing(App::Kavra.KD);
    Pyl::Initialize();
    Hy::FillAll();
    Pyl::UpdateAncillaryDataAllPolylines();
    UWXS::SolveAllStations();
}

void checkUnderwaterTable(const Json& design) {
    const int64_t enter = App::Kavra.riValue("Enter");
    const int64_t leave = App::Kavra.riValue("Leave");
    for (std::size_t p = 0; p < UWXS::acUWA.size(); ++p) {
        if (!std::isfinite(UWXS::acUWA[p].exitAng)) {
            finding("the exit angle at station " + std::to_string(p) + " is not a number", design);
        }
    }
    for (int64_t p = enter + 1; p < leave; ++p) {
        const UWXS::AreaHeld area = UWXS::HeldArea(p);
        if (!area.holds) {
            finding("the underwater section at station " + std::to_string(p) + " holds " +
                        std::to_string(area.held) + " of " + std::to_string(area.asked) + " mm2",
                    design);
        }
    }
}

// The sections the main window and the 3-D exports build: the cached section with its area, and
// the near-equally spaced one with its node count.
void checkSection(SectionBuilder& builder, int64_t station, int64_t count, const Json& design) {
    const std::string at = "station " + std::to_string(station);
    builder.FillPolylineAtIndex(station);
    const std::vector<Point>& nodes = builder.apyRight[static_cast<std::size_t>(station)].nodes();
    if (nodes.empty() || !finite(nodes)) {
        finding("the section at " + at + " is empty or not a number", design);
    }
    if (auto mismatch = SectionUnderwaterArea::Compare(nodes, station)) {
        finding("the section at " + at + " holds " + std::to_string(mismatch->drawn) +
                    " mm2 below the waterline where the solved section holds " +
                    std::to_string(mismatch->solved),
                design);
    }
    const auto spaced = SectionBuilder::CreateRtPolyApproxEqual(station, count);
    const int64_t length = App::Kavra.riValue("Length");
    const std::size_t expected =
        station == 0 || station == length ? 1u : static_cast<std::size_t>(count + 2);
    if (!spaced || spaced->nodes().size() != expected || !finite(spaced->nodes())) {
        finding("the spaced section at " + at + " has " +
                    std::to_string(spaced ? spaced->nodes().size() : 0) + " nodes, not " +
                    std::to_string(expected),
                design);
    }
}

void checkSections(const Json& design, uint64_t spread) {
    const int64_t length = App::Kavra.riValue("Length");
    const int64_t enter = App::Kavra.riValue("Enter");
    const int64_t leave = App::Kavra.riValue("Leave");
    SectionBuilder builder;
    builder.CreateSlots(length);
    std::vector<int64_t> stations = {0,         1,         enter - 1,  enter,
                                     enter + 1, enter + 2, leave - 2,  leave - 1,
                                     leave,     leave + 1, length - 1, length};
    constexpr int64_t kSpread = 40;
    for (int64_t i = 0; i < kSpread; ++i) {
        stations.push_back((i * length + static_cast<int64_t>(spread % 997)) / kSpread);
    }
    const int64_t count = 8 + static_cast<int64_t>(spread % 200);
    for (int64_t station : stations) {
        if (station >= 0 && station <= length) {
            checkSection(builder, station, count, design);
        }
    }
}

// A design the check refused is still computed when its length and stations keep the work
// bounded: the sanitizers must stay silent on any design, not only on the accepted ones.
bool computable(const Json& design) {
    auto number = [&](const char* key) -> std::optional<double> {
        auto it = design.find(key);
        return it != design.end() && it->is_number() ? std::optional(it->get<double>())
                                                     : std::nullopt;
    };
    const std::optional<double> length = number("Length");
    if (!length || !(*length >= 400 && *length <= 20000)) {
        return false;
    }
    for (const char* key : {"Enter", "Leave", "LocMaxArea", "LocMaxWtrWth", "LocMaxSeamWth",
                            "HullStartFlat", "HullEndFlat"}) {
        const std::optional<double> station = number(key);
        if (station && !(*station >= 0 && *station <= *length)) {
            return false;
        }
    }
    return true;
}

void computeRefused(const Json& design) {
    try {
        ControlPointDefaults::For(design);  // needs the keys it scales by
    } catch (const std::exception&) {
        return;
    }
    startUp(design);
    SectionBuilder builder;
    const int64_t length = static_cast<int64_t>(App::Kavra.rdValue("Length"));
    builder.CreateSlots(length);
    for (int64_t station = 0; station <= length; station += length / 16) {
        builder.FillPolylineAtIndex(station);
        SectionBuilder::CreateRtPolyApproxEqual(station, 40);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auto services = std::make_unique<TestServices>();
    recorded = services.get();
    installServices(std::move(services));
    resetModules();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    std::mt19937_64 random(seed);
    std::optional<Json> design = parsed(data, size);
    if (!design || random() % 32 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    DesignMutator::Mutate(*design, random);
    const size_t written_ = written(*design, data, maxSize);
    return written_ != 0 ? written_ : LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data1, size_t size1,
                                            const uint8_t* data2, size_t size2, uint8_t* out,
                                            size_t maxOutSize, unsigned int seed) {
    std::mt19937_64 random(seed);
    std::optional<Json> first = parsed(data1, size1);
    std::optional<Json> second = parsed(data2, size2);
    if (!first || !second) {
        return 0;
    }
    return written(DesignMutator::Cross(*first, *second, random), out, maxOutSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<Json> design = parsed(data, size);
    if (!design) {
        return 0;
    }
    recorded->messages.clear();
    recorded->errorReports.clear();
    recorded->logLines.clear();
    resetModules();
    const bool accepted = !DesignCheck::Problem(*design).has_value();
    expectSilence("the design check", *design);
    if (accepted) {
        startUp(*design);
        expectSilence("the start-up", *design);
        checkUnderwaterTable(*design);
        checkSections(*design, std::hash<std::string>{}(design->dump()));
        expectSilence("the sections", *design);
    } else if (computable(*design)) {
        computeRefused(*design);  // messages expected; only the sanitizers judge
    }
    resetModules();
    return 0;
}
