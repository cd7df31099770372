// The check a closed mesh passes before any file of it is written: closed, consistently wound,
// one piece of a sphere's topology, facing outward.
#include <algorithm>
#include <limits>

#include "export/mesh/MeshCAD.h"
#include "platform/core/NumberFormat.h"

namespace {

// The check pairs edges its own way, by sorting, rather than through the builder's EdgeRegistry
// or the components' owner map: it must count how often each direction of an edge is run, which
// neither keeps, and it judges what those passes made, so it must not lean on them.

// A directed edge, its start vertex in the high half of the key, and the face that runs it.
// Sorted by key, the runs of one edge stand together and its reverse is found by a binary search.
struct DirectedEdge {
    uint64_t key;
    uint32_t face;
};

uint64_t directedKey(int64_t from, int64_t to) {
    return (static_cast<uint64_t>(from) << 32) | static_cast<uint64_t>(to);
}

uint64_t reverseKey(uint64_t key) {
    return (key << 32) | (key >> 32);
}

std::string edgeText(uint64_t key, const char* between) {
    return std::to_string(key >> 32) + between + std::to_string(key & 0xFFFFFFFFu);
}

// Faces joined into edge-connected pieces (union by path halving).
class Pieces {
  public:
    explicit Pieces(std::size_t faces) : parent_(faces) {
        for (std::size_t f = 0; f < faces; ++f) {
            parent_[f] = static_cast<uint32_t>(f);
        }
    }
    void join(uint32_t a, uint32_t b) { parent_[root(a)] = root(b); }
    std::size_t count() {
        std::size_t pieces = 0;
        for (std::size_t f = 0; f < parent_.size(); ++f) {
            pieces += root(static_cast<uint32_t>(f)) == f ? 1 : 0;
        }
        return pieces;
    }

  private:
    uint32_t root(uint32_t x) {
        while (parent_[x] != x) {
            x = parent_[x] = parent_[parent_[x]];
        }
        return x;
    }
    std::vector<uint32_t> parent_;
};

// The first vertex that no face names, and how many are named.
struct VertexUse {
    std::optional<std::size_t> firstUnused;
    std::size_t used = 0;
};

VertexUse vertexUse(std::size_t vertexCount, const std::vector<Face3>& faces) {
    std::vector<char> named(vertexCount, 0);
    for (const Face3& f : faces) {
        named[static_cast<std::size_t>(f.idx0)] = 1;
        named[static_cast<std::size_t>(f.idx1)] = 1;
        named[static_cast<std::size_t>(f.idx2)] = 1;
    }
    VertexUse use;
    for (std::size_t v = 0; v < vertexCount; ++v) {
        if (named[v]) {
            ++use.used;
        } else if (!use.firstUnused) {
            use.firstUnused = v;
        }
    }
    return use;
}

// Every corner inside the vertices and no face naming a vertex twice; the directed edges of the
// faces, sorted.
std::optional<std::string> directedEdges(std::size_t vertexCount, const std::vector<Face3>& faces,
                                         std::vector<DirectedEdge>& edges) {
    const auto count = static_cast<int64_t>(vertexCount);
    edges.reserve(3 * faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const int64_t c[] = {faces[f].idx0, faces[f].idx1, faces[f].idx2};
        for (int64_t i : c) {
            if (i < 0 || i >= count) {
                return "face " + std::to_string(f) + " names the vertex " + std::to_string(i) +
                       " of " + std::to_string(count);
            }
        }
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) {
            return "face " + std::to_string(f) + " names a vertex twice";
        }
        for (int k = 0; k < 3; ++k) {
            edges.push_back({directedKey(c[k], c[(k + 1) % 3]), static_cast<uint32_t>(f)});
        }
    }
    std::sort(edges.begin(), edges.end(),
              [](const DirectedEdge& a, const DirectedEdge& b) { return a.key < b.key; });
    return std::nullopt;
}

// Every edge run once in each direction; the faces across each edge joined into pieces.
std::optional<std::string> pairedEdges(const std::vector<DirectedEdge>& edges, Pieces& pieces) {
    for (std::size_t e = 0; e < edges.size(); ++e) {
        if (e + 1 < edges.size() && edges[e + 1].key == edges[e].key) {
            return "the edge " + edgeText(edges[e].key, "->") +
                   " is run by two faces in the same direction";
        }
        const uint64_t back = reverseKey(edges[e].key);
        const auto found =
            std::lower_bound(edges.begin(), edges.end(), back,
                             [](const DirectedEdge& edge, uint64_t key) { return edge.key < key; });
        if (found == edges.end() || found->key != back) {
            return "the edge " + edgeText(edges[e].key, "-") + " belongs to one face only";
        }
        pieces.join(edges[e].face, found->face);
    }
    return std::nullopt;
}

}  // namespace

namespace MeshCAD {

std::optional<std::string> ClosedMeshProblem(const std::vector<Point3D>& vertices,
                                             const std::vector<Face3>& faces) {
    if (faces.empty()) {
        return "the mesh has no faces";
    }
    if (vertices.size() > std::numeric_limits<uint32_t>::max() ||
        faces.size() > std::numeric_limits<uint32_t>::max()) {
        return "the mesh is too large";
    }
    std::vector<DirectedEdge> edges;
    if (auto problem = directedEdges(vertices.size(), faces, edges)) {
        return problem;
    }
    Pieces pieces(faces.size());
    if (auto problem = pairedEdges(edges, pieces)) {
        return problem;
    }
    if (const std::size_t count = pieces.count(); count != 1) {
        return std::to_string(count) + " edge-connected pieces";
    }
    // Every edge is run twice: E is half the directed edges. V counts the vertices in use only:
    // stray vertices would lift a torus (0) to a sphere's 2.
    const VertexUse use = vertexUse(vertices.size(), faces);
    const auto euler = static_cast<int64_t>(use.used) - static_cast<int64_t>(edges.size() / 2) +
                       static_cast<int64_t>(faces.size());
    if (euler != 2) {
        return "V - E + F is " + std::to_string(euler) + ", not 2";
    }
    if (use.firstUnused) {
        return "the vertex " + std::to_string(*use.firstUnused) + " is used by no face";
    }
    const double volume = SignedVolume(faces, vertices);
    if (!(volume > 0)) {
        return "the signed volume is " + plainText(volume) + " mm3: the faces do not face outward";
    }
    return std::nullopt;
}

}  // namespace MeshCAD
