#include "export/pointcloud/CandidateGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Exceptions.h"

namespace {

// A cell number takes 21 bits of the packed key on each axis; numbers are shifted by one so
// that the neighbours of cell 0 have a key too, and no key is 0.
constexpr int kBitsPerAxis = 21;
constexpr int64_t kMostCells = (int64_t{1} << (kBitsPerAxis - 1));
// Cells a little wider than the minimum distance: a pair of points closer than that distance
// then never lands two cells apart through the rounding of the cell arithmetic.
constexpr double kCellMargin = 1.0 + 1e-6;
constexpr int kFirstTableBits = 12;
constexpr uint64_t kFibonacciMultiplier = 0x9E3779B97F4A7C15ull;

bool isFinite(const Point3D& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

// The cell number of an offset from the grid's origin, held within the numbers a key holds.
int64_t cellNumber(double offset, double cellSize) {
    const double number = std::floor(offset / cellSize);
    if (!(number > 0.0)) {
        return 0;
    }
    return number >= static_cast<double>(kMostCells) ? kMostCells : static_cast<int64_t>(number);
}

}  // namespace

CandidateGrid::CandidateGrid(const std::vector<Point3D>& points, double minDistance)
    : points_(points),
      minDistanceSquared_(minDistance * minDistance),
      keys_(std::size_t{1} << kFirstTableBits, 0),
      cellAt_(std::size_t{1} << kFirstTableBits, kNoCell),
      shift_(64 - kFirstTableBits) {
    if (points.size() >= kNoCell) {
        throw InvalidArgumentException("Too many points to thin: " + std::to_string(points.size()));
    }
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    Point3D low{kInfinity, kInfinity, kInfinity};
    Point3D high{-kInfinity, -kInfinity, -kInfinity};
    for (const Point3D& p : points) {
        if (isFinite(p)) {
            low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
            high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
        }
    }
    origin_ = std::isfinite(low.X) ? low : Point3D{};
    const double extent = std::max({high.X - low.X, high.Y - low.Y, high.Z - low.Z, 0.0});
    // Wider cells when the cloud spans more cells than a key can number; still correct, only
    // slower, since every close pair still lies in neighbouring cells.
    cellSize_ = std::max(minDistance * kCellMargin, extent / static_cast<double>(kMostCells - 2));

    // Count the candidates of every cell (cells numbered as first met), then list them cell by
    // cell in a second pass.
    std::vector<uint32_t> counts;
    forEachFiledCandidate([&](std::size_t, uint32_t cell) {
        if (cell == counts.size()) {
            counts.push_back(0);
        }
        ++counts[cell];
    });
    start_.assign(counts.size() + 1, 0);
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        start_[cell + 1] = start_[cell] + counts[cell];
    }
    std::vector<uint32_t>& next = counts;
    std::copy(start_.begin(), start_.end() - 1, next.begin());
    members_.resize(start_.back());
    forEachFiledCandidate(
        [&](std::size_t i, uint32_t cell) { members_[next[cell]++] = static_cast<uint32_t>(i); });
}

// Calls visit(index, cell) for every finite candidate, with its cell's number (a new number
// for a cell met first). Neighbouring candidates mostly share a cell, so the last key is
// remembered.
template <class Visit>
void CandidateGrid::forEachFiledCandidate(Visit&& visit) {
    uint64_t lastKey = 0;
    uint32_t lastCell = kNoCell;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Point3D& p = points_[i];
        if (!isFinite(p)) {
            continue;
        }
        const Cell c = cellOf(p);
        const uint64_t key = keyOf(c.x, c.y, c.z);
        if (key != lastKey) {
            lastKey = key;
            lastCell = addCell(key);
        }
        visit(i, lastCell);
    }
}

CandidateGrid::Cell CandidateGrid::cellOf(const Point3D& p) const {
    return {cellNumber(p.X - origin_.X, cellSize_), cellNumber(p.Y - origin_.Y, cellSize_),
            cellNumber(p.Z - origin_.Z, cellSize_)};
}

uint64_t CandidateGrid::keyOf(int64_t x, int64_t y, int64_t z) {
    return (static_cast<uint64_t>(x + 1) << (2 * kBitsPerAxis)) |
           (static_cast<uint64_t>(y + 1) << kBitsPerAxis) | static_cast<uint64_t>(z + 1);
}

std::size_t CandidateGrid::slotOf(uint64_t key) const {
    const std::size_t mask = keys_.size() - 1;
    auto slot = static_cast<std::size_t>((key * kFibonacciMultiplier) >> shift_);
    while (keys_[slot] != 0 && keys_[slot] != key) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

uint32_t CandidateGrid::cellNumberOf(uint64_t key) const {
    const std::size_t slot = slotOf(key);
    return keys_[slot] == key ? cellAt_[slot] : kNoCell;
}

uint32_t CandidateGrid::addCell(uint64_t key) {
    std::size_t slot = slotOf(key);
    if (keys_[slot] == key) {
        return cellAt_[slot];
    }
    if (2 * (cellCount_ + 1) > keys_.size()) {
        grow();
        slot = slotOf(key);
    }
    keys_[slot] = key;
    cellAt_[slot] = cellCount_;
    return cellCount_++;
}

void CandidateGrid::grow() {
    std::vector<uint64_t> oldKeys = std::move(keys_);
    std::vector<uint32_t> oldCells = std::move(cellAt_);
    keys_.assign(oldKeys.size() * 2, 0);
    cellAt_.assign(oldKeys.size() * 2, kNoCell);
    --shift_;
    for (std::size_t i = 0; i < oldKeys.size(); ++i) {
        if (oldKeys[i] != 0) {
            const std::size_t slot = slotOf(oldKeys[i]);
            keys_[slot] = oldKeys[i];
            cellAt_[slot] = oldCells[i];
        }
    }
}
