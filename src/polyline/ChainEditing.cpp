/*
 * Cleans point lists of near-repeats before they join a chain, and picks which nodes survive a
 * thinning. Repeats are judged within 10 units in the last place per coordinate. thinnedIndices
 * fills fixed ends and evenly stepped middles, then fills any leftover slots from index 4 upward.
 */
#include "polyline/ChainEditing.h"

#include <algorithm>

#include "platform/core/Checked.h"
#include "platform/core/Rounding.h"
#include "platform/core/UlpEquality.h"

namespace ChainEditing {

namespace {

// Removes the leading points that repeat `last`, up to the first that does not.
void dropLeadingRepeats(std::vector<Point>& points, const Point& last) {
    std::size_t leading = 0;
    while (leading < points.size() && repeatsWithinUlps(points[leading], last)) {
        ++leading;
    }
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(leading));
}

}  // namespace

bool repeatsWithinUlps(const Point& a, const Point& b) {
    return equalWithinUlps(a.X, b.X, 10) && equalWithinUlps(a.Y, b.Y, 10);
}

void removeRepeatedNeighbours(std::vector<Point>& points) {
    if (points.size() < 2) {
        return;
    }
    std::size_t kept = 1;
    // Each entry is compared with the previous entry, not the last one kept. So A, B and C, each
    // within 10 ulps of the one before, all collapse to A even if C is 20 ulps from A.
    Point before = points[0];
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point entry = points[i];
        if (!repeatsWithinUlps(entry, before)) {
            // Compacts in place; kept never passes i.
            points[kept++] = entry;
        }
        before = entry;
    }
    points.resize(kept);
}

void appendNewPoints(std::vector<Point>& nodes, std::vector<Point>& points) {
    if (!nodes.empty()) {
        dropLeadingRepeats(points, nodes.back());
    }
    removeRepeatedNeighbours(points);
    nodes.insert(nodes.end(), points.begin(), points.end());
}

bool isLastNode(const std::vector<Point>& nodes, const Point& p) {
    return !nodes.empty() && nodes.back().X == p.X && nodes.back().Y == p.Y;
}

std::vector<int64_t> thinnedIndices(int64_t nodeCount, int64_t m) {
    const int64_t n = nodeCount - 1;
    if (nodeCount < 8 || m > nodeCount - 5) {
        return {};
    }
    // Example: nodeCount 18 and m 10 give n 17 and step 3. Then t runs 5, 8, 11, 14 into positions
    // 3 to 6, and position 7 is filled with 4, giving 0, 1, 2, 4, 5, 8, 11, 14, 15, 16, 17.
    const double step = static_cast<double>(nodeCount - 6) / static_cast<double>(m - 6);

    // Positions 0..m, each the old index of a kept node; -1 while unset. Where positions
    // coincide (m below 5) the later store wins; m below 2 leaves no room for the first three.
    std::vector<int64_t> keep(static_cast<std::size_t>(std::max<int64_t>(m + 1, 0)), -1);
    checked::at(keep, 0) = 0;
    checked::at(keep, 1) = 1;
    checked::at(keep, 2) = 2;
    checked::at(keep, m - 2) = n - 2;
    checked::at(keep, m - 1) = n - 1;
    checked::at(keep, m) = n;

    double t = 2.0;
    for (int64_t j = 1; j <= m - 6; ++j) {
        t += step;
        const int64_t r = roundToInt64(t);
        // Keeps the stepped picks below the last three nodes.
        if (r < n - 2) {
            keep[static_cast<std::size_t>(j + 2)] = r;
        }
    }

    int64_t k = 4;
    for (auto hole = std::find(keep.begin(), keep.end(), -1); hole != keep.end();
         hole = std::find(keep.begin(), keep.end(), -1)) {
        // Skips indices already kept, never passing n - 2.
        while (std::find(keep.begin(), keep.end(), k) != keep.end() && k < n - 2) {
            ++k;
        }
        *hole = k;
    }
    std::sort(keep.begin(), keep.end());
    return keep;
}

}  // namespace ChainEditing
