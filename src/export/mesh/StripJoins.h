#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "export/types3d/Face3.h"
#include "platform/core/Point.h"

// Ways of joining the +X halves of two rings of n points (positions 0, the top centre-line point,
// to n / 2, the keel) with triangles; the -X half of a strip is the mirror image. A joining is the
// walk from the pair of positions (0, 0) to (n / 2, n / 2) that takes one step along ring A or
// ring B at a time, each step a triangle.
namespace MeshCAD::StripJoins {

// One step of a joining: from the nodes i of ring A and j of ring B, on to i + 1 of ring A (the
// triangle A i, A i + 1, B j) or to j + 1 of ring B (the triangle A i, B j, B j + 1).
struct Step {
    int64_t i = 0;
    int64_t j = 0;
    bool alongA = false;

    friend bool operator==(const Step&, const Step&) = default;
};
using Joining = std::vector<Step>;
using NodePair = std::pair<int64_t, int64_t>;

// The two rings of a strip: where their positions start among the vertices, and their point count.
struct Rings {
    int64_t a = 0;
    int64_t b = 0;
    int64_t n = 0;
};

// The corners the two rings share, in order from the top centre-line point (0, 0) to the keel
// (half, half): all of them, one to one, when both rings have as many; otherwise the first and the
// last of each (a ring whose section has no underwater part lacks the waterline point). A pair
// that does not lie strictly inside the half, or does not follow the one before it on both
// rings, is left out.
std::vector<NodePair> MatchedCorners(const std::vector<int64_t>& a, const std::vector<int64_t>& b,
                                     int64_t half);

// Between two matched pairs the two runs are zipped by the share of its run each node stands at:
// the run whose next node lies earlier along its own run advances, ring B first on a tie. Each run
// is spaced equally within an outline part, so nodes at the same share of their runs correspond.
Joining Corresponding(const std::vector<NodePair>& matched);

// Steps a joining may not take.
class Barred {
  public:
    explicit Barred(int64_t half);
    void Bar(const Step& step);
    bool Has(const Step& step) const;

  private:
    int64_t side_;
    std::vector<uint8_t> steps_;  // per pair of nodes: bit 1 along A, bit 2 along B
};

// Between two matched pairs, the walk whose diagonals (the edges from ring A to ring B at each
// pair of nodes it passes) are shortest in sum, taking no barred step; nothing when every walk
// takes one.
std::optional<Joining> ShortestDiagonals(const std::vector<Point3D>& vertices, const Rings& rings,
                                         const std::vector<NodePair>& matched,
                                         const Barred& barred);

// Between two matched pairs, the walk that keeps closest to the corresponding one: the smallest
// sum, over the pairs of nodes it passes, of how far apart the shares of their runs the two nodes
// stand at; taking no barred step. Nothing when every walk takes one.
std::optional<Joining> ClosestToCorresponding(const Rings& rings,
                                              const std::vector<NodePair>& matched,
                                              const Barred& barred);

// The face of a step on the +X half, or its mirror image on the -X half, corners as the step
// names them.
Face3 FaceOf(const Rings& rings, const Step& step, bool mirrored);

}  // namespace MeshCAD::StripJoins
