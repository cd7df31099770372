/*
 * Checks that a triangle mesh is closed, in one piece, of a sphere's topology and facing outward,
 * one test per helper. Problem runs the helpers in a fixed order and stops at the first failure,
 * so each later helper may assume what the earlier ones proved. The map from undirected edge to
 * run counts and faces is built once and shared by the pairing test and the breadth-first walk.
 * Euler's count, the unused vertices and the signed volume follow.
 */
#include "outputs/ClosedMeshInvariants.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace ClosedMeshInvariants {

namespace {

// An edge without its direction: the smaller vertex first.
using Edge = std::pair<int64_t, int64_t>;

// How often the faces run an edge from its smaller vertex to its larger (forward) and back, and
// the faces that do. An edge from a vertex to itself counts as run back only, so it can never
// pass as run once each way.
struct Runs {
    int forward = 0;
    int backward = 0;
    // Every face that runs the edge, once per run; once the pairing test passes, each edge lists
    // two entries.
    std::vector<std::size_t> faces;
};

// Faces and their corners are scanned in order, so the message names the first bad index; with no
// vertices at all, every corner is outside.
std::optional<std::string> cornerOutside(const std::vector<Point3D>& vertices,
                                         const std::vector<Face3>& faces) {
    const auto count = static_cast<int64_t>(vertices.size());
    for (std::size_t f = 0; f < faces.size(); ++f) {
        for (int64_t corner : {faces[f].idx0, faces[f].idx1, faces[f].idx2}) {
            if (corner < 0 || corner >= count) {
                return "face " + std::to_string(f) + " has the corner " + std::to_string(corner) +
                       ", outside the " + std::to_string(count) + " vertices";
            }
        }
    }
    return std::nullopt;
}

// Each face gives three directed edges, idx0 to idx1, idx1 to idx2 and idx2 to idx0. Corners 3, 7,
// 5 add 3-7 forward, then 7-5 back under edge 5-7, then 5-3 back under edge 3-5.
std::map<Edge, Runs> edgeRuns(const std::vector<Face3>& faces) {
    std::map<Edge, Runs> runs;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const int64_t corners[] = {faces[f].idx0, faces[f].idx1, faces[f].idx2};
        for (int k = 0; k < 3; ++k) {
            const int64_t from = corners[k];
            const int64_t to = corners[(k + 1) % 3];
            Runs& edge = runs[{std::min(from, to), std::max(from, to)}];
            ++(from < to ? edge.forward : edge.backward);
            edge.faces.push_back(f);
        }
    }
    return runs;
}

// The map orders edges by smaller, then larger vertex, so the edge reported is the lowest failing
// pair, not the first one met in the faces.
std::optional<std::string> unpairedEdge(const std::map<Edge, Runs>& runs) {
    for (const auto& [edge, count] : runs) {
        if (count.forward != 1 || count.backward != 1) {
            return "the edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) +
                   " is run " + std::to_string(count.forward) + " times forward and " +
                   std::to_string(count.backward) + " times back";
        }
    }
    return std::nullopt;
}

// The number of faces reached from the first across shared edges.
std::size_t reachedFromFirst(std::size_t faceCount, const std::map<Edge, Runs>& runs) {
    // Two faces are neighbours when they run the same edge; the a != b test keeps a face from
    // listing itself.
    std::vector<std::vector<std::size_t>> neighbours(faceCount);
    for (const auto& [edge, count] : runs) {
        for (std::size_t a : count.faces) {
            for (std::size_t b : count.faces) {
                if (a != b) {
                    neighbours[a].push_back(b);
                }
            }
        }
    }
    std::vector<bool> reached(faceCount, false);
    // The vector is the queue, read by index rather than popped, so its final size is the count
    // reached. Face 0 exists because Problem rejects an empty face list first.
    std::vector<std::size_t> queue{0};
    reached[0] = true;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (std::size_t g : neighbours[queue[next]]) {
            if (!reached[g]) {
                reached[g] = true;
                queue.push_back(g);
            }
        }
    }
    return queue.size();
}

}  // namespace

std::optional<std::string> Problem(const std::vector<Point3D>& vertices,
                                   const std::vector<Face3>& faces) {
    if (faces.empty()) {
        return "no faces";
    }
    if (auto outside = cornerOutside(vertices, faces)) {
        return outside;
    }
    const std::map<Edge, Runs> runs = edgeRuns(faces);
    if (auto unpaired = unpairedEdge(runs)) {
        return unpaired;
    }
    if (const std::size_t reached = reachedFromFirst(faces.size(), runs); reached != faces.size()) {
        return std::to_string(faces.size() - reached) + " of " + std::to_string(faces.size()) +
               " faces cannot be reached from the first";
    }
    std::set<int64_t> used;
    for (const Face3& f : faces) {
        used.insert({f.idx0, f.idx1, f.idx2});
    }
    // Euler's formula for one closed piece of a sphere's topology: a tetrahedron gives 4 - 6 + 4 =
    // 2.
    const auto euler = static_cast<int64_t>(used.size()) - static_cast<int64_t>(runs.size()) +
                       static_cast<int64_t>(faces.size());
    if (euler != 2) {
        return "used vertices - edges + faces is " + std::to_string(euler);
    }
    // Vertices no face names do not enter the count above, so only this test catches them.
    if (used.size() != vertices.size()) {
        return "vertices used by no face: " + std::to_string(vertices.size() - used.size()) +
               " of " + std::to_string(vertices.size());
    }
    // Written as !(volume > 0) so that a NaN volume fails, as do zero and negative ones.
    if (const double volume = EnclosedVolume(vertices, faces); !(volume > 0)) {
        return "the enclosed volume is " + std::to_string(volume) +
               ": the faces do not face outward";
    }
    return std::nullopt;
}

double EnclosedVolume(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces) {
    if (faces.empty()) {
        return 0;
    }
    // A face through r adds nothing, since its centroid's offset lies in its own plane. For the
    // tetrahedron (0,0,0), (1,0,0), (0,1,0), (0,0,1) with r at the origin, only the far face
    // counts: area vector (1,1,1), offset (1/3,1/3,1/3), dot 1, volume 1/6.
    const Point3D r = vertices[static_cast<std::size_t>(faces.front().idx0)];
    double sum = 0;
    for (const Face3& f : faces) {
        const Point3D& a = vertices[static_cast<std::size_t>(f.idx0)];
        const Point3D& b = vertices[static_cast<std::size_t>(f.idx1)];
        const Point3D& c = vertices[static_cast<std::size_t>(f.idx2)];
        const Point3D area = b.Subtract(a).Cross(c.Subtract(a));  // twice the area, outward
        const Point3D offset{(a.X + b.X + c.X) / 3 - r.X, (a.Y + b.Y + c.Y) / 3 - r.Y,
                             (a.Z + b.Z + c.Z) / 3 - r.Z};
        sum += offset.Dot(area);
    }
    // The divergence of p - r is 3 and each area vector is twice the face's area, hence the
    // division by 3 and by 2.
    return sum / 6;
}

}  // namespace ClosedMeshInvariants
