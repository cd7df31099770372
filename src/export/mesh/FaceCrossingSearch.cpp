#include "export/mesh/FaceCrossingSearch.h"

#include <algorithm>

#include "platform/core/Checked.h"

namespace MeshCAD {

namespace {

// Shrunk by a millionth of their size toward their centroids, faces that share a corner or an
// edge come apart there. A millionth of a face, at most a few hundred-thousandths of a millimetre
// on a hull, is far below the hundredth the rings are rounded to, and far above what the
// arithmetic rounds away at hull coordinates (a ten-thousandth of a millionth of a millimetre).
constexpr double kShrink = 1e-6;

// Leaves of a few faces: a strip's quads come two faces each.
constexpr std::size_t kLeafFaces = 4;

using Corners = std::array<Point3D, 3>;

Point3D plus(const Point3D& p, const Point3D& q) {
    return {p.X + q.X, p.Y + q.Y, p.Z + q.Z};
}

Point3D times(double k, const Point3D& p) {
    return {k * p.X, k * p.Y, k * p.Z};
}

std::pair<double, double> along(const Corners& c, const Point3D& axis) {
    return std::minmax({c[0].Dot(axis), c[1].Dot(axis), c[2].Dot(axis)});
}

bool apartAlong(const Corners& t, const Corners& u, const Point3D& axis) {
    const auto [tLow, tHigh] = along(t, axis);
    const auto [uLow, uHigh] = along(u, axis);
    return tHigh < uLow || uHigh < tLow;
}

// Apart along the first face's normal, its own extent along it worked out once.
bool apartAlongNormal(const ShrunkFace& t, const Corners& u) {
    const auto [uLow, uHigh] = along(u, t.normal);
    return t.normalHigh < uLow || uHigh < t.normalLow;
}

// Two triangles are apart exactly when one of these directions separates them: either normal, an
// edge of one crossed with an edge of the other, or (for triangles in one plane) a normal crossed
// with an edge. The normals and the directions in each face's plane come first: neighbouring faces
// bent apart are parted by a normal, and the two halves of a flat quad by a direction in its plane.
bool separated(const ShrunkFace& t, const ShrunkFace& u) {
    if (apartAlongNormal(t, u.corners) || apartAlongNormal(u, t.corners)) {
        return true;
    }
    const Corners& tc = t.corners;
    const Corners& uc = u.corners;
    const std::array<Point3D, 3> te{tc[1].Subtract(tc[0]), tc[2].Subtract(tc[1]),
                                    tc[0].Subtract(tc[2])};
    const std::array<Point3D, 3> ue{uc[1].Subtract(uc[0]), uc[2].Subtract(uc[1]),
                                    uc[0].Subtract(uc[2])};
    for (int k = 0; k < 3; ++k) {
        if (apartAlong(tc, uc, t.normal.Cross(te[k])) ||
            apartAlong(tc, uc, u.normal.Cross(ue[k]))) {
            return true;
        }
    }
    for (const Point3D& a : te) {
        for (const Point3D& b : ue) {
            if (apartAlong(tc, uc, a.Cross(b))) {
                return true;
            }
        }
    }
    return false;
}

bool boxesMeet(const Box3& p, const Box3& q) {
    return p.low.X <= q.high.X && q.low.X <= p.high.X && p.low.Y <= q.high.Y &&
           q.low.Y <= p.high.Y && p.low.Z <= q.high.Z && q.low.Z <= p.high.Z;
}

Box3 boxOf(const Corners& c) {
    return {{std::min({c[0].X, c[1].X, c[2].X}), std::min({c[0].Y, c[1].Y, c[2].Y}),
             std::min({c[0].Z, c[1].Z, c[2].Z})},
            {std::max({c[0].X, c[1].X, c[2].X}), std::max({c[0].Y, c[1].Y, c[2].Y}),
             std::max({c[0].Z, c[1].Z, c[2].Z})}};
}

Box3 merged(const Box3& p, const Box3& q) {
    return {
        {std::min(p.low.X, q.low.X), std::min(p.low.Y, q.low.Y), std::min(p.low.Z, q.low.Z)},
        {std::max(p.high.X, q.high.X), std::max(p.high.Y, q.high.Y), std::max(p.high.Z, q.high.Z)}};
}

}  // namespace

ShrunkFace Shrink(const std::vector<Point3D>& vertices, const Face3& face) {
    Corners c{checked::at(vertices, face.idx0), checked::at(vertices, face.idx1),
              checked::at(vertices, face.idx2)};
    const Point3D centroid = times(1.0 / 3.0, plus(plus(c[0], c[1]), c[2]));
    for (Point3D& p : c) {
        p = plus(centroid, times(1.0 - kShrink, p.Subtract(centroid)));
    }
    const Point3D normal = c[1].Subtract(c[0]).Cross(c[2].Subtract(c[1]));
    const auto [low, high] = along(c, normal);
    return {c, boxOf(c), normal, low, high};
}

void KeepFirst(std::optional<FacePair>& first, const FacePair& pair) {
    if (!first || pair.first < first->first ||
        (pair.first == first->first && pair.second < first->second)) {
        first = pair;
    }
}

bool ShrunkFacesMeet(const ShrunkFace& t, const ShrunkFace& u) {
    return !separated(t, u);
}

CrossingSearch::CrossingSearch(const std::vector<Point3D>& vertices,
                               const std::vector<Face3>& faces) {
    faces_.reserve(faces.size());
    for (const Face3& face : faces) {
        faces_.push_back(Shrink(vertices, face));
    }
    // The leaves hold runs of faces in list order; each level above joins two nodes of the one
    // below, up to a single root.
    std::size_t count = (faces_.size() + kLeafFaces - 1) / kLeafFaces;
    nodes_.reserve(2 * count);
    for (std::size_t leaf = 0; leaf < count; ++leaf) {
        const std::size_t end = std::min(faces_.size(), (leaf + 1) * kLeafFaces);
        Box3 box = faces_[leaf * kLeafFaces].box;
        for (std::size_t f = leaf * kLeafFaces + 1; f < end; ++f) {
            box = merged(box, faces_[f].box);
        }
        nodes_.push_back(box);
    }
    levels_.push_back({0, count});
    while (count > 1) {
        const Level below = levels_.back();
        count = (below.count + 1) / 2;
        levels_.push_back({nodes_.size(), count});
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t first = below.start + 2 * i;
            nodes_.push_back(2 * i + 1 < below.count ? merged(nodes_[first], nodes_[first + 1])
                                                     : nodes_[first]);
        }
    }
}

const Box3& CrossingSearch::box(std::size_t level, std::size_t index) const {
    return nodes_[levels_[level].start + index];
}

std::pair<std::size_t, std::size_t> CrossingSearch::children(std::size_t level,
                                                             std::size_t index) const {
    if (level == 0) {
        return {index * kLeafFaces, std::min(faces_.size(), (index + 1) * kLeafFaces)};
    }
    return {2 * index, std::min(levels_[level - 1].count, 2 * index + 2)};
}

bool CrossingSearch::facePair(std::size_t f, std::size_t g, const Visit& visit) const {
    if (!boxesMeet(faces_[f].box, faces_[g].box) || !ShrunkFacesMeet(faces_[f], faces_[g])) {
        return true;
    }
    return visit(
        FacePair{static_cast<int64_t>(std::min(f, g)), static_cast<int64_t>(std::max(f, g))});
}

bool CrossingSearch::pairsWithin(std::size_t level, std::size_t index, const Visit& visit) const {
    const auto [first, end] = children(level, index);
    for (std::size_t i = first; i < end; ++i) {
        for (std::size_t k = i + 1; k < end; ++k) {
            if (!(level == 0 ? facePair(i, k, visit)
                             : pairsBetween(level - 1, i, level - 1, k, visit))) {
                return false;
            }
        }
        if (level > 0 && !pairsWithin(level - 1, i, visit)) {
            return false;
        }
    }
    return true;
}

bool CrossingSearch::pairsBetween(std::size_t levelA, std::size_t a, std::size_t levelB,
                                  std::size_t b, const Visit& visit) const {
    if (!boxesMeet(box(levelA, a), box(levelB, b))) {
        return true;
    }
    if (levelA == 0 && levelB == 0) {
        const auto [firstA, endA] = children(0, a);
        const auto [firstB, endB] = children(0, b);
        for (std::size_t f = firstA; f < endA; ++f) {
            for (std::size_t g = firstB; g < endB; ++g) {
                if (!facePair(f, g, visit)) {
                    return false;
                }
            }
        }
        return true;
    }
    // The node of the higher level opens.
    if (levelA >= levelB) {
        const auto [first, end] = children(levelA, a);
        for (std::size_t c = first; c < end; ++c) {
            if (!pairsBetween(levelA - 1, c, levelB, b, visit)) {
                return false;
            }
        }
        return true;
    }
    const auto [first, end] = children(levelB, b);
    for (std::size_t c = first; c < end; ++c) {
        if (!pairsBetween(levelA, a, levelB - 1, c, visit)) {
            return false;
        }
    }
    return true;
}

void CrossingSearch::VisitCrossingPairs(const Visit& visit) const {
    if (!faces_.empty()) {
        pairsWithin(levels_.size() - 1, 0, visit);
    }
}

void CrossingSearch::VisitCrossing(const ShrunkFace& face,
                                   const std::function<bool(int64_t)>& visit) const {
    if (faces_.empty()) {
        return;
    }
    std::vector<std::pair<std::size_t, std::size_t>> open{{levels_.size() - 1, 0}};
    while (!open.empty()) {
        const auto [level, index] = open.back();
        open.pop_back();
        if (!boxesMeet(box(level, index), face.box)) {
            continue;
        }
        const auto [first, end] = children(level, index);
        for (std::size_t c = first; c < end; ++c) {
            if (level > 0) {
                open.emplace_back(level - 1, c);
            } else if (boxesMeet(faces_[c].box, face.box) && ShrunkFacesMeet(faces_[c], face) &&
                       !visit(static_cast<int64_t>(c))) {
                return;
            }
        }
    }
}

}  // namespace MeshCAD
