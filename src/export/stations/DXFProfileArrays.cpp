// The station-array model's hull profile arrays on the 10-mm grid, and the keel-width lines.
#include <algorithm>
#include <cmath>
#include <vector>

#include "export/stations/DXF.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace {

constexpr int64_t kGrid = 10;

bool offGrid(int64_t position) {
    return position % kGrid != 0;
}

// The last index of the grid 10, 20, … : zStern x 0.1 - 2, truncated toward zero.
int64_t lastGridIndex(int64_t zStern) {
    return static_cast<int64_t>(static_cast<double>(zStern) * 0.1 - 2.0);
}

// The station list: every grid position and, where they are off the grid, zEnter and zLeave,
// ascending.
std::vector<int64_t> stationList(int64_t zStern, int64_t zEnter, int64_t zLeave) {
    std::vector<int64_t> stations;
    const int64_t lastGrid = lastGridIndex(zStern);
    for (int64_t i = 0; i <= lastGrid; ++i) {
        stations.push_back((i + 1) * kGrid);
    }
    for (int64_t position : {zEnter, zLeave}) {
        if (offGrid(position)) {
            stations.push_back(position);
        }
    }
    std::sort(stations.begin(), stations.end());
    return stations;
}

// The straight line from the width at height 0 to the end point; an end point at height 0
// gives no line, and the width at height 0 stands.
double keelWidth(double y, double atWater, double endX, double endY) {
    if (endY == 0.0) {
        return atWater;
    }
    return atWater + (y / endY) * (endX - atWater);
}

}  // namespace

void DXF::DimensionActPreArrays() {
    guarded(where::classMethod("DXF", "DimensionActPreArrays"), [&] {
        int64_t last = upperBound(ActDkY);
        if (last < 0) {
            last = lastGridIndex(zStern);
            int64_t lastWater = zLeave / kGrid - zEnter / kGrid - 2;
            OffsetActPreWa = zEnter / kGrid;
            if (offGrid(zEnter)) {
                ++last;
                ++OffsetActPreWa;
            }
            if (offGrid(zLeave)) {
                ++last;
                ++lastWater;
            }
            for (std::vector<double>* full : {&ActDkY, &ActKlY, &ActSmX, &ActSmY}) {
                resizeToUpperBound(*full, last);
            }
            resizeToUpperBound(ActWaX, lastWater);
            for (std::vector<double>* full : {&PreDkY, &PreKlY, &PreSmX, &PreSmY}) {
                resizeToUpperBound(*full, last);
            }
            resizeToUpperBound(PreWaX, lastWater);
            resizeToUpperBound(ActPreZmm, last);
        }
        const std::vector<int64_t> stations = stationList(zStern, zEnter, zLeave);
        for (int64_t i = 0; i <= last; ++i) {
            checked::at(ActPreZmm, i) = checked::at(stations, i);
        }
    });
}

double DXF::rTestSinvalue_StartDeltaCosvalue(int64_t start, int64_t delta, double cosine) const {
    return static_cast<double>(start) + static_cast<double>(delta) * std::sin(std::acos(cosine));
}

double DXF::rKeelWidthBowOutOfWater(double y) const {
    return keelWidth(y, static_cast<double>(xEnterLeave), xBow, yBow);
}

double DXF::rKeelWidthSternOutOfWater(double y) const {
    return keelWidth(y, static_cast<double>(xEnterLeave), xStern, yStern);
}

void DXF::FreeProfileMemory() {
    for (std::vector<double>* profile : {&ActDkY, &ActKlY, &ActSmY, &ActSmX, &ActWaX, &PreDkY,
                                         &PreKlY, &PreSmY, &PreSmX, &PreWaX}) {
        *profile = {};
    }
    ActPreZmm = {};
    bulkLoc = {};
}
