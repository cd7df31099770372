#pragma once

#include <vector>

#include "platform/core/Point.h"

// The skin outline of a station: the right half of the section reduced inward by the skin
// thickness, the edge of the bulkhead that carries the skin.
//
// The section is the right half of a symmetric outline (X the half-breadth, Y the height; from
// the deck on the centre line to the keel on the centre line). The skin outline is the right half
// of the region that lies inside the whole section (both halves) at least the skin thickness from
// its outline:
// - along a segment it runs parallel at the thickness; at a corner that turns inward it is the
//   meeting point of the neighbouring parallels, at a corner that turns outward it follows the
//   arc around the corner (a single meeting point where the turn is small enough to stay within
//   0.02 mm of the arc);
// - parts of the section too small for the thickness (a short segment at a tight bend, a bulge or
//   a neck thinner than twice the thickness) drop out, so the outline never crosses itself and
//   never leaves the hull;
// - where the section is thinner than twice the thickness the skin fills it: the outline runs
//   down the centre line there, so it always runs from (0, deck - thickness) to
//   (0, keel + thickness), deck and keel being the heights of the section's first and last node;
// - a bulge that keeps room for a bulkhead only beyond a neck too thin for one (an island apart
//   from the centre line) is left out;
// - a section whose depth is at most twice the thickness gives no outline.
namespace SkinOutline {

// The skin outline of a right-half section for a thickness above 0; empty for a section of fewer
// than two distinct nodes.
std::vector<Point> Build(const std::vector<Point>& halfSection, double thickness);

}  // namespace SkinOutline
