#pragma once

#include <vector>

#include "platform/core/Point.h"

// Where two outline parts of a section meet at a shallow angle (the side arriving at the waterline
// from below on a hull that tumbles home, a dished deck rising into the seam corner beside the
// side), the joined outline can cross, touch or run back along itself over a fraction of a
// millimetre: a loop too small for any output to show, which would still make the outline cross
// itself. Such loops are parted, so that every output (the view, the prints, the grid files, the
// rings of the 3-D files) takes a simple outline; a larger loop is left as it is, for the design
// check to refuse.
namespace HairlineLoops {

struct Bound {
    double area;   // mm², every lobe counted
    double width;  // mm: the loop's mean width, twice its area over its perimeter
};

// A loop is a hairline when it is narrower than the 0.085 mm line a template is printed with (one
// pixel at 300 dpi), so that the printed line covers it, and covers under 0.05 mm², below what the
// grid files and the 3-D files resolve (0.1 mm). The area is the area the loop covers, each of its
// lobes counted, not its net area: a figure eight whose lobes turn opposite ways nets to nothing
// whatever their size. The loops of accepted designs, where a side arrives at the waterline from
// below or a rim at the seam narrows below the hundredth the 3-D files' sections are rounded to,
// cover up to 0.021 mm² and are up to 0.025 mm wide; real folds cover 0.5 mm² and more and are a
// fifth of a millimetre wide or more.
//
// A hairline loop is parted, never cut off, whatever its length: a long thin one is a rim whose tip
// is a designed point, a seam corner or a waterline point, that the short way past the loop would
// cut off. The loop runs from the point where it closes out to its tip (its node farthest from that
// point) and back. Its way out and its way back are moved apart, across the line from the closing
// point to the tip, until the way back runs at least kPartingGap beside the way out, on the side
// where the outline leaves the loop. A node moves only across that line, by what it stood on the
// wrong side plus the gap, and never further than the printed line (kHairlineLoop.width) from where
// it was built; the tip does not move, nor any node outside the loop but those on its closing
// point. So no point of the outline, between its nodes or on them, moves further than the printed
// line: the seam corner, the waterline point and the keel stay where the design puts them, within
// the line that draws them, and a rim is drawn the same at neighbouring stations whether its sides
// cross by a hair or not. A hairline loop that cannot be parted so (a node further from the other
// way than the printed line, or a way that does not run steadily along the line to the tip) is left
// for the design check to refuse.
inline constexpr Bound kHairlineLoop{0.05, 0.085};

// How far the way back runs beside the way out of a parted loop, mm: the hundredth the 3-D files'
// sections are rounded to, so that a rim thinner than that, which the rounding closed, is opened
// again by as much as the rounding moved it.
inline constexpr double kPartingGap = 0.01;

// The size of the loop that the outline makes between segment `first` and the later segment
// `second`, closed at `point`, where they meet.
Bound LoopSize(const std::vector<Point>& nodes, std::size_t first, std::size_t second,
               const Point& point);

// Parts every hairline loop of the outline, one after another, until it has none, or one that is
// larger or cannot be parted within the printed line. The outline keeps its node count and the
// order of its nodes, which the rings of the 3-D files need.
void Remove(std::vector<Point>& nodes);

}  // namespace HairlineLoops
