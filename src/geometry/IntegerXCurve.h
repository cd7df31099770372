#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// A curve sampled at every whole X.
namespace MathMethods {

// One value per whole X from the chain's first to its last X: the curve's Y there by linear
// interpolation, times the multiplier, rounded. The first and last X of `apExist` are rounded
// in place (and nudged apart from their neighbours); `values` is resized so that its last index
// is the last X. With `checkAscending`, X not strictly ascending shows a message and leaves
// `values` untouched.
void CalcPointArrayEveryIntegerX(std::vector<Point>& apExist, std::vector<int64_t>& values,
                                 int64_t multiplier, bool checkAscending);

}  // namespace MathMethods
