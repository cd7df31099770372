#include "export/check/CrossingSectionCheck.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "design/OpenDesign.h"
#include "export/check/DryRunMessages.h"
#include "export/check/ExportSections.h"
#include "hull/curves/HyStationDesign.h"
#include "platform/core/WorkNotice.h"
#include "section/SectionBuilder.h"
#include "section/SectionShape.h"
#include "section/SectionUnderwaterArea.h"
#include "section/SpacedSections.h"

namespace CrossingSectionCheck {

namespace {

using Problem = std::optional<std::string>;
using CurveCrossings::Kind;

struct Crossing {
    int64_t station;
    Kind kind;
    double amount;  // mm
};

// The stations strictly between the hull ends whose sections decide their crossing, where the
// curves cross most first (and from the bow among equals).
std::vector<Crossing> crossings(int64_t length) {
    std::vector<Crossing> found;
    for (int64_t p = 1; p < length; ++p) {
        if (const std::optional<Kind> kind = CurveCrossings::SectionDecidedAt(p)) {
            found.push_back({p, *kind, *CurveCrossings::At(*kind, p)});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Crossing& a, const Crossing& b) { return a.amount > b.amount; });
    return found;
}

// The cached section: it must hold together and hold the area of its solved underwater section,
// within what a builder cannot see.
Problem cachedSectionProblem(SectionBuilder& builder, int64_t p) {
    const std::optional<PolylineG> section = builder.CreateRtPoly(p);
    if (!section) {
        return std::nullopt;  // the builder has said why: the caller takes its notice
    }
    if (Problem problem = SectionShape::Problem(section->nodes())) {
        return problem;
    }
    if (auto mismatch = SectionUnderwaterArea::CompareAt(section->nodes(), p)) {
        return DryRunMessages::CachedSectionArea(*mismatch);
    }
    return std::nullopt;
}

// A near-equally spaced section of the 3-D files must hold together.
Problem spacedSectionProblem(const SpacedSections& sections, int64_t segments) {
    const std::shared_ptr<PolylineG> spaced = sections.Take(segments);
    if (!spaced) {
        return std::nullopt;
    }
    if (Problem problem = SectionShape::Problem(spaced->nodes())) {
        return DryRunMessages::SpacedSection(*problem, segments);
    }
    return std::nullopt;
}

// The segment counts of the spaced sections the exports take at the station, from the list of
// every section taken (sorted by station).
std::vector<int64_t> countsAt(const std::vector<ExportSections::Section>& taken, int64_t p) {
    const auto [from, to] =
        std::equal_range(taken.begin(), taken.end(), ExportSections::Section{p, 0},
                         [](const ExportSections::Section& a, const ExportSections::Section& b) {
                             return a.station < b.station;
                         });
    std::vector<int64_t> counts;
    for (auto it = from; it != to; ++it) {
        counts.push_back(it->segments);
    }
    return counts;
}

}  // namespace

Outcome Look(const std::function<std::optional<std::string>()>& firstNotice) {
    const Hy::StationDesignScope design;
    const int64_t length = App::Kavra.riValue("Length");
    const std::vector<Crossing> stations = crossings(length);
    if (stations.empty()) {
        return {};
    }
    std::vector<bool> crossing(static_cast<std::size_t>(length + 1), false);
    for (const Crossing& c : stations) {
        crossing[static_cast<std::size_t>(c.station)] = true;
    }
    const std::vector<ExportSections::Section> taken = ExportSections::Taken(
        [&](int64_t p) { return p > 0 && p < length && crossing[static_cast<std::size_t>(p)]; });
    SectionBuilder builder;
    builder.CreateSlots(length);
    for (const Crossing& c : stations) {
        WorkNotice::Pulse();
        Problem shape = cachedSectionProblem(builder, c.station);
        if (Problem notice = firstNotice()) {
            return {std::nullopt, Notice{c.station, std::move(*notice)}};
        }
        if (!shape) {
            const SpacedSections sections(c.station);
            for (int64_t segments : countsAt(taken, c.station)) {
                if (sections.ProvedSound(segments)) {
                    continue;
                }
                shape = spacedSectionProblem(sections, segments);
                if (Problem notice = firstNotice()) {
                    return {std::nullopt, Notice{c.station, std::move(*notice)}};
                }
                if (shape) {
                    break;
                }
            }
        }
        if (shape) {
            return {Fault{c.station, c.kind, std::move(*shape)}, std::nullopt};
        }
    }
    return {};
}

}  // namespace CrossingSectionCheck
