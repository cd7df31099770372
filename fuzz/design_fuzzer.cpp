// The design fuzzer: every input is a design file's JSON text. The design check (with its dry
// run) decides; an accepted design is then opened as start-up opens it and every output a builder
// takes from it is built and checked: the sections at every station where its hull curves cross,
// at every resolution the outputs take (CrossingSections), then sections along the hull, the
// closed mesh at three details, the ring and a coarse scattered point cloud and the three grid
// files (OutputSoundness). Anything a builder would see go wrong is a finding: a message box, an
// error report, a value that is not a number, a section that folds or does not hold the area the
// curve of areas asks, a mesh that is not closed and outward, a grid file with a hole. Designs
// refused only where their hull curves cross are built as well and recorded as sound or unsound.
// AddressSanitizer and UndefinedBehaviorSanitizer watch all of it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "DesignMutator.h"
#include "design/ControlPointDefaults.h"
#include "design/DesignCheck.h"
#include "design/OpenDesign.h"
#include "outputs/CrossingSections.h"
#include "outputs/OutputSoundness.h"
#include "platform/core/ModuleState.h"
#include "section/CurveCrossings.h"
#include "export/check/DesignDryRun.h"
#include "section/SectionBuilder.h"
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
    if (std::optional<std::string> problem = OutputSoundness::Shown(*recorded, where)) {
        finding(*problem, design);
    }
}

// How far each kind of hull curve crosses where it crosses most, one line a kind; empty where no
// curve crosses another.
std::string crossingLines() {
    std::string lines;
    for (CurveCrossings::Kind kind : CurveCrossings::kKinds) {
        const CurveCrossings::Largest largest = CurveCrossings::LargestOf(kind);
        if (largest.station >= 0) {
            lines += std::string(CurveCrossings::Name(kind)) + "\t" +
                     std::to_string(largest.millimetres) + "\tat\t" +
                     std::to_string(largest.station) + "\n";
        }
    }
    return lines;
}

// Files the design, named by its text, under build-fuzz/crossings/<verdict>, headed by the
// report.
void file(const std::string& verdict, const std::string& report, const Json& design) {
    const std::filesystem::path folder = std::filesystem::path("../crossings") / verdict;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (std::to_string(std::hash<std::string>{}(design.dump())) + ".txt"))
        << report << design.dump(4) << "\n";
}

// The first fault of the open design's outputs: the sections where its curves cross first, at
// every crossing station (a fold there may be a few millimetres wide), then every output.
std::optional<std::string> outputProblem(uint64_t seed) {
    if (std::optional<std::string> problem = CrossingSections::Problem(*recorded)) {
        return "the sections where the curves cross, " + *problem;
    }
    return OutputSoundness::Problem(*recorded, seed);
}

// A design refused by the checks of where the hull curves cross, and by nothing else: its outputs
// are built as if it had been accepted, and the verdict is filed under sound or unsound with how
// far its curves cross and why the check refused it. Those files show whether the checks refuse
// designs they need not.
void recordRefusedForCrossings(const Json& design, const std::string& refusal, uint64_t seed) {
    OutputSoundness::OpenAsStartUp(design);
    std::optional<std::string> problem = OutputSoundness::Shown(*recorded, "the start-up");
    if (!problem) {
        problem = outputProblem(seed);
    }
    std::string report = crossingLines() + "refused\t" + refusal + "\n";
    if (problem) {
        report += "unsound\t" + *problem + "\n";
    }
    file(problem ? "unsound" : "sound", report, design);
}

// Whether the design check refuses the design for its crossing curves alone.
bool refusedForCrossingsAlone(const Json& design) {
    DesignCheck::InstallDryRun(&DesignDryRun::ProblemBesidesCrossings);
    const bool refused = DesignCheck::Problem(design).has_value();
    DesignCheck::InstallDryRun(&DesignDryRun::Problem);
    return !refused;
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
    OutputSoundness::OpenAsStartUp(design);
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
    const std::optional<std::string> refusal = DesignCheck::Problem(*design);
    expectSilence("the design check", *design);
    const uint64_t seed = std::hash<std::string>{}(design->dump());
    if (!refusal) {
        OutputSoundness::OpenAsStartUp(*design);
        expectSilence("the start-up", *design);
        if (std::optional<std::string> problem = outputProblem(seed)) {
            finding(*problem, *design);
        }
        if (const std::string crossings = crossingLines(); !crossings.empty()) {
            file("accepted", crossings, *design);  // accepted, curves crossing, outputs sound
        }
    } else if (refusedForCrossingsAlone(*design)) {
        recordRefusedForCrossings(*design, *refusal, seed);
    } else if (computable(*design)) {
        computeRefused(*design);  // messages expected; only the sanitizers judge
    }
    resetModules();
    return 0;
}
