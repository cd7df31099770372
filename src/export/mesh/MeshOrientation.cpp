// Consistent winding by the builder's adjacency pass, and the whole-mesh outward check.
#include <limits>

#include "export/mesh/EdgeRegistry.h"
#include "export/mesh/MeshCAD.h"
#include "export/mesh/SignedVolumeSum.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"

namespace {

// Labels each guarded operation in this file as MeshCAD.<method>, which is how its failures are
// reported.
Location at(std::string_view method) {
    return where::moduleMethod("MeshCAD", method);
}

// Accepts the whole signed 32-bit range, negatives included, since EdgeKey keeps only the low 32
// bits of each index.
bool fitsKey(int64_t index) {
    return index >= std::numeric_limits<int32_t>::min() &&
           index <= std::numeric_limits<int32_t>::max();
}

}  // namespace

namespace MeshCAD {

uint64_t EdgeKey(int64_t a, int64_t b) {
    if (!fitsKey(a) || !fitsKey(b)) {
        throw OutOfBoundsException("A vertex index of the edge " + std::to_string(a) + "|" +
                                   std::to_string(b) + " is too large for a mesh");
    }
    // The smaller index goes in the high half, so both directions give one key. For example,
    // EdgeKey(7, 3) and EdgeKey(3, 7) both give (3 << 32) | 7 = 0x0000000300000007.
    const int64_t low = a < b ? a : b;
    const int64_t high = a < b ? b : a;
    // Each index is cast to uint32_t before widening, so a negative index does not sign-extend
    // into the other half.
    return (static_cast<uint64_t>(static_cast<uint32_t>(low)) << 32) | static_cast<uint32_t>(high);
}

void AddEdge(EdgeRegistry& registry, int64_t face, int64_t a, int64_t b) {
    registry.Add(face, a, b);
}

// Registers all three directed edges of every face first, then walks each unreached piece
// depth-first (pending is used as a stack). Faces are flipped while they are discovered, so
// flipCount is only added to and never reset here.
void OrientFacesByAdjacency(std::vector<Face3>& faces, int64_t& flipCount) {
    guarded(at("OrientFacesByAdjacency"), [&] {
        const auto n = static_cast<int64_t>(faces.size());
        EdgeRegistry registry(faces.size() * 3);
        for (int64_t j = 0; j < n; ++j) {
            const Face3& f = faces[j];
            AddEdge(registry, j, f.idx0, f.idx1);
            AddEdge(registry, j, f.idx1, f.idx2);
            AddEdge(registry, j, f.idx2, f.idx0);
        }
        std::vector<char> reached(faces.size(), 0);
        std::vector<int64_t> pending;
        for (int64_t seed = 0; seed < n; ++seed) {
            if (reached[seed]) {
                continue;
            }
            reached[seed] = 1;  // a seed keeps its winding: the piece takes it
            pending.push_back(seed);
            while (!pending.empty()) {
                const int64_t c = pending.back();
                pending.pop_back();
                // The current face is read after any flip it got when it was reached, so p -> q is
                // its present direction.
                const Face3 face = faces[c];
                const int64_t edges[3][2] = {
                    {face.idx0, face.idx1}, {face.idx1, face.idx2}, {face.idx2, face.idx0}};
                for (const auto& edge : edges) {
                    // Named copies, not a structured binding: clang before 16 will not let a
                    // lambda capture a binding.
                    const int64_t p = edge[0];
                    const int64_t q = edge[1];
                    // A face not yet reached has never been flipped, so its registered direction
                    // is still its current one. If it runs p -> q the same way as c, the two wind
                    // against each other, so it is turned over before it is queued.
                    registry.ForEach(EdgeKey(p, q), [&](const EdgeRegistry::Record& r) {
                        if (r.face == c || reached[r.face]) {
                            return;
                        }
                        if (r.first == p && r.second == q) {
                            faces[r.face].Flip();
                            ++flipCount;
                        }
                        reached[r.face] = 1;
                        pending.push_back(r.face);
                    });
                }
            }
        }
    });
}

// Sums over every face in array order. Zero for an empty face list, which OrientAndEnsureOutward
// then leaves unreversed.
double SignedVolume(const std::vector<Face3>& faces, const std::vector<Point3D>& vertices) {
    return guarded(at("SignedVolume"), [&] {
        return SignedVolumeSum(vertices, faces.size(), [&](std::size_t f) { return faces[f]; });
    });
}

void OrientAndEnsureOutward(const std::vector<Point3D>& vertices, std::vector<Face3>& faces,
                            int64_t& flipCount, bool& allReversed) {
    guarded(at("OrientAndEnsureOutward"), [&] {
        // Both outputs are reset here, so the count covers this call only, even though
        // OrientFacesByAdjacency itself only adds to it.
        flipCount = 0;
        allReversed = false;
        OrientFacesByAdjacency(faces, flipCount);
        // The test applies to the whole mesh at once. A mesh wound inward throughout, such as a
        // cube with every face seen from inside, sums negative and is flipped face by face.
        if (SignedVolume(faces, vertices) < 0) {
            for (Face3& f : faces) {
                f.Flip();
            }
            allReversed = true;
        }
    });
}

}  // namespace MeshCAD
