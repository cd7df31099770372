#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// The common frame of the five polyline builders.
namespace Hy::PolylineSampling {

// A step the builders accept for a table: from 2 up to a quarter of its last index (integer
// division). An empty table accepts none.
inline bool StepAccepted(const std::vector<int64_t>& table, int64_t step) {
    const int64_t last = static_cast<int64_t>(table.size()) - 1;
    return last != -1 && step >= 2 && step <= last / 4;
}

// The node of a station: X the station, Y the table value in millimetres (hundredths kept).
Point Node(const std::vector<int64_t>& table, int64_t station);

// Appends nodes at first, first + step, ... while the station is at most `until`.
void AppendRun(std::vector<Point>& nodes, const std::vector<int64_t>& table, int64_t first,
               int64_t step, int64_t until);

}  // namespace Hy::PolylineSampling
