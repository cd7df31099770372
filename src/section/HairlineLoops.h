#pragma once

#include <vector>

#include "platform/core/Point.h"

// Where two outline parts of a section meet at a shallow angle (the side arriving at the waterline
// from below on a hull that tumbles home, say), the joined outline can cross, touch or run back
// along itself over a fraction of a millimetre: a loop too small for any output to show, which
// would still make the outline cross itself. Such loops are cut away, so that every output (the
// view, the prints, the grid files, the rings of the 3-D files) takes a simple outline; a larger
// loop is left as it is, for the design check to refuse.
namespace HairlineLoops {

struct Bound {
    double area;   // mm²
    double width;  // mm: the loop's mean width, twice its area over its perimeter
};

// A loop is a hairline when it is narrower than the 0.085 mm line a template is printed with (one
// pixel at 300 dpi), so that the printed line covers it, and holds under 0.05 mm², below what the
// grid files and the 3-D files resolve (0.1 mm): a builder can neither see nor saw it, whatever
// its length. The loops seen where a side arrives at the waterline from below hold 0.0002 to
// 0.016 mm²; real folds hold 0.5 mm² and more and are a fifth of a millimetre wide or more.
inline constexpr Bound kHairlineLoop{0.05, 0.085};

// The size of the loop that the outline makes between segment `first` and the later segment
// `second`, closed at `point`, where they meet.
Bound LoopSize(const std::vector<Point>& nodes, std::size_t first, std::size_t second,
               const Point& point);

// Cuts away every hairline loop of the outline, one after another, until it has none or a larger
// one: the nodes inside a loop are moved onto the short way past it (the point where the loop
// closes, and the straight runs to the nodes on either side of it), so the outline keeps its node
// count, which the rings of the 3-D files need.
void Remove(std::vector<Point>& nodes);

}  // namespace HairlineLoops
