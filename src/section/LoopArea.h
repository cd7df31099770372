#pragma once

#include <vector>

#include "platform/core/Point.h"

// The area a closed ring of points covers, every lobe counted. The signed area of a ring nets its
// lobes against one another: a figure eight whose lobes turn opposite ways nets to nothing, however
// large they are. Here the ring is split where it crosses or touches itself, again and again, until
// every piece is simple, and the pieces' areas are added without their signs. A spike of no width
// (a neighbour doubling back along its segment) adds nothing and is not split.
namespace LoopArea {

// mm², for a ring given without its closing point (the last point joins the first): its signed
// area without the sign, the lobes netted against one another.
double Net(const std::vector<Point>& ring);

// mm², every lobe counted; at least the net area.
double Covered(const std::vector<Point>& ring);

}  // namespace LoopArea
