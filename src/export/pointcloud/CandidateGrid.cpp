#include "export/pointcloud/CandidateGrid.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/LargeArrays.h"

namespace {

// Cells a little wider than the minimum distance: a pair of points closer than that distance
// then never lands two cells apart through the rounding of the cell arithmetic, as long as an
// axis has no more cells than kMostCellsPerAxis.
constexpr double kCellMargin = 1.0 + 1e-6;
constexpr double kMostCellsPerAxis = 1048576.0;
// Rows for at most this many (and at least 65536) per candidate.
constexpr double kRowsPerCandidate = 2.0;
constexpr double kFewestRowsAllowed = 65536.0;
constexpr std::size_t kShortRow = 48;

bool isFinite(const Point3D& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

int64_t cellsAlong(double extent, double cellSize) {
    return static_cast<int64_t>(std::floor(extent / cellSize)) + 1;
}

}  // namespace

CandidateGrid::CandidateGrid(const std::vector<Point3D>& points, double minDistance)
    : points_(points), minDistance_(minDistance), minDistanceSquared_(minDistance * minDistance) {
    if (points.size() >= std::numeric_limits<uint32_t>::max()) {
        throw InvalidArgumentException("Too many points to thin: " + std::to_string(points.size()));
    }
    chooseCells(minDistance);
    fileCandidates();
    sortRowsByX();
}

void CandidateGrid::chooseCells(double minDistance) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    double lowY = kInfinity, highY = -kInfinity, lowZ = kInfinity, highZ = -kInfinity;
    for (const Point3D& p : points_) {
        if (isFinite(p)) {
            lowY = std::min(lowY, p.Y);
            highY = std::max(highY, p.Y);
            lowZ = std::min(lowZ, p.Z);
            highZ = std::max(highZ, p.Z);
        }
    }
    if (!std::isfinite(lowY)) {
        lowY = highY = lowZ = highZ = 0.0;  // no finite candidate: one empty row
    }
    origin_ = {0.0, lowY, lowZ};
    const double extentY = highY - lowY;
    const double extentZ = highZ - lowZ;
    double cellSize = std::max(
        {minDistance * kCellMargin, extentY / kMostCellsPerAxis, extentZ / kMostCellsPerAxis});
    const double mostRows =
        std::max(kFewestRowsAllowed, kRowsPerCandidate * static_cast<double>(points_.size()));
    while (static_cast<double>(cellsAlong(extentY, cellSize)) *
               static_cast<double>(cellsAlong(extentZ, cellSize)) >
           mostRows) {
        cellSize *= 2.0;
    }
    inverseCellSize_ = 1.0 / cellSize;
    cellsY_ = cellsAlong(extentY, cellSize);
    cellsZ_ = cellsAlong(extentZ, cellSize);
}

int64_t CandidateGrid::cellNumber(double coordinate, double origin, int64_t cells) const {
    const double number = std::floor((coordinate - origin) * inverseCellSize_);
    if (!(number > 0.0)) {
        return 0;
    }
    return number >= static_cast<double>(cells - 1) ? cells - 1 : static_cast<int64_t>(number);
}

int64_t CandidateGrid::rowOf(const Point3D& p) const {
    return cellNumber(p.Y, origin_.Y, cellsY_) * cellsZ_ + cellNumber(p.Z, origin_.Z, cellsZ_);
}

// Counts the candidates of every row, then lists them row by row in a second pass.
void CandidateGrid::fileCandidates() {
    std::vector<uint32_t> next(static_cast<std::size_t>(cellsY_ * cellsZ_) + 1, 0);
    for (const Point3D& p : points_) {
        if (isFinite(p)) {
            ++next[static_cast<std::size_t>(rowOf(p)) + 1];
        }
    }
    for (std::size_t row = 1; row < next.size(); ++row) {
        next[row] += next[row - 1];
    }
    rowStart_ = next;
    ReserveLargeArray(members_, rowStart_.back());
    members_.resize(rowStart_.back());
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (isFinite(points_[i])) {
            members_[next[static_cast<std::size_t>(rowOf(points_[i]))]++] =
                static_cast<uint32_t>(i);
        }
    }
}

// Sorts every row by X: insertion sort for the usual short rows, a sort of pairs for long ones
// (a flat stretch of the surface lying along a row).
void CandidateGrid::sortRowsByX() {
    auto x = [&](uint32_t member) { return points_[member].X; };
    std::vector<std::pair<double, uint32_t>> scratch;
    for (std::size_t row = 0; row + 1 < rowStart_.size(); ++row) {
        const uint32_t begin = rowStart_[row];
        const uint32_t end = rowStart_[row + 1];
        if (end - begin <= kShortRow) {
            for (uint32_t k = begin + 1; k < end; ++k) {
                const uint32_t member = members_[k];
                uint32_t j = k;
                for (; j > begin && x(members_[j - 1]) > x(member); --j) {
                    members_[j] = members_[j - 1];
                }
                members_[j] = member;
            }
            continue;
        }
        scratch.clear();
        for (uint32_t k = begin; k < end; ++k) {
            scratch.emplace_back(x(members_[k]), members_[k]);
        }
        std::sort(scratch.begin(), scratch.end());
        for (uint32_t k = begin; k < end; ++k) {
            members_[k] = scratch[k - begin].second;
        }
    }
}
