#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The stations a grid text file covers: start, start + interval, ... while not past the end.
struct GridSpan {
    int64_t start = 100;
    int64_t end = 100;
    int64_t interval = 100;  // at least 1; a smaller one steps no further than the start

    std::vector<int64_t> Stations() const;
    // The last station visited, which falls short of the end when the span is not a whole
    // number of intervals.
    int64_t LastStation() const;
    // "Position evaluated: 10.0" without a line end for one station; for a span, "Span
    // evaluated: start … § end … § interval …" in centimetres with a line end.
    std::string PositionLine() const;
};
