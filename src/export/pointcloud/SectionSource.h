#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "polyline/PolylineG.h"

namespace PointCloud {

// The right half of a station's section with the given number of segments (the section
// builder's near-equally spaced section); null when it cannot be built, the builder having
// reported why.
using SectionSource = std::function<std::shared_ptr<PolylineG>(int64_t station, int64_t segments)>;

}  // namespace PointCloud
