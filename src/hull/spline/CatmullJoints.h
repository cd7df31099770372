#pragma once

#include <vector>

#include "platform/core/Point.h"

namespace CatmullJoints {

// Removes every sample whose X lies within 1e-5 of the X of the sample before it: the repeated
// control point at each joint, and any sample on a vertical stretch. Equal to walking down from
// the last sample and removing element c when |X(c) - X(c - 1)| < 1e-5, in one pass.
void RemoveJoints(std::vector<Point>& curve);

}  // namespace CatmullJoints
