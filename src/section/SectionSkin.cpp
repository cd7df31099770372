/*
 * Provides helpers for the skin section build: a station clamp that keeps away from both hull
 * ends, a check that logs and reports a zero skin thickness, and a squared distance.
 */
#include "section/SectionSkin.h"

#include <algorithm>
#include <string>

#include "hull/curves/HyStationDesign.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"

namespace SectionSkin {

int64_t HeldStation(int64_t station) {
    // Clamps to the range 1 to DesignLength() - 1, so 0 becomes 1 and neither end station is
    // reached.
    station = std::max<int64_t>(1, station);
    return std::min<int64_t>(station, Hy::DesignLength() - 1);
}

bool ThicknessPresent(int64_t skinThickness) {
    if (skinThickness != 0) {
        return true;
    }
    services().systemLog("2025 § 03/26/25 1708 ¢ • " + RtrnDateString::rsAlphaTime(12, false) +
                         " • CreateRtSkinPoly called and there is no skin thickness present");
    services().messageBox(
        "CreateRtSkinPoly called when there is no skin thickness which should not happen");
    return false;
}

double SquaredDistance(const Point& p, const Point& centre) {
    // Measures X from the centre line, x = 0, whatever centre.X is.
    return p.X * p.X + (p.Y - centre.Y) * (p.Y - centre.Y);
}

}  // namespace SectionSkin
