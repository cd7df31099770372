/*
 * Builds a station's outline parts once and serves its near-equally spaced sections at any segment
 * count from that one build. The constructor copies each built part into a SpacedPart, which
 * measures it, then counts the part ends that will not meet and notes whether every part is
 * provable. Take and ProvedSound each make a fresh SpacedSectionNodes from this stored state for
 * their n, inside guarded, falling back on null or false.
 */
#include "section/SpacedSections.h"

#include <algorithm>
#include <optional>

#include "hull/curves/HyStationDesign.h"
#include "platform/core/ErrorHandling.h"
#include "section/HairlineLoops.h"
#include "section/SectionContacts.h"
#include "section/SectionParts.h"
#include "section/SpacedSectionParts.h"

namespace {

constexpr Location kWhere = where::windowMethod("winMain", "CreateRtPolyApproxEqual");

// Whether the proof that a section holds together can rest on the runs of its parts.
bool provable(const std::vector<SpacedPart>& parts) {
    return std::all_of(parts.begin(), parts.end(),
                       [](const SpacedPart& part) { return part.Provable(); });
}

}  // namespace

SpacedSections::SpacedSections(int64_t station) : station_(SectionParts::HeldStation(station)) {
    guarded(kWhere, [&] {
        // The design scope lasts only through the build; Take and ProvedSound read the stored
        // parts and open none.
        const Hy::StationDesignScope design;
        // End sections need no parts: built_ is set with parts_ left empty, and Take returns
        // EndSection's result instead.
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
        // Pointers are taken in a second loop, after parts_ has stopped growing: emplace_back can
        // reallocate and would leave earlier pointers dangling.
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
            section->nodes() = Nodes(n).All();
            HairlineLoops::Remove(section->nodes());
            return section;
        },
        nullptr);
}

bool SpacedSections::ProvedSound(int64_t n) const {
    return guarded(
        kWhere,
        [&] {
            // SpacedSectionNodes holds at most kMostParts placed parts in a fixed array, so a
            // section of more parts is not proved.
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
            // The first node must lie on the centre line and the closing node below it, or the
            // section is not shown sound.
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
