#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "export/types3d/Face3.h"
#include "outputs/ClosedMeshInvariants.h"
#include "outputs/MeshSelfCrossings.h"
#include "platform/core/Point.h"

// The invariants every closed mesh of the tests must keep, checked apart from the exports' own
// check (ClosedMeshInvariants): indices inside the vertices, every edge run exactly once each
// way, one edge-connected piece, V - E + F = 2 over the vertices in use, no vertex unused, a
// positive enclosed volume; the fault as the message.
inline ::testing::AssertionResult IsClosedOrientedMesh(const std::vector<Point3D>& vertices,
                                                       const std::vector<Face3>& faces) {
    if (const std::optional<std::string> problem = ClosedMeshInvariants::Problem(vertices, faces)) {
        return ::testing::AssertionFailure() << *problem;
    }
    return ::testing::AssertionSuccess();
}

// No two faces of the mesh pass through or fold onto each other, judged with exact signs apart
// from the exports' own check (MeshSelfCrossings); the first crossing as the message.
inline ::testing::AssertionResult CrossesNowhere(const std::vector<Point3D>& vertices,
                                                 const std::vector<Face3>& faces) {
    if (const std::optional<std::string> problem = MeshSelfCrossings::Problem(vertices, faces)) {
        return ::testing::AssertionFailure() << *problem;
    }
    return ::testing::AssertionSuccess();
}

// The enclosed volume, computed apart from the code under test.
using ClosedMeshInvariants::EnclosedVolume;

// The regular octahedron about the origin, wound outward: each face adds 1/6 to the volume.
inline std::vector<Point3D> OctahedronVertices() {
    return {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
}
inline std::vector<Face3> OctahedronFaces() {
    return {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4}, {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}};
}
