#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"
#include "platform/core/shapes/Group2D.h"
#include "polyline/PolylineG.h"

class QPainter;

// The cross-section on a printed page: the full outline (the right half and its mirror image
// about the centreline) as a thin black line in a faint grey band, and optionally the
// skin-reduced outline inside it as a thin red line in a faint pink band.
namespace PP {

// Page pixels of the outline: every node of the right half in stored order (X to the right, Y
// up the page, at rezX and scalePrint from the origin at (offsetX, offsetY)), then the mirror
// images of the nodes between the last and the first back towards the start: 2n - 2 points.
std::vector<Point> OutlinePoints(const PolylineG& section, int64_t offsetX, int64_t offsetY);

// The same for the skin outline, except that a last node off the centreline is mirrored too, so
// that the shell closes across the centreline: 2m - 2 points, or 2m - 1.
std::vector<Point> SkinPoints(const PolylineG& skin, int64_t offsetX, int64_t offsetY);

// A skin outline of fewer nodes has no last node worth mirroring: it is left out.
inline constexpr int64_t kFewestSkinNodes = 2;

// Outline line, outline band, then (with a skin outline) skin line and skin band.
Group2DPtr ShellGroup(int64_t offsetX, int64_t offsetY, const PolylineG& section,
                      const PolylineG* skin);
void DrawShellWhich(QPainter& surface, int64_t offsetX, int64_t offsetY, const PolylineG& section,
                    const PolylineG* skin);

}  // namespace PP
