#pragma once

#include <memory>

#include "polyline/PolylineG.h"

// A polyline handed to a canvas that reads it at once and keeps nothing of it: a pointer that
// owns nothing, for polylines the window or the hull model own.
inline std::shared_ptr<PolylineG> borrowed(PolylineG& polyline) {
    return std::shared_ptr<PolylineG>(std::shared_ptr<void>(), &polyline);
}
