#pragma once

#include <cstdint>
#include <memory>

#include "polyline/PolylineG.h"

// The seven named hull polylines the plan and profile views draw: node X the station in
// millimetres, node Y a length in millimetres. Each holds no polyline until Initialize.
namespace Pyl {

extern std::shared_ptr<PolylineG> deckProfile;
extern std::shared_ptr<PolylineG> hullProfile;
extern std::shared_ptr<PolylineG> seamBird;
extern std::shared_ptr<PolylineG> seamBirdMirror;
extern std::shared_ptr<PolylineG> seamSide;
extern std::shared_ptr<PolylineG> waterline;
extern std::shared_ptr<PolylineG> waterlineMirror;

// Which plan-view polyline MirrorY copies to the other side of the centre line.
enum class Symmetric : int64_t { seamBird = 0, waterline = 1 };

// Gives each of the seven a new, empty polyline.
void Initialize();

// Rebuilds the mirror of the chosen polyline: the same X, Y negated, new nodes of its own. The
// mirror's derived data is left for UpdateAncillaryDataAllPolylines. Any other value does nothing.
void MirrorY(Symmetric which);

// Recomputes the segment lengths, total length and extreme indices of all seven.
void UpdateAncillaryDataAllPolylines();

// Drops all seven polylines (the state before Initialize).
void Reset();

}  // namespace Pyl
