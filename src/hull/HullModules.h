#pragma once

// The hull modules together (Hy, Pyl, HUWV, UWXS, XSM): what a design's computation leaves in
// them belongs to that design alone.
namespace HullModules {

// Empties every hull module, as before any design was computed: a design computed next starts
// from nothing of the one before (the hull profile, say, is filled again only when the length
// changes).
void Reset();

}  // namespace HullModules
