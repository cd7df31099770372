#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "export/mesh/MeshCAD.h"

// Where the faces of a mesh cross. Faces that share a corner or an edge touch there; shrunk a
// hair toward their centroids they touch nowhere unless they pass through or fold onto each
// other. The shrunk faces' boxes stand in a tree over runs of neighbouring faces, so that only
// faces whose boxes meet are tested, along the hull and across it alike.
namespace MeshCAD {

struct Box3 {
    Point3D low;
    Point3D high;
};

// A face shrunk toward its centroid, the box around it, its normal and its extent along it.
struct ShrunkFace {
    std::array<Point3D, 3> corners;
    Box3 box;
    Point3D normal;
    double normalLow;
    double normalHigh;
};

ShrunkFace Shrink(const std::vector<Point3D>& vertices, const Face3& face);

// Keeps the pair that comes first in face order: by its first face, then by its second.
void KeepFirst(std::optional<FacePair>& first, const FacePair& pair);

// Whether no plane separates the two shrunk faces; the same answer whichever comes first.
bool ShrunkFacesMeet(const ShrunkFace& t, const ShrunkFace& u);

// The faces of a list, shrunk, with their boxes in a tree over runs of faces in list order. A run
// of faces that lie side by side (the quads of a strip between two rings follow one another round
// it) makes a small box, and two runs are looked into only where their boxes meet, across the hull
// as well as along it. Faces are named by their position in the list.
class CrossingSearch {
  public:
    CrossingSearch(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces);

    // Every pair of the faces that cross (the smaller position first), in no particular order,
    // until the visit returns false.
    void VisitCrossingPairs(const std::function<bool(const FacePair&)>& visit) const;
    // Every face of the list that crosses the given face, until the visit returns false.
    void VisitCrossing(const ShrunkFace& face, const std::function<bool(int64_t)>& visit) const;

  private:
    using Visit = std::function<bool(const FacePair&)>;
    struct Level {
        std::size_t start;  // of its nodes in nodes_
        std::size_t count;
    };

    const Box3& box(std::size_t level, std::size_t index) const;
    // The faces of a leaf, or the nodes of the level below under a node: first and end.
    std::pair<std::size_t, std::size_t> children(std::size_t level, std::size_t index) const;
    bool pairsWithin(std::size_t level, std::size_t index, const Visit& visit) const;
    bool pairsBetween(std::size_t levelA, std::size_t a, std::size_t levelB, std::size_t b,
                      const Visit& visit) const;
    bool facePair(std::size_t f, std::size_t g, const Visit& visit) const;

    std::vector<ShrunkFace> faces_;
    std::vector<Box3> nodes_;  // the leaves' boxes first, then each level above
    std::vector<Level> levels_;
};

}  // namespace MeshCAD
