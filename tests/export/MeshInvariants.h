#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "export/types3d/Face3.h"
#include "platform/core/Point.h"

// The invariants every closed mesh of the tests must keep, checked apart from the code under
// test: indices inside the vertices, no face naming a vertex twice, every edge shared by
// exactly two faces running it in opposite directions, one edge-connected piece, and
// V - E + F = 2 (a sphere's topology).
inline ::testing::AssertionResult IsClosedOrientedMesh(const std::vector<Point3D>& vertices,
                                                       const std::vector<Face3>& faces) {
    const auto v = static_cast<int64_t>(vertices.size());
    // Directed edges: (from, to) -> faces that run it.
    std::map<std::pair<int64_t, int64_t>, std::vector<std::size_t>> directed;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const int64_t c[] = {faces[f].idx0, faces[f].idx1, faces[f].idx2};
        for (int64_t i : c) {
            if (i < 0 || i >= v) {
                return ::testing::AssertionFailure() << "face " << f << " indexes " << i;
            }
        }
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) {
            return ::testing::AssertionFailure() << "face " << f << " names a vertex twice";
        }
        for (int k = 0; k < 3; ++k) {
            directed[{c[k], c[(k + 1) % 3]}].push_back(f);
        }
    }
    // Union of faces across shared edges.
    std::vector<std::size_t> parent(faces.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](std::size_t x) {
        while (parent[x] != x) {
            x = parent[x] = parent[parent[x]];
        }
        return x;
    };
    std::size_t edges = 0;
    for (const auto& [edge, users] : directed) {
        if (users.size() != 1) {
            return ::testing::AssertionFailure()
                   << "edge " << edge.first << "->" << edge.second << " is run by " << users.size()
                   << " faces in one direction";
        }
        const auto back = directed.find({edge.second, edge.first});
        if (back == directed.end()) {
            return ::testing::AssertionFailure()
                   << "edge " << edge.first << "-" << edge.second << " belongs to one face";
        }
        if (edge.first < edge.second) {
            ++edges;
            parent[root(users[0])] = root(back->second[0]);
        }
    }
    std::size_t pieces = 0;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        pieces += root(f) == f ? 1 : 0;
    }
    if (pieces != 1) {
        return ::testing::AssertionFailure() << pieces << " edge-connected pieces";
    }
    const auto euler = v - static_cast<int64_t>(edges) + static_cast<int64_t>(faces.size());
    if (euler != 2) {
        return ::testing::AssertionFailure() << "V - E + F = " << euler;
    }
    return ::testing::AssertionSuccess();
}

// The enclosed volume by the divergence theorem, computed here rather than by the code under
// test.
inline double EnclosedVolume(const std::vector<Point3D>& vertices,
                             const std::vector<Face3>& faces) {
    double sum = 0;
    for (const Face3& f : faces) {
        const Point3D& a = vertices[f.idx0];
        const Point3D& b = vertices[f.idx1];
        const Point3D& c = vertices[f.idx2];
        sum += a.X * (b.Y * c.Z - b.Z * c.Y) + a.Y * (b.Z * c.X - b.X * c.Z) +
               a.Z * (b.X * c.Y - b.Y * c.X);
    }
    return sum / 6.0;
}

// The regular octahedron about the origin, wound outward: each face adds 1/6 to the volume.
inline std::vector<Point3D> OctahedronVertices() {
    return {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
}
inline std::vector<Face3> OctahedronFaces() {
    return {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4}, {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}};
}
