/*
 * Lists a span's stations and writes its position line; both methods fall back to the start alone
 * when the interval is below 1.
 */
#include "export/grid/GridSpan.h"

#include "export/grid/GridText.h"

std::vector<int64_t> GridSpan::Stations() const {
    std::vector<int64_t> stations;
    if (interval < 1) {
        stations.push_back(start);
        return stations;
    }
    for (int64_t s = start; s <= end; s += interval) {
        stations.push_back(s);
    }
    return stations;
}

int64_t GridSpan::LastStation() const {
    if (interval < 1) {
        return start;
    }
    // Integer division drops the remainder: start 100, end 450, interval 100 give 100 + 3 × 100 =
    // 400.
    return start + (end - start) / interval * interval;
}

std::string GridSpan::PositionLine() const {
    using GridText::Cm;
    if (start == end) {
        return "Position evaluated: " + Cm(static_cast<double>(start), "0.0");
    }
    return "Span evaluated: start " + Cm(static_cast<double>(start), "0.0") + " § " + "end " +
           Cm(static_cast<double>(LastStation()), "0.0") + " § " + "interval " +
           Cm(static_cast<double>(interval), "0.0") + std::string(GridText::kLineEnd);
}
