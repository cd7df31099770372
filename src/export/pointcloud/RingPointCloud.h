#pragma once

#include <cstdint>
#include <vector>

#include "export/pointcloud/SectionSource.h"
#include "export/stations/RingKind.h"
#include "platform/core/Point.h"
#include "polyline/PolylineG.h"

// The ring point cloud of the ring-based 3-D exports: at every export station the right half
// of the section and its mirror image about X = 0 as one closed ring, in 3-D as (x, station, y),
// with a bow tip in front and a stern tip behind.
namespace RingPointCloud {

using SectionSource = PointCloud::SectionSource;

struct Request {
    RingKind kind = RingKind::PointClouds;  // the stations and facets of that kind
    int64_t detail = 50;                    // the detail slider's value
    SectionSource sections;
};

// Appends one ring per station to rings and its points to points, then inserts the bow tip
// (0, 0, "SeamHtBow") at the front of points and appends the stern tip (0, "Length",
// "SeamHtStern"). Each ring is the right half H0 … H(N-1), from the deck's centre-line node
// down to the bottom centre-line node, followed by the mirror images of H(N-2) … H1 (the first
// left out when it falls on H(N-1)); with it the ring holds 2N - 2 points, positions j and
// 2N - 2 - j mirror images. A station whose section is a single node (a station at an end of
// the hull, where the tips stand) gives no ring. More than 201 stations first show a
// self-closing patience message. Stores the facet count of the kind in facetNumRequested.
// False, after one report, when a station's section or a design value is missing; the arrays
// then hold the rings built so far and no tips.
bool FillRingPointCloud(std::vector<PolylineG>& rings, std::vector<Point3D>& points,
                        const Request& request, int64_t& facetNumRequested);

// The segments of a station's right half in a ring cloud whose kind asks for the given facets.
int64_t HalfSectionSegments(int64_t facetNumRequested);

// The steps of every ring cloud. Closes a station's right half with its mirror image into the
// station's ring and appends the ring to rings and its points (x, station, y) to points; a half
// of fewer than two nodes (a hull end) gives no ring and false.
bool AppendStationRing(std::vector<PolylineG>& rings, std::vector<Point3D>& points,
                       const PolylineG& half, int64_t station);
// Inserts the bow tip (0, 0, "SeamHtBow") in front of the points and appends the stern tip
// (0, "Length", "SeamHtStern").
void AddTips(std::vector<Point3D>& points);

}  // namespace RingPointCloud
