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
// writes, the plain distance between two points, the diagonal's exit angle and the bisection of
// the arc solvers.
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

// The arc solvers' search for the outline that holds the target area. The outline is described
// by one parameter (a length or a junction point) that runs from the end whose outline holds
// less area to the end whose outline holds more. The interval is halved at most 21 times, until
// the area at its midpoint lies within the tolerance of the target. The last midpoint, and
// whether it came within the tolerance (a solver reports the other case as limited out). An area
// that is not a number counts as too small.
template <class T>
struct Bisection {
    T at;
    bool withinTolerance;
};

template <class T, class Midpoint, class AreaAt>
Bisection<T> BisectForArea(T lessArea, T moreArea, double target, double tolerance,
                           Midpoint midpoint, AreaAt areaAt) {
    constexpr int kMostHalvings = 21;
    T middle{};
    for (int i = 0; i < kMostHalvings; ++i) {
        middle = midpoint(lessArea, moreArea);
        const double area = areaAt(middle);
        if (std::abs(area - target) < tolerance) {
            return {middle, true};
        }
        if (area > target) {
            moreArea = middle;
        } else {
            lessArea = middle;
        }
    }
    return {middle, false};
}

}  // namespace UWXS::support
