// Face adjacency, edge-connected components, their signed volumes and flips, and the winding
// repair by parity.
#include "export/mesh/MeshCAD.h"
#include "export/mesh/PackedKeyMap.h"
#include "export/mesh/SignedVolumeSum.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace {

Location at(std::string_view method) {
    return where::moduleMethod("MeshCAD", method);
}

// The edges are paired here by an owner map of their own, not through the builder's
// EdgeRegistry (MeshOrientation.cpp): the adjacency links each later face on an edge with its
// first face only, and the parity repair and the components are defined on those links; the
// builder's pass reaches every face on an edge from any other, so it keeps them all. On an edge
// of three or more faces the two give different neighbours, and the owner map holds one entry
// per edge where the registry holds a record per face and edge.

// The first face that used an edge, and the direction it runs it: +1 from the smaller index to
// the larger (or between equal ends), -1 the other way.
struct EdgeOwner {
    int64_t face = 0;
    int8_t sign = 0;
};

void link(std::vector<FaceAdj>& adjacency, int64_t from, int64_t to, bool same) {
    FaceAdj& record = adjacency[static_cast<std::size_t>(from)];
    record.Neigh.push_back(to);
    record.Same.push_back(same);
}

// Breadth-first walks of the components in the order of their lowest face: visit(f, k, g)
// for every link k of face f to a face g not reached before (g is then reached and queued);
// begin(seed) before each component's walk, end() after it. One queue serves all components.
template <class Begin, class Visit, class End>
void walkComponents(const std::vector<FaceAdj>& adjacency, Begin&& begin, Visit&& visit,
                    End&& end) {
    std::vector<char> reached(adjacency.size(), 0);
    std::vector<int64_t> queue;
    for (std::size_t seed = 0; seed < adjacency.size(); ++seed) {
        if (reached[seed]) {
            continue;
        }
        queue.assign(1, static_cast<int64_t>(seed));
        reached[seed] = 1;
        begin(static_cast<int64_t>(seed));
        for (std::size_t read = 0; read < queue.size(); ++read) {
            const int64_t f = queue[read];
            const FaceAdj& record = adjacency[static_cast<std::size_t>(f)];
            for (std::size_t k = 0; k < record.Neigh.size(); ++k) {
                const int64_t g = record.Neigh[k];
                char& gReached = checked::at(reached, g);
                if (!gReached) {
                    gReached = 1;
                    queue.push_back(g);
                    visit(f, k, g);
                }
            }
        }
        end(queue);
    }
}

}  // namespace

namespace MeshCAD {

double MeshSignedVolume_Face3(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                              const std::vector<int64_t>& list) {
    return guarded(at("MeshSignedVolume_Face3"), [&] {
        return SignedVolumeSum(vertices, list.size(),
                               [&](std::size_t k) { return checked::at(faces, list[k]); });
    });
}

void MeshFlipFacesInList(std::vector<Face3>& faces, const std::vector<int64_t>& list) {
    guarded(at("MeshFlipFacesInList"), [&] {
        for (int64_t index : list) {
            checked::at(faces, index).Flip();
        }
    });
}

void BuildFaceAdjacency_Face3(const std::vector<Face3>& faces, std::vector<FaceAdj>& adjacency) {
    guarded(at("BuildFaceAdjacency_Face3"), [&] {
        adjacency.assign(faces.size(), FaceAdj{});
        for (FaceAdj& record : adjacency) {
            record.Neigh.reserve(3);
            record.Same.reserve(3);
        }
        PackedKeyMap<EdgeOwner> owners(faces.size() * 3 / 2);
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const Face3& f = faces[i];
            const int64_t edges[3][2] = {{f.idx0, f.idx1}, {f.idx1, f.idx2}, {f.idx2, f.idx0}};
            for (const auto& [a, b] : edges) {
                const int8_t sign = a <= b ? 1 : -1;
                const auto face = static_cast<int64_t>(i);
                const auto [owner, first] = owners.tryEmplace(EdgeKey(a, b), {face, sign});
                if (!first) {
                    const bool same = sign == owner->sign;
                    const int64_t ownerFace = owner->face;
                    link(adjacency, face, ownerFace, same);
                    link(adjacency, ownerFace, face, same);
                }
            }
        }
    });
}

void GetFaceComponents(const std::vector<FaceAdj>& adjacency,
                       std::vector<FaceComponent>& components) {
    guarded(at("GetFaceComponents"), [&] {
        components.clear();
        walkComponents(
            adjacency, [](int64_t) {}, [](int64_t, std::size_t, int64_t) {},
            [&](const std::vector<int64_t>& queue) { components.push_back({queue}); });
    });
}

int64_t MeshRepair_OrientByParity_Face3(std::vector<Face3>& faces,
                                        const std::vector<Point3D>& /*vertices*/) {
    return guarded(at("MeshRepair_OrientByParity_Face3"), [&] {
        std::vector<FaceAdj> adjacency;
        BuildFaceAdjacency_Face3(faces, adjacency);
        // Whether a face must turn over relative to its winding at the start, fixed by the link
        // through which it is first reached.
        std::vector<char> flip(adjacency.size(), 0);
        walkComponents(
            adjacency, [&](int64_t seed) { flip[seed] = 0; },
            [&](int64_t f, std::size_t k, int64_t g) {
                const bool same = adjacency[static_cast<std::size_t>(f)].Same[k];
                flip[g] = same ? !flip[f] : flip[f];
            },
            [](const std::vector<int64_t>&) {});
        int64_t count = 0;
        for (std::size_t c = 0; c < flip.size(); ++c) {
            if (flip[c]) {
                faces[c].Flip();
                ++count;
            }
        }
        return count;
    });
}

}  // namespace MeshCAD
