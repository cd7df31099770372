#include "ui/location/StationSelection.h"

namespace StationSelection {

std::vector<int64_t> Stations(int64_t start, int64_t end, int64_t interval) {
    if (start == end || interval < 1) {
        return {start};
    }
    std::vector<int64_t> stations;
    if (end >= start) {
        stations.reserve(static_cast<std::size_t>((end - start) / interval + 1));
    }
    for (int64_t x = start; x <= end; x += interval) {
        stations.push_back(x);
        if (end - x < interval) {
            break;  // the next step would pass the end (and must not overflow)
        }
    }
    return stations;
}

}  // namespace StationSelection
