#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "export/mesh/MeshCAD.h"
#include "export/types3d/Face3.h"
#include "platform/core/Point.h"

// The invariants every closed mesh of the tests must keep: those the exports check before they
// write a mesh (MeshCAD::ClosedMeshProblem: indices inside the vertices, no face naming a vertex
// twice, every edge shared by exactly two faces running it in opposite directions, one
// edge-connected piece, V - E + F = 2, a positive signed volume), with the fault as the message.
inline ::testing::AssertionResult IsClosedOrientedMesh(const std::vector<Point3D>& vertices,
                                                       const std::vector<Face3>& faces) {
    if (const std::optional<std::string> problem = MeshCAD::ClosedMeshProblem(vertices, faces)) {
        return ::testing::AssertionFailure() << *problem;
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
