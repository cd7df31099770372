#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXSTable.h"
#include "platform/core/Checked.h"
#include "platform/core/Location.h"
#include "platform/core/Point.h"

// What every bottom-type solver shares: its location for the closing handler, the record it
// writes, the plain distance between two points and the diagonal's exit angle.
namespace UWXS::support {

inline Location at(std::string_view method) {
    return where::moduleMethod("UWXS", method);
}

inline UWArea& Record(int64_t positionMM) {
    return checked::at(acUWA, positionMM);
}

inline double DistanceTo(const Point& a, const Point& b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    return std::sqrt(dx * dx + dy * dy);
}

// The diagonal's angle from the vertical at the waterline edge point.
inline double DiagonalExitAngle() {
    return std::atan(HUWV::wthPastMinKeel / std::abs(HUWV::drft));
}

}  // namespace UWXS::support
