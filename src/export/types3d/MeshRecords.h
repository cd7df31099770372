#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// The records the mesh builder passes between its steps.

// The points of one station ring, in cloud order; the last point joins the first.
struct PointRing {
    std::vector<Point3D> points;
};

// The links of one face to the faces it meets across shared edges: Neigh(k) the other face,
// Same(k) true when both run the shared edge in the same direction (their windings disagree).
// A free edge adds no link.
struct FaceAdj {
    std::vector<int64_t> Neigh;
    std::vector<bool> Same;
};

// One edge-connected group of faces, in breadth-first order from its lowest face index.
struct FaceComponent {
    std::vector<int64_t> faces;
};
