/*
 * Owns the seven named hull polylines and the operations over them. Initialize gives each a new
 * polyline, MirrorY rebuilds a mirror from its source, UpdateAncillaryDataAllPolylines refreshes
 * derived data, and Reset drops them. Reset is registered with ModuleState when the program loads.
 * All lists the seven pointers so that every loop uses one order.
 */
#include "hull/curves/Pyl.h"

#include <array>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/ModuleState.h"

namespace Pyl {

std::shared_ptr<PolylineG> deckProfile;
std::shared_ptr<PolylineG> hullProfile;
std::shared_ptr<PolylineG> seamBird;
std::shared_ptr<PolylineG> seamBirdMirror;
std::shared_ptr<PolylineG> seamSide;
std::shared_ptr<PolylineG> waterline;
std::shared_ptr<PolylineG> waterlineMirror;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

namespace {

// The seven in the order Initialize and the refresh take them.
std::array<std::shared_ptr<PolylineG>*, 7> All() {
    return {&deckProfile, &hullProfile, &seamBird,       &seamBirdMirror,
            &seamSide,    &waterline,   &waterlineMirror};
}

}  // namespace

void Initialize() {
    guarded(where::moduleMethod("Pyl", "Initialize"), [&] {
        for (auto* polyline : All()) {
            *polyline = std::make_shared<PolylineG>();
        }
    });
}

// Values outside the two cases return before any polyline is touched.
void MirrorY(Symmetric which) {
    guarded(where::moduleMethod("Pyl", "MirrorY"), [&] {
        std::shared_ptr<PolylineG>* source = nullptr;
        std::shared_ptr<PolylineG>* target = nullptr;
        switch (which) {
            case Symmetric::seamBird:
                source = &seamBird;
                target = &seamBirdMirror;
                break;
            case Symmetric::waterline:
                source = &waterline;
                target = &waterlineMirror;
                break;
            default:
                return;
        }
        const PolylineG::NodeArray& from = checked::deref(*source).nodes();
        PolylineG& to = checked::deref(*target);
        // The mirror is emptied first. Its nodes are then sized to the source's count, and node i
        // becomes (X, -Y) of source node i.
        to.EmptyAll();
        PolylineG::NodeArray& nodes = to.nodes();
        nodes.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            nodes[i] = Point{from[i].X, -from[i].Y};
        }
    });
}

void UpdateAncillaryDataAllPolylines() {
    guarded(where::moduleMethod("Pyl", "UpdateAncillaryDataAllPolylines"), [&] {
        // Polylines are refreshed in the order All gives.
        for (auto* polyline : All()) {
            checked::deref(*polyline).CalcAncillaryData();
        }
    });
}

void Reset() {
    for (auto* polyline : All()) {
        // Only the pointer is reset; a polyline still held by another shared_ptr stays alive.
        polyline->reset();
    }
}

}  // namespace Pyl
