#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Point.h"

// One triangle of the closed hull mesh: positions in the mesh's vertex array, counted from 0, in
// winding order. With p0, p1, p2 the vertices at idx0, idx1, idx2 the face's normal is
// (p1 - p0) x (p2 - p0); a face is turned over by exchanging idx1 and idx2.
struct Face3 {
    int64_t idx0 = 0;
    int64_t idx1 = 0;
    int64_t idx2 = 0;

    Face3() = default;
    Face3(int64_t i0, int64_t i1, int64_t i2) : idx0(i0), idx1(i1), idx2(i2) {}

    friend bool operator==(const Face3&, const Face3&) = default;

    void Flip() { std::swap(idx1, idx2); }

    // The nine corner coordinates ("0.##", no locale) separated by tabs, after the header line
    // "X0 Y0 Z0 X1 … Z2" (tab-separated) when header is true; no final line end. An index
    // outside the points is reported and gives the empty text.
    std::string rsInfoFace3(const std::vector<Point3D>& points, bool header) const;
};
