/*
 * Turns table entries into polyline nodes. x is the station in millimetres and y is the stored
 * hundredths divided by 100, so 2550 at station 40 gives the node (40, 25.5).
 */
#include "hull/curves/HyPolylineSampling.h"

#include "platform/core/Checked.h"

namespace Hy::PolylineSampling {

Point Node(const std::vector<int64_t>& table, int64_t station) {
    return {static_cast<double>(station), static_cast<double>(checked::at(table, station)) / 100.0};
}

void AppendRun(std::vector<Point>& nodes, const std::vector<int64_t>& table, int64_t first,
               int64_t step, int64_t until) {
    for (int64_t s = first; s <= until; s += step) {
        nodes.push_back(Node(table, s));
    }
}

}  // namespace Hy::PolylineSampling
