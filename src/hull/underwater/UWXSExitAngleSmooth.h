#pragma once

#include <cstdint>

// Module UWXS, the smoothing of exit angles where the hull curves' values (outside stations)
// meet the solvers' values (inside stations): a cubic Bezier blend over a window around "Enter"
// and one around "Leave", and station 1 extrapolated from stations 2 and 3.
namespace UWXS {

// Expects a filled table; refuses, with a system-log line, while station 10 still holds -1.
void ExitAngleSmooth();

// The stations one window blends, first and last, and the length of its control arms. A window
// is shortened where the design puts it against an end of the table, so that it and the
// neighbour beyond each end stay inside; its arms then shrink to half its span at most.
struct SmoothWindow {
    int64_t first = 0;
    int64_t last = 0;
    int64_t arm = 0;
    bool Usable() const { return last > first; }
};
// The bow window, nominally "Enter" - 1 to "Enter" + 300, and the stern window, nominally
// "Leave" - 300 to "Leave" + 1, in a table whose last index is lastIndex.
SmoothWindow BowWindow(int64_t enter, int64_t lastIndex, int64_t arm);
SmoothWindow SternWindow(int64_t leave, int64_t lastIndex, int64_t arm);

}  // namespace UWXS
