#include "section/SpacedSections.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/Apportioning.h"
#include "geometry/Numbers.h"
#include "hull/curves/HyStationDesign.h"
#include "platform/core/ErrorHandling.h"
#include "polyline/ChainMeasures.h"
#include "polyline/EqualSpacing.h"
#include "section/HairlineLoops.h"
#include "section/SectionContacts.h"
#include "section/SectionParts.h"
#include "section/SpacedSectionParts.h"

namespace {

constexpr Location kWhere = where::windowMethod("winMain", "CreateRtPolyApproxEqual");
constexpr double kJoinTolerance = 1e-4;

// Whether the proof that a section holds together can rest on the runs of its parts.
bool provable(const std::vector<SpacedPart>& parts) {
    return std::all_of(parts.begin(), parts.end(),
                       [](const SpacedPart& part) { return part.Provable(); });
}

// Appends a resampled part as PolylineG::AddPolylineSmart does with false: into an empty section
// whole; otherwise turned round when its far end lies nearer to the section's last node, and its
// first node left out when it repeats that node.
void appendPart(std::vector<Point>& section, std::vector<Point>& part) {
    if (part.empty()) {
        return;
    }
    if (section.empty()) {
        section = part;
        return;
    }
    if (part.size() == 1) {
        section.push_back(part.front());
        return;
    }
    const Point last = section.back();
    if (EqualSpacing::distance(last, part.front()) > EqualSpacing::distance(last, part.back())) {
        std::reverse(part.begin(), part.end());
    }
    auto from = part.begin();
    if (MathRtrnBool::ArePointsEqual(last, part.front(), kJoinTolerance)) {
        ++from;
    }
    section.insert(section.end(), from, part.end());
}

}  // namespace

SpacedSections::SpacedSections(int64_t station) : station_(SectionParts::HeldStation(station)) {
    guarded(kWhere, [&] {
        const Hy::StationDesignScope design;
        if (SectionParts::EndSection(station_)) {
            built_ = true;
            return;
        }
        const std::optional<std::vector<PolylineG*>> parts = SpacedSectionParts::Build(station_);
        if (!parts) {
            return;
        }
        std::vector<const std::vector<Point>*> nodes;
        for (const PolylineG* built : *parts) {
            parts_.emplace_back(built->nodes());
            partLengths_.push_back(parts_.back().length);
        }
        for (const SpacedPart& part : parts_) {
            nodes.push_back(&part.nodes);
        }
        gaps_ = SpacedSectionParts::GapsBetween(nodes);
        provable_ = provable(parts_);
        built_ = true;
    });
}

std::shared_ptr<PolylineG> SpacedSections::Take(int64_t n) const {
    return guarded(
        kWhere,
        [&]() -> std::shared_ptr<PolylineG> {
            if (!built_) {
                return nullptr;
            }
            if (auto end = SectionParts::EndSection(station_)) {
                return end;
            }
            auto section = std::make_shared<PolylineG>();
            join(section->nodes(), n);
            return section;
        },
        nullptr);
}

void SpacedSections::join(std::vector<Point>& section, int64_t n) const {
    const int64_t segments = SpacedSectionParts::SegmentsToShare(n, gaps_, parts_.size());
    const std::vector<int64_t> counts = MathArrayNum::SegmentMultipleLines(partLengths_, segments);
    section.reserve(static_cast<std::size_t>(n) + 3);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const SpacedPart& part = parts_[i];
        const int64_t nodes = counts[i] + 1;
        resampled_.clear();
        if (nodes <= 1) {
            resampled_.push_back(part.nodes.front());
        } else {
            EqualSpacing::appendEquallySpacedAlong(part.nodes.data(), part.lengths.data(),
                                                   part.nodes.size(), part.length, nodes,
                                                   resampled_);
        }
        for (Point& p : resampled_) {
            p = {SpacedSectionParts::Rounded(p.X), SpacedSectionParts::Rounded(p.Y)};
        }
        appendPart(section, resampled_);
    }
    section.push_back({0.0, SpacedSectionParts::Rounded(section.back().Y)});
    HairlineLoops::Remove(section);
}

bool SpacedSections::ProvedSound(int64_t n) const {
    return guarded(
        kWhere,
        [&] {
            if (!built_ || !provable_ || parts_.empty() ||
                parts_.size() > SpacedSectionNodes::kMostParts) {
                return false;
            }
            const SpacedSectionNodes nodes = Nodes(n);
            if (nodes.size() < 3) {
                return false;
            }
            const Point deck = nodes[0];
            const Point keel = nodes[nodes.size() - 1];
            if (deck.X != 0.0 || !(keel.Y < deck.Y)) {
                return false;
            }
            return !SectionContacts::ContactAmong(nodes, nodes.Runs()).has_value();
        },
        false);
}

SpacedSectionNodes SpacedSections::Nodes(int64_t n) const {
    return SpacedSectionNodes(parts_, partLengths_, gaps_, n);
}
