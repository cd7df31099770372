/*
 * Spreads whole-number stations evenly through the open gap between two stations, and turns a 2-D
 * section point at a station into a 3-D point.
 */
#include <algorithm>
#include <cmath>

#include "export/stations/DXFm.h"

namespace DXFm {

std::vector<int64_t> FillGap(int64_t start, int64_t finish, double spacing) {
    const int64_t span = finish - start;
    // A spacing that is not a number fails this test as well.
    if (span <= 1 || !(spacing > 1.0)) {
        return {};
    }
    const double parts = std::round(static_cast<double>(span) / spacing);
    // The count is the rounded number of parts minus one, capped at span - 1 so the stations stay
    // distinct; 0 to 100 at spacing 30 gives 3 parts, so two stations, 33 and 66.
    const int64_t count = std::min<int64_t>(span - 1, static_cast<int64_t>(parts) - 1);
    if (count <= 0) {
        return {};
    }
    std::vector<int64_t> stations;
    stations.reserve(static_cast<std::size_t>(count));
    for (int64_t i = 1; i <= count; ++i) {
        int64_t value = start + (i * span) / (count + 1);
        if (value <= start) {
            value = start + i;
        }
        if (value >= finish) {
            value = finish - (count + 1 - i);
        }
        stations.push_back(value);
    }
    return stations;
}

Point3D PtAtPositionToPt3D(double position, const Point& sectionPoint) {
    return {sectionPoint.X, position, sectionPoint.Y};
}

}  // namespace DXFm
