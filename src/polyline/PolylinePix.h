#pragma once

#include <memory>
#include <vector>

#include "platform/Point.h"

// The polyline of the canvas's older pixel drawing. So far it holds only its node array,
// which cnIsotropic::DrawPolyline reads; like PolylineG's, the array is a shared object.
class PolylinePix {
  public:
    using NodeArray = std::vector<Point>;

    PolylinePix() : apNuck(std::make_shared<NodeArray>()) {}

    std::shared_ptr<NodeArray> apNuck;
};
