/*
 * Joins the +X halves of two rings. MatchedCorners fixes the node pairs every joining passes, and
 * Corresponding zips each run between them in proportion. ShortestDiagonals and
 * ClosestToCorresponding instead fill a cost grid per run and trace back the cheapest walk,
 * skipping the steps a Barred holds. A caller can bar the steps whose faces failed and ask again
 * with the same Barred.
 */
#include "export/mesh/StripJoins.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Checked.h"

namespace MeshCAD::StripJoins {

namespace {

// These are bit flags per node pair, so a step along A and a step along B from the same nodes are
// barred independently.
constexpr uint8_t kAlongA = 1;
constexpr uint8_t kAlongB = 2;

double distance(const Point3D& p, const Point3D& q) {
    const Point3D d = p.Subtract(q);
    return std::sqrt(d.Dot(d));
}

// The walks between two matched pairs, worked out over every pair of nodes between them.
class Walks {
  public:
    // A row-major grid over the rectangle from from to to, in which every cell starts at infinity,
    // meaning unreached. From (2, 1) to (4, 3) the width is 3, and (3, 2) sits at (3 - 2) * 3 + (2
    // - 1) = 4.
    Walks(const NodePair& from, const NodePair& to)
        : from_(from),
          width_(to.second - from.second + 1),
          cost_(static_cast<std::size_t>((to.first - from.first + 1) * width_),
                std::numeric_limits<double>::infinity()),
          cameAlongA_(cost_.size(), false) {}

    double cost(int64_t i, int64_t j) const { return cost_[index(i, j)]; }
    void arrive(int64_t i, int64_t j, double cost, bool alongA) {
        cost_[index(i, j)] = cost;
        cameAlongA_[index(i, j)] = alongA;
    }
    bool cameAlongA(int64_t i, int64_t j) const { return cameAlongA_[index(i, j)]; }

  private:
    std::size_t index(int64_t i, int64_t j) const {
        return static_cast<std::size_t>((i - from_.first) * width_ + (j - from_.second));
    }
    NodePair from_;
    int64_t width_;
    std::vector<double> cost_;
    std::vector<bool> cameAlongA_;
};

// The cheapest walk from one matched pair to the next, appended to the joining: the cost of a
// walk is the sum of the costs of the pairs of nodes it passes. It never passes a centre-line
// node of one ring paired with the other centre-line node of the other: that diagonal would lie
// in the centre plane, an edge of both halves. False when every walk takes a barred step.
template <class PairCost>
bool appendCheapest(Joining& joining, int64_t half, const NodePair& from, const NodePair& to,
                    const Barred& barred, PairCost diagonal) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    Walks walks(from, to);
    // The start pays its own diagonal. The end pair of one run is also the start of the next, so
    // it is paid twice, but that adds the same amount to every walk and changes no choice.
    walks.arrive(from.first, from.second, diagonal(from.first, from.second), false);
    for (int64_t i = from.first; i <= to.first; ++i) {
        for (int64_t j = from.second; j <= to.second; ++j) {
            // These cells stay at infinity, so no walk enters them.
            const bool acrossTheCentrePlane = (i == 0 && j == half) || (i == half && j == 0);
            if ((i == from.first && j == from.second) || acrossTheCentrePlane) {
                continue;
            }
            // A step is barred by the nodes it leaves from, so arriving at (i, j) along A checks
            // the step from (i - 1, j). A tie below goes along A.
            const double viaA =
                i > from.first && !barred.Has({i - 1, j, true}) ? walks.cost(i - 1, j) : kNone;
            const double viaB =
                j > from.second && !barred.Has({i, j - 1, false}) ? walks.cost(i, j - 1) : kNone;
            if (viaA != kNone || viaB != kNone) {
                const bool alongA = viaA <= viaB;
                walks.arrive(i, j, (alongA ? viaA : viaB) + diagonal(i, j), alongA);
            }
        }
    }
    if (walks.cost(to.first, to.second) == kNone) {
        return false;
    }
    const std::size_t start = joining.size();
    // Backtracks from to: each cell's flag names its predecessor, and the step is recorded from
    // the predecessor's nodes. The reverse then puts the steps in walking order.
    for (int64_t i = to.first, j = to.second; i != from.first || j != from.second;) {
        if (walks.cameAlongA(i, j)) {
            joining.push_back({--i, j, true});
        } else {
            joining.push_back({i, --j, false});
        }
    }
    std::reverse(joining.begin() + static_cast<std::ptrdiff_t>(start), joining.end());
    return true;
}

// The cheapest walk between each two matched pairs, one after the other; costOf(from, to) gives
// the cost of a pair of nodes between them.
template <class CostOf>
std::optional<Joining> cheapestJoining(const Rings& rings, const std::vector<NodePair>& matched,
                                       const Barred& barred, CostOf costOf) {
    Joining joining;
    // From (0, 0) to (half, half) a joining takes half steps on each ring.
    joining.reserve(static_cast<std::size_t>(rings.n));
    for (std::size_t k = 0; k + 1 < matched.size(); ++k) {
        const NodePair& from = matched[k];
        const NodePair& to = matched[k + 1];
        if (!appendCheapest(joining, rings.n / 2, from, to, barred, costOf(from, to))) {
            return std::nullopt;
        }
    }
    return joining;
}

}  // namespace

// The result always begins with (0, 0) and ends with (half, half). For a = {3, 5}, b = {2, 6} and
// half 8 it is (0, 0), (3, 2), (5, 6), (8, 8). For a = {3, 5, 7} and b = {4} the candidates are
// (3, 4) and (7, 4), and the second is dropped because 4 does not follow 4.
std::vector<NodePair> MatchedCorners(const std::vector<int64_t>& a, const std::vector<int64_t>& b,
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

Joining Corresponding(const std::vector<NodePair>& matched) {
    Joining joining;
    for (std::size_t k = 0; k + 1 < matched.size(); ++k) {
        const NodePair& from = matched[k];
        const NodePair& to = matched[k + 1];
        const int64_t lengthA = to.first - from.first;
        const int64_t lengthB = to.second - from.second;
        int64_t i = from.first;
        int64_t j = from.second;
        while (i < to.first || j < to.second) {
            // Cross-multiplying compares the shares of the next nodes in integers. From (0, 0) to
            // (2, 3) the steps come out B, A, B, B, A.
            const bool alongA =
                j == to.second ||
                (i < to.first && (i + 1 - from.first) * lengthB < (j + 1 - from.second) * lengthA);
            joining.push_back({i, j, alongA});
            (alongA ? i : j) += 1;
        }
    }
    return joining;
}

// One cell per node pair for positions 0 to half, found at i * side_ + j.
Barred::Barred(int64_t half)
    : side_(half + 1), steps_(static_cast<std::size_t>(side_ * side_), 0) {}

void Barred::Bar(const Step& step) {
    steps_[static_cast<std::size_t>(step.i * side_ + step.j)] |= step.alongA ? kAlongA : kAlongB;
}

bool Barred::Has(const Step& step) const {
    return (steps_[static_cast<std::size_t>(step.i * side_ + step.j)] &
            (step.alongA ? kAlongA : kAlongB)) != 0;
}

std::optional<Joining> ShortestDiagonals(const std::vector<Point3D>& vertices, const Rings& rings,
                                         const std::vector<NodePair>& matched,
                                         const Barred& barred) {
    return cheapestJoining(rings, matched, barred, [&](const NodePair&, const NodePair&) {
        return [&](int64_t i, int64_t j) {
            // The cost of a node pair is the straight-line distance between its two vertices, and
            // every run uses the same function.
            return distance(checked::at(vertices, rings.a + i), checked::at(vertices, rings.b + j));
        };
    });
}

std::optional<Joining> ClosestToCorresponding(const Rings& rings,
                                              const std::vector<NodePair>& matched,
                                              const Barred& barred) {
    // How far along its run a node stands: node 3 of the run 2 to 6 stands at 0.25, and a run of
    // length zero gives 0.
    const auto share = [](int64_t node, int64_t first, int64_t last) {
        return last == first
                   ? 0.0
                   : static_cast<double>(node - first) / static_cast<double>(last - first);
    };
    return cheapestJoining(rings, matched, barred, [&](const NodePair& from, const NodePair& to) {
        return [&share, from, to](int64_t i, int64_t j) {
            return std::abs(share(i, from.first, to.first) - share(j, from.second, to.second));
        };
    });
}

Face3 FaceOf(const Rings& rings, const Step& step, bool mirrored) {
    // When mirrored, position p becomes (n - p) mod n. Positions 0 and n / 2 stay put for even n,
    // and with n = 8 position 3 becomes 5.
    const auto a = [&](int64_t position) {
        return rings.a + (mirrored ? (rings.n - position) % rings.n : position);
    };
    const auto b = [&](int64_t position) {
        return rings.b + (mirrored ? (rings.n - position) % rings.n : position);
    };
    if (step.alongA) {
        return {a(step.i), a(step.i + 1), b(step.j)};
    }
    return {a(step.i), b(step.j), b(step.j + 1)};
}

}  // namespace MeshCAD::StripJoins
