// Strips between neighbouring rings whose faces cross, joined again so that they cross nowhere:
// node to corresponding node, and where that still crosses, by a walk between the matched corners
// that crosses nothing.
#include <algorithm>
#include <set>

#include "export/mesh/FaceCrossingSearch.h"
#include "export/mesh/MeshCAD.h"
#include "export/mesh/StripJoins.h"
#include "platform/core/ErrorHandling.h"

namespace {

using MeshCAD::FacePair;
using namespace MeshCAD::StripJoins;

// Each try bars at least one step more. Strips between real sections need a try or two; a strip
// beside a cap whose ring has a notch can need a few dozen, each building a search over the few
// hundred faces near it.
constexpr int kMostTries = 64;

// The builder's face layout: the bow fan (n faces), strips of 2n faces (strip s joins ring s - 1
// to ring s, the caps counted as rings -1 and R), the stern fan (n faces).
class Layout {
  public:
    Layout(int64_t n, std::size_t faceCount)
        : n_(n), strips_((static_cast<int64_t>(faceCount) - 2 * n) / (2 * n)) {}

    int64_t half() const { return n_ / 2; }
    // The strip a face belongs to; -1 for a fan's face.
    int64_t stripOf(int64_t face) const {
        const int64_t s = (face - n_) / (2 * n_);
        return face < n_ || s >= strips_ ? -1 : s;
    }
    int64_t stripBegin(int64_t s) const { return n_ + s * 2 * n_; }
    int64_t stripEnd(int64_t s) const { return stripBegin(s + 1); }
    // The faces beside a strip: the strip or fan before it and after it.
    std::pair<int64_t, int64_t> before(int64_t s) const {
        return s == 0 ? std::pair<int64_t, int64_t>{0, n_}
                      : std::pair{stripBegin(s - 1), stripBegin(s)};
    }
    std::pair<int64_t, int64_t> after(int64_t s) const {
        return s + 1 == strips_ ? std::pair{stripEnd(s), stripEnd(s) + n_}
                                : std::pair{stripEnd(s), stripEnd(s + 1)};
    }
    Rings rings(int64_t s) const { return {1 + s * n_, 1 + (s + 1) * n_, n_}; }

  private:
    int64_t n_;
    int64_t strips_;
};

// The faces of a joining, the +X half then its mirror image, as the step names the corners.
std::vector<Face3> facesOf(const Rings& rings, const Joining& joining) {
    std::vector<Face3> faces;
    faces.reserve(2 * joining.size());
    for (bool mirrored : {false, true}) {
        for (const Step& step : joining) {
            faces.push_back(FaceOf(rings, step, mirrored));
        }
    }
    return faces;
}

// Which crossings count against a strip: those among its own faces, or those with the faces
// beside it as well.
enum class Reach { Own, Beside };

// The mesh's strips joined again in place.
class Rejoining {
  public:
    Rejoining(std::vector<Face3>& faces, const std::vector<Point3D>& vertices, const Layout& layout,
              const MeshCAD::RingCorners& corners, const Point3D& reference)
        : faces_(faces),
          vertices_(vertices),
          layout_(layout),
          corners_(corners),
          reference_(reference) {}

    // Node to corresponding node, where both rings know their corners.
    void joinCorners(int64_t s) {
        const auto [cornersA, cornersB] = cornersOf(s);
        if (!cornersA.empty() && !cornersB.empty()) {
            place(s, Corresponding(MatchedCorners(cornersA, cornersB, layout_.half())));
        }
    }

    bool crosses(int64_t s, Reach reach) const {
        bool crossing = false;
        const std::vector<Face3> own(faces_.begin() + layout_.stripBegin(s),
                                     faces_.begin() + layout_.stripEnd(s));
        visitCrossings(s, own, reach, [&](std::size_t) {
            crossing = true;
            return false;
        });
        return crossing;
    }

    // The walk of shortest diagonals that crosses nothing within reach or, where none is found,
    // the walk closest to the corresponding one that does not; each try bars the steps whose
    // faces crossed in the one before. The strip stays as it is when no try crosses nothing.
    void joinAgain(int64_t s, Reach reach) {
        const Rings rings = layout_.rings(s);
        const auto [cornersA, cornersB] = cornersOf(s);
        const std::vector<NodePair> matched = MatchedCorners(cornersA, cornersB, layout_.half());
        for (bool shortest : {true, false}) {
            Barred barred(layout_.half());
            for (int attempt = 0; attempt < kMostTries; ++attempt) {
                const std::optional<Joining> joining =
                    shortest ? ShortestDiagonals(vertices_, rings, matched, barred)
                             : ClosestToCorresponding(rings, matched, barred);
                if (!joining) {
                    break;
                }
                const std::vector<Face3> own = facesOf(rings, *joining);
                bool crossing = false;
                visitCrossings(s, own, reach, [&](std::size_t face) {
                    barred.Bar((*joining)[face % joining->size()]);
                    crossing = true;
                    return true;
                });
                if (!crossing) {
                    place(s, *joining);
                    return;
                }
            }
        }
    }

  private:
    // The corners of the strip's two rings (ring s - 1 and ring s); none for a cap.
    std::pair<std::vector<int64_t>, std::vector<int64_t>> cornersOf(int64_t s) const {
        const auto ring = [&](int64_t r) {
            return r >= 0 && r < static_cast<int64_t>(corners_.size())
                       ? corners_[static_cast<std::size_t>(r)]
                       : std::vector<int64_t>{};
        };
        return {ring(s - 1), ring(s)};
    }

    // Visits each of the strip's own faces (given apart) that crosses another of them or, within
    // reach, a face beside the strip, until the visit returns false.
    template <class Visit>
    void visitCrossings(int64_t s, const std::vector<Face3>& own, Reach reach, Visit visit) const {
        std::vector<Face3> near = own;
        if (reach == Reach::Beside) {
            for (const auto& [begin, end] : {layout_.before(s), layout_.after(s)}) {
                near.insert(near.end(), faces_.begin() + begin, faces_.begin() + end);
            }
        }
        const auto owned = [&](int64_t f) { return static_cast<std::size_t>(f) < own.size(); };
        MeshCAD::CrossingSearch(vertices_, near).VisitCrossingPairs([&](const FacePair& pair) {
            for (int64_t f : {pair.first, pair.second}) {
                if (owned(f) && !visit(static_cast<std::size_t>(f))) {
                    return false;
                }
            }
            return true;
        });
    }

    void place(int64_t s, const Joining& joining) {
        std::vector<Face3> strip;
        strip.reserve(2 * joining.size());
        for (const Face3& f : facesOf(layout_.rings(s), joining)) {
            MeshCAD::AddOutwardFace(strip, vertices_, f.idx0, f.idx1, f.idx2, reference_);
        }
        if (static_cast<int64_t>(strip.size()) == layout_.stripEnd(s) - layout_.stripBegin(s)) {
            std::copy(strip.begin(), strip.end(), faces_.begin() + layout_.stripBegin(s));
        }
    }

    std::vector<Face3>& faces_;
    const std::vector<Point3D>& vertices_;
    const Layout& layout_;
    const MeshCAD::RingCorners& corners_;
    const Point3D& reference_;
};

// The first pair of faces that cross in the mesh as it now stands, from the search over the mesh
// as it stood (and the pairs it found) and the strips joined again since.
std::optional<FacePair> remainingCrossing(const MeshCAD::CrossingSearch& asBuilt,
                                          const std::vector<FacePair>& crossedAsBuilt,
                                          const std::vector<Point3D>& vertices,
                                          const std::vector<Face3>& faces, const Layout& layout,
                                          const std::set<int64_t>& joined) {
    const auto rejoined = [&](int64_t f) { return joined.count(layout.stripOf(f)) > 0; };
    std::optional<FacePair> first;
    for (const FacePair& pair : crossedAsBuilt) {
        if (!rejoined(pair.first) && !rejoined(pair.second)) {
            MeshCAD::KeepFirst(first, pair);
        }
    }
    std::vector<int64_t> newFaces;
    for (int64_t s : joined) {
        for (int64_t f = layout.stripBegin(s); f < layout.stripEnd(s); ++f) {
            newFaces.push_back(f);
            asBuilt.VisitCrossing(
                MeshCAD::Shrink(vertices, faces[static_cast<std::size_t>(f)]), [&](int64_t g) {
                    if (!rejoined(g)) {
                        MeshCAD::KeepFirst(first, {std::min(f, g), std::max(f, g)});
                    }
                    return true;
                });
        }
    }
    std::vector<Face3> joinedFaces;
    joinedFaces.reserve(newFaces.size());
    for (int64_t f : newFaces) {
        joinedFaces.push_back(faces[static_cast<std::size_t>(f)]);
    }
    MeshCAD::CrossingSearch(vertices, joinedFaces).VisitCrossingPairs([&](const FacePair& pair) {
        MeshCAD::KeepFirst(first, {newFaces[static_cast<std::size_t>(pair.first)],
                                   newFaces[static_cast<std::size_t>(pair.second)]});
        return true;
    });
    return first;
}

}  // namespace

namespace MeshCAD {

void StitchCorresponding(std::vector<Face3>& faces, const std::vector<Point3D>& vertices, int64_t a,
                         int64_t b, int64_t n, const std::vector<int64_t>& cornersA,
                         const std::vector<int64_t>& cornersB, const Point3D& reference) {
    guarded(where::moduleMethod("MeshCAD", "StitchCorresponding"), [&] {
        const Rings rings{a, b, n};
        for (const Face3& f :
             facesOf(rings, Corresponding(MatchedCorners(cornersA, cornersB, n / 2)))) {
            AddOutwardFace(faces, vertices, f.idx0, f.idx1, f.idx2, reference);
        }
    });
}

std::optional<FacePair> UnfoldFoldedStrips(std::vector<Face3>& faces,
                                           const std::vector<Point3D>& vertices, int64_t n,
                                           const RingCorners& corners, const Point3D& reference) {
    const CrossingSearch asBuilt(vertices, faces);
    std::vector<FacePair> crossed;
    asBuilt.VisitCrossingPairs([&](const FacePair& pair) {
        crossed.push_back(pair);
        return true;
    });
    if (crossed.empty()) {
        return std::nullopt;
    }
    const Layout layout(n, faces.size());
    std::set<int64_t> folded;
    for (const FacePair& pair : crossed) {
        for (int64_t f : {pair.first, pair.second}) {
            if (layout.stripOf(f) >= 0) {
                folded.insert(layout.stripOf(f));
            }
        }
    }
    const std::vector<Face3> asStitched = faces;
    Rejoining rejoining(faces, vertices, layout, corners, reference);
    for (int64_t s : folded) {
        rejoining.joinCorners(s);
    }
    // Each strip first crosses none of its own faces, then none of those beside it, so that a
    // strip is not held to the faces of a neighbour that folds as well and is joined again later.
    for (Reach reach : {Reach::Own, Reach::Beside}) {
        for (int64_t s : folded) {
            if (rejoining.crosses(s, reach)) {
                rejoining.joinAgain(s, reach);
            }
        }
    }
    std::set<int64_t> joined;
    for (int64_t s : folded) {
        if (!std::equal(faces.begin() + layout.stripBegin(s), faces.begin() + layout.stripEnd(s),
                        asStitched.begin() + layout.stripBegin(s))) {
            joined.insert(s);
        }
    }
    return remainingCrossing(asBuilt, crossed, vertices, faces, layout, joined);
}

}  // namespace MeshCAD
