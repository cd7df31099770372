#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "export/pointcloud/BlueNoise.h"
#include "platform/core/Point.h"

// Every candidate of the blue-noise selection filed by cells of a uniform grid at least the
// minimum distance wide, so that the candidates closer than that distance to a point are found
// among few: a row for every (Y, Z) cell pair of the candidates' bounding box, each listing its
// candidates sorted by X. A search reads the nine rows of the point's cell and its neighbours and,
// in each, the run of candidates less than the distance away in X; its work follows the
// candidates near the point, not the size of the cloud. The rows take room for the box's (Y, Z)
// cells only; where those would outnumber the candidates a good deal, the cells are made wider,
// which keeps every close pair in neighbouring rows.
class CandidateGrid {
  public:
    // Files the finite candidates; minDistance above 0. More than 4294967294 candidates raise
    // InvalidArgumentException.
    CandidateGrid(const std::vector<Point3D>& points, double minDistance);

    // Calls found(index) for every candidate whose squared distance to p
    // (BlueNoise::DistanceSquared3D) lies below the squared minimum distance, p itself included
    // when it is a candidate. p must be finite.
    template <class Found>
    void ForEachCandidateCloserThanMinimum(const Point3D& p, Found&& found) const;

  private:
    void chooseCells(double minDistance);
    void fileCandidates();
    void sortRowsByX();
    // The cell number of a coordinate on an axis, held within the box.
    int64_t cellNumber(double coordinate, double origin, int64_t cells) const;
    int64_t rowOf(const Point3D& p) const;

    const std::vector<Point3D>& points_;
    Point3D origin_{};
    double inverseCellSize_ = 0.0;
    double minDistance_ = 0.0;
    double minDistanceSquared_ = 0.0;
    int64_t cellsY_ = 1, cellsZ_ = 1;
    std::vector<uint32_t> rowStart_;  // per row, where its candidates begin in members_
    std::vector<uint32_t> members_;   // candidate indices, row by row, by X in a row
};

template <class Found>
void CandidateGrid::ForEachCandidateCloserThanMinimum(const Point3D& p, Found&& found) const {
    // A candidate less than the distance away in X lies within these bounds even as rounded.
    const double lowX = p.X - minDistance_;
    const double highX = p.X + minDistance_;
    const int64_t y = cellNumber(p.Y, origin_.Y, cellsY_);
    const int64_t z = cellNumber(p.Z, origin_.Z, cellsZ_);
    for (int64_t rowY = std::max<int64_t>(y - 1, 0); rowY <= std::min(y + 1, cellsY_ - 1); ++rowY) {
        for (int64_t rowZ = std::max<int64_t>(z - 1, 0); rowZ <= std::min(z + 1, cellsZ_ - 1);
             ++rowZ) {
            const auto row = static_cast<std::size_t>(rowY * cellsZ_ + rowZ);
            const uint32_t* const end = members_.data() + rowStart_[row + 1];
            const uint32_t* k =
                std::partition_point(members_.data() + rowStart_[row], end,
                                     [&](uint32_t member) { return points_[member].X < lowX; });
            for (; k != end && points_[*k].X <= highX; ++k) {
                if (BlueNoise::DistanceSquared3D(p, points_[*k]) < minDistanceSquared_) {
                    found(*k);
                }
            }
        }
    }
}
