#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Point.h"

// The input checks of the Catmull forms; each returns the message box text of a refusal.
namespace CatmullChecks {

// The refusal of CatmullMultiSegment, in this order: control points out of X order (equal X
// passes), fewer than three control points, or consecutive control points that cannot carry a
// knot.
std::optional<std::string> MultiSegmentRefusal(const std::vector<Point>& controlPoints,
                                               double alpha);

// The three X order tests of one segment, in order, then its knot intervals.
std::optional<std::string> SegmentRefusal(const std::array<Point, 4>& p, double alpha);

}  // namespace CatmullChecks
