// Strips between station rings joined node to corresponding node where joining them position by
// position folds them over themselves.
#include <algorithm>
#include <array>
#include <utility>

#include "export/mesh/MeshCAD.h"
#include "platform/core/ErrorHandling.h"

namespace {

using NodePair = std::pair<int64_t, int64_t>;

// A node of ring A or ring B by its position along the ring.
struct RingNode {
    bool onB;
    int64_t position;
};
using Triangle = std::array<RingNode, 3>;

// The corners the two rings share, in order from the top centre-line point (0, 0) to the keel
// (half, half): all of them, one to one, when both rings have as many; otherwise the first and the
// last of each (a ring whose section has no underwater part lacks the waterline point). A pair
// that does not lie strictly inside the half, or does not follow the one before it on both
// rings, is left out.
std::vector<NodePair> matchedCorners(const std::vector<int64_t>& a, const std::vector<int64_t>& b,
                                     int64_t half) {
    std::vector<NodePair> candidates;
    if (a.size() == b.size()) {
        for (std::size_t k = 0; k < a.size(); ++k) {
            candidates.emplace_back(a[k], b[k]);
        }
    } else if (!a.empty() && !b.empty()) {
        candidates = {{a.front(), b.front()}, {a.back(), b.back()}};
    }
    std::vector<NodePair> pairs{{0, 0}};
    for (const NodePair& pair : candidates) {
        if (pair.first > pairs.back().first && pair.second > pairs.back().second &&
            pair.first < half && pair.second < half) {
            pairs.push_back(pair);
        }
    }
    pairs.emplace_back(half, half);
    return pairs;
}

// The triangles between the runs from `from` to `to` on ring A and ring B, as position triples:
// the run whose next node lies earlier along its own run (by its share of the run) advances, ring
// B first on a tie. Each run is spaced equally within an outline part, so nodes at the same share
// of their runs correspond.
void zipRuns(std::vector<Triangle>& triangles, const NodePair& from, const NodePair& to) {
    const int64_t lengthA = to.first - from.first;
    const int64_t lengthB = to.second - from.second;
    int64_t i = from.first;
    int64_t j = from.second;
    while (i < to.first || j < to.second) {
        const bool advanceA =
            j == to.second ||
            (i < to.first && (i + 1 - from.first) * lengthB < (j + 1 - from.second) * lengthA);
        if (advanceA) {
            triangles.push_back({RingNode{false, i}, RingNode{false, i + 1}, RingNode{true, j}});
            ++i;
        } else {
            triangles.push_back({RingNode{false, i}, RingNode{true, j}, RingNode{true, j + 1}});
            ++j;
        }
    }
}

}  // namespace

namespace MeshCAD {

void StitchCorresponding(std::vector<Face3>& faces, const std::vector<Point3D>& vertices, int64_t a,
                         int64_t b, int64_t n, const std::vector<int64_t>& cornersA,
                         const std::vector<int64_t>& cornersB, const Point3D& reference) {
    guarded(where::moduleMethod("MeshCAD", "StitchCorresponding"), [&] {
        const int64_t half = n / 2;
        const std::vector<NodePair> pairs = matchedCorners(cornersA, cornersB, half);
        std::vector<Triangle> triangles;
        triangles.reserve(static_cast<std::size_t>(n));
        for (std::size_t k = 0; k + 1 < pairs.size(); ++k) {
            zipRuns(triangles, pairs[k], pairs[k + 1]);
        }
        // A position on the +X half, or its mirror partner on the -X half, as a vertex.
        const auto vertex = [&](const RingNode& node, bool mirrored) {
            return (node.onB ? b : a) + (mirrored ? (n - node.position) % n : node.position);
        };
        for (bool mirrored : {false, true}) {
            for (const auto& t : triangles) {
                AddOutwardFace(faces, vertices, vertex(t[0], mirrored), vertex(t[1], mirrored),
                               vertex(t[2], mirrored), reference);
            }
        }
    });
}

void UnfoldFoldedStrips(std::vector<Face3>& faces, const std::vector<Point3D>& vertices, int64_t n,
                        const RingCorners& corners, const Point3D& reference) {
    const auto ringCount = static_cast<int64_t>(corners.size());
    const auto ringStart = [n](int64_t r) { return 1 + (r + 1) * n; };
    std::vector<Face3> strip;
    for (int64_t r = 1; r < ringCount; ++r) {
        // The faces of the strip from ring r - 1 to ring r follow the bow fan and r strips.
        const int64_t begin = n + r * 2 * n;
        if (!FacesInRangeCross(vertices, faces, begin, begin + 2 * n)) {
            continue;
        }
        strip.clear();
        StitchCorresponding(strip, vertices, ringStart(r - 1), ringStart(r), n,
                            corners[static_cast<std::size_t>(r - 1)],
                            corners[static_cast<std::size_t>(r)], reference);
        if (static_cast<int64_t>(strip.size()) == 2 * n) {
            std::copy(strip.begin(), strip.end(), faces.begin() + begin);
        }
    }
}

}  // namespace MeshCAD
