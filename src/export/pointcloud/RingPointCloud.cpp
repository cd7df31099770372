#include "export/pointcloud/RingPointCloud.h"

#include <string>

#include "design/OpenDesign.h"
#include "export/stations/ExportStations.h"
#include "export/stations/StationRing3D.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TimedMessage.h"

namespace {

constexpr std::size_t kStationsWithoutWarning = 201;

// The right half of the station closed by its mirror image, as the ring list holds it. The
// ring is a copy: the section builder's own holders keep the half section unchanged.
PolylineG mirroredRing(const PolylineG& half) {
    PolylineG ring;
    ring.ClonePolyline(half);
    ring.criticalNuckIndices = half.criticalNuckIndices;  // the half leads the ring
    PolylineG mirror = half.MirrorVertX(0.0, false);
    // The images of the two centre-line ends would stand on the centre line twice.
    std::vector<Point>& images = mirror.nodes();
    images.erase(images.begin());
    images.pop_back();
    mirror.ReverseInPlace();
    ring.AddPolyline(mirror, false);
    return ring;
}

void appendRingPoints(std::vector<Point3D>& points, const PolylineG& ring, int64_t station) {
    const Point3D_Aray ring3D = StationRing3D::CreateDXF_apt3D(station, ring);
    points.insert(points.end(), ring3D.aryPt3D.begin(), ring3D.aryPt3D.end());
}

}  // namespace

namespace RingPointCloud {

bool FillRingPointCloud(std::vector<PolylineG>& rings, std::vector<Point3D>& points,
                        const Request& request, int64_t& facetNumRequested) {
    return guarded(
        where::windowMethod("winMain", "FillRingPointCloud"),
        [&] {
            const std::vector<int64_t> stations =
                ExportStations::StationsOfKind(request.detail, request.kind, facetNumRequested);
            if (stations.size() > kStationsWithoutWarning) {
                TimedMessage::Show("This may take several minutes to compute.", "Be Patient", false,
                                   7);
            }
            const int64_t segments = HalfSectionSegments(facetNumRequested);
            for (int64_t station : stations) {
                const std::shared_ptr<PolylineG> half = request.sections(station, segments);
                if (!half) {
                    throw NilObjectException("No section at the station " +
                                             std::to_string(station) + " mm");
                }
                AppendStationRing(rings, points, *half, station);
            }
            AddTips(points);
            return true;
        },
        false);
}

int64_t HalfSectionSegments(int64_t facetNumRequested) {
    return facetNumRequested + 2;
}

bool AppendStationRing(std::vector<PolylineG>& rings, std::vector<Point3D>& points,
                       const PolylineG& half, int64_t station) {
    if (half.nodeCount() < 2) {
        return false;  // a hull end: its tip stands there
    }
    rings.push_back(mirroredRing(half));
    appendRingPoints(points, rings.back(), station);
    return true;
}

void AddTips(std::vector<Point3D>& points) {
    const double bowHeight = App::Kavra.rdValue("SeamHtBow");
    const double length = App::Kavra.rdValue("Length");
    const double sternHeight = App::Kavra.rdValue("SeamHtStern");
    points.insert(points.begin(), Point3D{0.0, 0.0, bowHeight});
    points.push_back({0.0, length, sternHeight});
}

}  // namespace RingPointCloud
