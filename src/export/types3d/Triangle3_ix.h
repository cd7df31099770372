#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Point.h"

// One triangle of the alternative DXF road: positions in its point list (the joined station
// rings). The winding is i1, i2, i3 with the normal (p2 - p1) x (p3 - p1); that road turns a
// triangle over by exchanging i1 and i2.
struct Triangle3_ix {
    int64_t i1 = 0;
    int64_t i2 = 0;
    int64_t i3 = 0;

    Triangle3_ix() = default;
    Triangle3_ix(int64_t a, int64_t b, int64_t c) : i1(a), i2(b), i3(c) {}

    friend bool operator==(const Triangle3_ix&, const Triangle3_ix&) = default;

    // The points at i1, i2 and i3; an index outside the list is reported and gives nothing.
    std::optional<std::vector<Point3D>> GetPoints(const std::vector<Point3D>& points) const;
    // Three lines "idx: i\tX: x\tY: y\tZ: z" (plain number text), each with a line end.
    std::string IndexValue(const std::vector<Point3D>& points) const;
    // Does nothing.
    void Edges() const {}

    // The unit normal of the triangle a, b, c by the right-hand rule; (0, 0, 0) when the
    // corners lie on one line.
    static Point3D ComputeNormal(const Point3D& a, const Point3D& b, const Point3D& c);
};
