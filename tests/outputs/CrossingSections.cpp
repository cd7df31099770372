/*
 * Finds the stations where any hull curve crossing is reported. At each, it builds the cached
 * section through one SectionBuilder, whose slots span the design length. It then builds every
 * spaced section that ExportSections takes at those stations. Each result passes through named,
 * which also looks for a message or error report the build showed, and prefixes the station and
 * how its curves cross. Problem returns the first such fault.
 */
#include "outputs/CrossingSections.h"

#include <algorithm>
#include <iterator>

#include "design/OpenDesign.h"
#include "export/check/ExportSections.h"
#include "outputs/OutputSoundness.h"
#include "platform/core/NumberFormat.h"
#include "section/CurveCrossings.h"
#include "section/SectionBuilder.h"
#include "support/TestServices.h"

namespace CrossingSections {

namespace {

using Problem_ = std::optional<std::string>;

bool crossesAt(int64_t station) {
    return std::any_of(
        std::begin(CurveCrossings::kKinds), std::end(CurveCrossings::kKinds),
        [&](CurveCrossings::Kind kind) { return CurveCrossings::At(kind, station).has_value(); });
}

std::string at(int64_t station) {
    return "station " + std::to_string(station) + " mm";
}

// How the curves cross at the station: "deck below the seam 2.65 mm, …".
std::string crossings(int64_t station) {
    std::string text;
    for (CurveCrossings::Kind kind : CurveCrossings::kKinds) {
        if (const std::optional<double> amount = CurveCrossings::At(kind, station)) {
            text += (text.empty() ? "" : ", ") + std::string(CurveCrossings::Name(kind)) + " " +
                    formatNumber(*amount, "0.##") + " mm";
        }
    }
    return text;
}

Problem_ cachedSection(SectionBuilder& builder, int64_t station) {
    // Fills the builder's cached slot for the station before reading it; the slot exists only
    // after CreateSlots has sized the builder to the design length.
    builder.FillPolylineAtIndex(station);
    const std::vector<Point>& nodes = builder.apyRight[static_cast<std::size_t>(station)].nodes();
    if (Problem_ problem = OutputSoundness::CachedSectionProblem(nodes, station)) {
        return "the section: " + *problem;
    }
    return std::nullopt;
}

Problem_ spacedSection(int64_t station, int64_t segments) {
    if (Problem_ problem = OutputSoundness::SpacedSectionProblem(station, segments)) {
        return "the spaced section of " + std::to_string(segments) + " segments: " + *problem;
    }
    return std::nullopt;
}

// A section that is sound in itself still fails if its build showed a message or error report. The
// services are cleared only once per Problem, but the first fault returns at once, so anything
// shown is named at the first station whose check sees it.
Problem_ named(TestServices& services, int64_t station, Problem_ problem) {
    if (!problem) {
        problem = OutputSoundness::Shown(services, "building the sections");
    }
    if (problem) {
        return "at " + at(station) + " (" + crossings(station) + ") " + *problem;
    }
    return std::nullopt;
}

}  // namespace

std::vector<int64_t> Stations() {
    std::vector<int64_t> stations;
    const int64_t length = App::Kavra.riValue("Length");
    // The ends are left out, and the stations come in ascending order; the binary search in
    // Problem relies on that order.
    for (int64_t p = 1; p < length; ++p) {
        if (crossesAt(p)) {
            stations.push_back(p);
        }
    }
    return stations;
}

std::optional<std::string> Problem(TestServices& services) {
    services.messages.clear();
    services.errorReports.clear();
    const std::vector<int64_t> stations = Stations();
    if (stations.empty()) {
        return std::nullopt;
    }
    SectionBuilder builder;
    builder.CreateSlots(App::Kavra.riValue("Length"));
    for (int64_t station : stations) {
        if (Problem_ problem = named(services, station, cachedSection(builder, station))) {
            return problem;
        }
    }
    // Limits the export sections to the crossing stations by a binary search of the sorted list.
    const auto taken = ExportSections::Taken(
        [&](int64_t p) { return std::binary_search(stations.begin(), stations.end(), p); });
    for (const ExportSections::Section& section : taken) {
        if (Problem_ problem = named(services, section.station,
                                     spacedSection(section.station, section.segments))) {
            return problem;
        }
    }
    return std::nullopt;
}

}  // namespace CrossingSections
