// Where the faces of a whole mesh cross.
#include "export/mesh/FaceCrossingSearch.h"
#include "export/mesh/MeshCAD.h"

namespace MeshCAD {

// Shrinking both faces first keeps faces that only share a corner or an edge from counting as
// crossing.
bool FacesCross(const std::vector<Point3D>& vertices, const Face3& f, const Face3& g) {
    return ShrunkFacesMeet(Shrink(vertices, f), Shrink(vertices, g));
}

std::optional<FacePair> FirstCrossing(const std::vector<Point3D>& vertices,
                                      const std::vector<Face3>& faces) {
    std::optional<FacePair> first;
    // Pairs arrive in no set order, so KeepFirst keeps the smallest, and returning true lets every
    // pair be seen; with no crossing, first stays empty.
    CrossingSearch(vertices, faces).VisitCrossingPairs([&](const FacePair& pair) {
        KeepFirst(first, pair);
        return true;
    });
    return first;
}

}  // namespace MeshCAD
