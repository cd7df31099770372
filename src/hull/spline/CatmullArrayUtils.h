#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

namespace ArrayUtilsPythonInspired {

// Replaces the array's content by lastIndex + 1 points at (0, 0); -1 leaves it empty. A last
// index below -1 is reported as an unexpected exception and the array is left as it was.
void PointArrayResize(std::vector<Point>& points, int64_t lastIndex);

}  // namespace ArrayUtilsPythonInspired
