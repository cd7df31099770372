#pragma once

#include <cstdint>
#include <vector>

#include "platform/Point.h"

// Every candidate of the blue-noise selection filed in a uniform 3-D grid of cubic cells at
// least the minimum distance wide: all candidates closer than that distance to a point lie in
// the point's own cell and the 26 around it. Only occupied cells take room (an open-addressing
// table from packed cell numbers to cells), and the candidates of a cell are listed together,
// so the work of a search follows the candidates near the point, not the size of the cloud.
class CandidateGrid {
  public:
    // Files the finite candidates; minDistance above 0. More than 4294967295 candidates raise
    // InvalidArgumentException.
    CandidateGrid(const std::vector<Point3D>& points, double minDistance);

    // Calls found(index) for every candidate whose squared distance to p
    // (BlueNoise::DistanceSquared3D) lies below the squared minimum distance, p itself included
    // when it is a candidate. p must be finite.
    template <class Found>
    void ForEachCandidateCloserThanMinimum(const Point3D& p, Found&& found) const;

  private:
    struct Cell {
        int64_t x, y, z;
    };
    static constexpr uint32_t kNoCell = UINT32_MAX;

    Cell cellOf(const Point3D& p) const;
    static uint64_t keyOf(int64_t x, int64_t y, int64_t z);
    // The slot holding the key, or the empty slot where it would go.
    std::size_t slotOf(uint64_t key) const;
    // The number of the key's cell, kNoCell when no candidate lies in it.
    uint32_t cellNumberOf(uint64_t key) const;
    // The number of the key's cell, a new one when it had none.
    uint32_t addCell(uint64_t key);
    void grow();
    template <class Visit>
    void forEachFiledCandidate(Visit&& visit);

    const std::vector<Point3D>& points_;
    Point3D origin_{};
    double cellSize_ = 0.0;
    double minDistanceSquared_ = 0.0;
    std::vector<uint64_t> keys_;    // 0: an empty slot
    std::vector<uint32_t> cellAt_;  // the cell number of the slot's key
    int shift_ = 0;                 // 64 - log2 of the table size
    uint32_t cellCount_ = 0;
    std::vector<uint32_t> start_;    // per cell, where its candidates begin in members_
    std::vector<uint32_t> members_;  // candidate indices, cell by cell
};

#include "export/pointcloud/BlueNoise.h"

template <class Found>
void CandidateGrid::ForEachCandidateCloserThanMinimum(const Point3D& p, Found&& found) const {
    const Cell c = cellOf(p);
    for (int64_t dy = -1; dy <= 1; ++dy) {
        for (int64_t dz = -1; dz <= 1; ++dz) {
            for (int64_t dx = -1; dx <= 1; ++dx) {
                const uint32_t cell = cellNumberOf(keyOf(c.x + dx, c.y + dy, c.z + dz));
                if (cell == kNoCell) {
                    continue;
                }
                for (uint32_t k = start_[cell]; k < start_[cell + 1]; ++k) {
                    const uint32_t index = members_[k];
                    if (BlueNoise::DistanceSquared3D(p, points_[index]) < minDistanceSquared_) {
                        found(index);
                    }
                }
            }
        }
    }
}
