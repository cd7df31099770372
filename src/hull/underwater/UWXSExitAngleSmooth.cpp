/*
 * Rewrites exit angles in place with cubic Bezier blends over station number. Each window keeps
 * its end values, and its control points sit an arm inward, with heights extrapolated from the
 * step to the neighbour outside. Station 1 is set first, then the bow window, then the stern
 * window, each only when Clamped leaves it usable.
 */
#include "hull/underwater/UWXSExitAngleSmooth.h"

#include <algorithm>

#include "design/OpenDesign.h"
#include "geometry/Bezier.h"
#include "hull/underwater/UWSolverSupport.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace UWXS {
namespace {

// Stations a window reaches inward from "Enter" or "Leave"; kArm, half of it, is the arm before
// Clamped shortens it.
constexpr int64_t kWindowReach = 300;
constexpr int64_t kArm = 150;

double& ExitAngle(int64_t station) {
    return checked::at(acUWA, station).exitAng;
}

SmoothWindow Clamped(int64_t first, int64_t last, int64_t lastIndex, int64_t arm) {
    SmoothWindow window;
    window.first = std::max<int64_t>(first, 1);
    window.last = std::min<int64_t>(last, lastIndex - 1);
    // Example: first 4, last 305 and lastIndex 100 give last 99 and arm min(150, 95 / 2) = 47;
    // clamping to 1 and lastIndex - 1 keeps the neighbours first - 1 and last + 1 readable.
    window.arm = std::min<int64_t>(arm, (window.last - window.first) / 2);
    return window;
}

double StationX(int64_t station) {
    return static_cast<double>(station);
}

// The control values add the arm times the step toward the station just outside the window; the
// blend's shape near bow and stern rests on these signs as they stand.
void SmoothBow(const SmoothWindow& window) {
    const int64_t first = window.first;
    const int64_t last = window.last;
    const double arm = static_cast<double>(window.arm);
    const double c1 = ExitAngle(first) + arm * (ExitAngle(first - 1) - ExitAngle(first));
    const double c2 = ExitAngle(last) + arm * (ExitAngle(last + 1) - ExitAngle(last));
    const Point e1{StationX(first), ExitAngle(first)};
    const Point e2{StationX(last), ExitAngle(last)};
    const Point control1{StationX(first) + arm, c1};
    const Point control2{StationX(last) - arm, c2};
    for (int64_t j = first; j <= last; ++j) {
        // The ends and controls are all read before this loop, so the rewritten stations never
        // feed back into the curve.
        ExitAngle(j) = MathRtrnDou::BezierY_FromKnownX(e1, e2, control1, control2, StationX(j));
    }
}

// The stern curve runs from its outer end (E1, the larger station) inward. Where the outer
// control value would be negative, both arms shorten once to seven tenths.
void SmoothStern(const SmoothWindow& window) {
    const int64_t first = window.first;
    const int64_t last = window.last;
    int64_t arm = window.arm;
    const double slope = ExitAngle(last) - ExitAngle(last + 1);
    double c1 = ExitAngle(last) - static_cast<double>(arm) * slope;
    if (c1 < 0) {
        // E.g. an arm of 150 becomes 105; the product is truncated, and c1 may still be negative
        // after it.
        arm = static_cast<int64_t>(static_cast<double>(arm) * 0.7);
        c1 = ExitAngle(last) - static_cast<double>(arm) * slope;
    }
    const double armX = static_cast<double>(arm);
    const double c2 = ExitAngle(first) - armX * (ExitAngle(first - 1) - ExitAngle(first));
    const Point e1{StationX(last), ExitAngle(last)};
    const Point e2{StationX(first), ExitAngle(first)};
    const Point control1{StationX(last) - armX, c1};
    const Point control2{StationX(first) + armX, c2};
    for (int64_t j = first; j <= last; ++j) {
        // The floor keeps each stern angle at 0.001 or above, however low the curve dips.
        ExitAngle(j) = std::max(
            MathRtrnDou::BezierY_FromKnownX(e1, e2, control1, control2, StationX(j)), 0.001);
    }
}

}  // namespace

SmoothWindow BowWindow(int64_t enter, int64_t lastIndex, int64_t arm) {
    return Clamped(enter - 1, enter + kWindowReach, lastIndex, arm);
}

SmoothWindow SternWindow(int64_t leave, int64_t lastIndex, int64_t arm) {
    return Clamped(leave - kWindowReach, leave + 1, lastIndex, arm);
}

void ExitAngleSmooth() {
    guarded(support::at("ExitAngleSmooth"), [] {
        // -1 marks an unfilled record; this read needs station 10 to exist in the table.
        if (ExitAngle(10) == -1) {
            services().systemLog("ExitAngleSmooth: Cannot smooth before exit angles established.");
            return;
        }
        const int64_t enter = App::Kavra.riValue("Enter");
        const int64_t leave = App::Kavra.riValue("Leave");
        // Linear extrapolation, E1 = 2·E2 − E3: with 0.5 and 0.6 it gives 0.4. It is done before
        // the bow window, which may start at station 1 and keep it as an end.
        ExitAngle(1) = ExitAngle(2) - (ExitAngle(3) - ExitAngle(2));
        const int64_t lastIndex = static_cast<int64_t>(acUWA.size()) - 1;
        if (const SmoothWindow bow = BowWindow(enter, lastIndex, kArm); bow.Usable()) {
            SmoothBow(bow);
        }
        if (const SmoothWindow stern = SternWindow(leave, lastIndex, kArm); stern.Usable()) {
            SmoothStern(stern);
        }
    });
}

}  // namespace UWXS
