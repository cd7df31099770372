#pragma once

#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Point.h"
#include "util/Dou2Array.h"

// The rows of a paired array as points, column 1 as x and column 2 as y. Columns of different
// lengths raise one InvalidArgumentException for the whole array, instead of one report per
// missing row.
inline std::vector<Point> pairedRowsAsPoints(const Dou2Array& rows) {
    if (rows.ar1.size() != rows.ar2.size()) {
        throw InvalidArgumentException("Dou2Array: the two columns differ in length");
    }
    std::vector<Point> points(rows.ar1.size());
    for (std::size_t r = 0; r < points.size(); ++r) {
        points[r] = Point{rows.ar1[r], rows.ar2[r]};
    }
    return points;
}
