#pragma once

#include <cstdint>

#include "platform/core/Point.h"

// What both skin offsets do alike before and while they move the nodes of a section.
namespace SectionSkin {

// The station held within 1 and "Length" - 1: the end stations have no section to offset.
int64_t HeldStation(int64_t station);

// False, with a system-log line and a message, for a skin thickness of 0.
bool ThicknessPresent(int64_t skinThickness);

// The squared distance of p from the centre point (0, centre.Y) of a section: of two offset
// candidates, the nearer one lies inside the hull.
double SquaredDistance(const Point& p, const Point& centre);

}  // namespace SectionSkin
