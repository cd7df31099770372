#include "hull/curves/HyExitAngles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "hull/curves/HyStationDesign.h"
#include "hull/curves/HyTables.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace Hy {
namespace {

// The guard both queries share: the answer for stations that read no table, or nothing.
std::optional<double> GuardedStation(int64_t station, const char* message) {
    if (station < 0) {
        services().messageBox(message);
        return 0.0;
    }
    const int64_t length = DesignLength();
    if (station > length) {
        services().messageBox(message);
        return 0.0;
    }
    if (station == 0 || station == length) {
        return 0.0;
    }
    return std::nullopt;
}

// A table value as a double: differences of values far from the hull's own sizes (a design the
// check refuses can still fill the tables) then never overflow, and those of real sizes, well
// below 2^53, stay exact.
double Table(const std::vector<int64_t>& table, int64_t station) {
    return static_cast<double>(checked::at(table, station));
}

// atan(run / rise); where both are 0 the side has no direction and the angle is taken as 0.
double SlopeAngle(double run, double rise) {
    const double angle = std::atan(run / rise);
    return std::isnan(angle) ? 0.0 : angle;
}

}  // namespace

double ExitAngleAboveWater(int64_t station) {
    return guarded(
        where::moduleMethod("Hy", "ExitAngleAboveWater"),
        [&] {
            if (auto early = GuardedStation(station,
                                            "Hy.ExitAngleAboveWater passed incorrect parameter "
                                            "value.")) {
                return *early;
            }
            return ExitAngleAboveWaterOf(Table(smB, station), Table(smS, station),
                                         Table(htHP, station));
        },
        0.0);
}

double ExitAngleAboveWaterOf(double seamHalfBreadth, double seamHeight, double profileHeight) {
    const double run = std::max(seamHalfBreadth - 400.0, 0.0);
    const double rise = seamHeight - profileHeight;
    return std::min(SlopeAngle(run, rise), 1.047);
}

double ExitAngleWaterSeam(int64_t station) {
    return guarded(
        where::moduleMethod("Hy", "ExitAngleWaterSeam"),
        [&] {
            if (auto early = GuardedStation(
                    station, "Hy.ExitAngleWaterSeam passed incorrect parameter value.")) {
                return *early;
            }
            const double run = Table(smB, station) - Table(waL, station);
            const double base = std::max(Table(htHP, station), 0.0);
            const double rise = Table(smS, station) - base;
            return SlopeAngle(run, rise);
        },
        0.0);
}

}  // namespace Hy
