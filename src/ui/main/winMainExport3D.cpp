// The main window's side of the 3-D exports: its detail slider and its sections, handed to the
// export layer.
#include "export/pointcloud/RingPointCloud.h"
#include "export/stations/ExportStations.h"
#include "platform/core/ErrorHandling.h"
#include "section/SectionBuilder.h"
#include "ui/controls/SliderNoChange.h"
#include "ui/main/winMain.h"

std::vector<int64_t> winMain::BulkheadCreateLocationsXYZ(RingKind kind) {
    return guarded(where::windowMethod("winMain", "BulkheadCreateLocationsXYZ"), [&] {
        // The detail is read from the slider at each call, so the locations always follow its
        // current setting.
        return ExportStations::BulkheadCreateLocationsXYZ(slCAD_Detail()->value(), kind,
                                                          facetNumRequested);
    });
}

bool winMain::FillRingPointCloud(std::vector<PolylineG>& rings, std::vector<Point3D>& points,
                                 RingKind kind) {
    return guarded(where::windowMethod("winMain", "FillRingPointCloud"), [&] {
        // The request carries the ring kind, the current slider detail and the section builder's
        // approximate-ring function that is used to make the rings.
        const RingPointCloud::Request request{kind, slCAD_Detail()->value(),
                                              &SectionBuilder::CreateRtPolyApproxEqual};
        // Fills rings and points in place; its bool result passes back through guarded.
        return RingPointCloud::FillRingPointCloud(rings, points, request, facetNumRequested);
    });
}
