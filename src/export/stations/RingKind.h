#pragma once

#include <cstdint>

// The ring-based 3-D export a station list is for: the point clouds, or the closed meshes (fewer
// rings, further apart, with fewer points each). The values are the export kinds the main window
// passes, 1 and 2; any other value counts as the point clouds.
enum class RingKind : int64_t { PointClouds = 1, Meshes = 2 };
