// The point-cloud buttons of the 3-D export group and the window's side of the point clouds:
// its detail slider, sections, shift memo and scattered-cloud cache, handed to the export layer.

#include "app/App.h"
#include "export/pointcloud/ColouredRingCloud.h"
#include "export/pointcloud/MoirePointCloud.h"
#include "export/pointcloud/PointRegion.h"
#include "export/pointcloud/ScatteredPointCloud.h"
#include "export/writers/PointCloudPLY.h"
#include "export/writers/PointCloudXYZ.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "section/SectionBuilder.h"
#include "ui/controls/SliderNoChange.h"
#include "ui/main/SavedFileMessage.h"
#include "ui/main/winMain.h"

// Describes one point-cloud export button. It holds the writer, which is a plain function pointer
// taking the window so that the constant tables below need no capture. It also holds the two
// announcements, chosen by whether the ring cloud or the scattered cloud was written.
struct PointCloudButton {
    std::optional<std::string> (*write)(winMain& window, const std::vector<Point3D>& points,
                                        const std::string& comment);
    const char* ringMessage;
    const char* scatteredMessage;
};

namespace {

const PointCloudButton kPly{
    [](winMain& w, const std::vector<Point3D>& points, const std::string& comment) {
        // Goes through the window so that the writer uses the window's Shift memo.
        return w.PLY_FileCreate(points, comment);
    },
    "Cloud point PLY file (Ring Version) on Desktop",
    "Cloud point PLY file (Scattered Version) on Desktop"};

const PointCloudButton kColorPly{
    [](winMain& w, const std::vector<Point3D>& points, const std::string& comment) {
        return w.PLY_FileCreateColor(points, comment);
    },
    "Colored cloud point PLY file (Ring Version) on Desktop",
    "Colored cloud point PLY file (Scattered Version) on Desktop"};

// The XYZ file carries no comment.
const PointCloudButton kXyz{[](winMain& w, const std::vector<Point3D>& points, const std::string&) {
                                // The comment argument is dropped here.
                                return w.XYZ_FileCreate(points);
                            },
                            "Cloud point XYZ file (Ring Version) on Desktop",
                            "Cloud point XYZ file (Scattered Version) on Desktop"};

}  // namespace

void winMain::pbPLY_Pressed() {
    guarded(where::controlEvent("winMain", "pbPLY", "Pressed"), [&] { exportPointCloud(kPly); });
}

void winMain::pbPLY_Col_Pressed() {
    guarded(where::controlEvent("winMain", "pbPLY_Col", "Pressed"),
            [&] { exportPointCloud(kColorPly); });
}

void winMain::pbXYZ_Pressed() {
    guarded(where::controlEvent("winMain", "pbXYZ", "Pressed"), [&] { exportPointCloud(kXyz); });
}

// Shift asks for the copy before anything is computed, so it also holds for a press that starts
// the long scattered computation. A cloud that could not be made, or a file that could not be
// written, has been reported and is not announced; a written file is announced by its name.
void winMain::exportPointCloud(const PointCloudButton& button) {
    // Unlike the mesh buttons, which store 1 when Shift is up, this memo stores 0 when Shift is
    // up. The writers below read it.
    shiftKeyDown = services().shiftDown() ? 2 : 0;
    if (services().optionDown()) {
        // The scattered cloud is computed on the first Option press only and cached; later presses
        // reuse it. A failed computation writes nothing.
        if (ap3D_PointCloudRandom.empty() && !CalcRandomPointCloud()) {
            return;
        }
        if (const auto file =
                button.write(*this, ap3D_PointCloudRandom, "Created by Velmorix Scattered")) {
            services().messageBox(SavedFileMessage(button.scatteredMessage, *file));
        }
        // Keeps an Option press from also writing the ring cloud.
        return;
    }
    std::vector<PolylineG> rings;
    std::vector<Point3D> points;
    // Ring path: rings and points are filled afresh on every press.
    if (!FillRingPointCloud(rings, points, RingKind::PointClouds)) {
        return;
    }
    if (const auto file = button.write(*this, points, "Created by Velmorix Ring")) {
        services().messageBox(SavedFileMessage(button.ringMessage, *file));
    }
}

// Maps the detail slider's value to the scattered cloud's segment count, minimum distance and
// step, and copies them into the caller's variables.
void winMain::SliderDetailEffectsPtCloud(int64_t& rawSegments, double& minDistance, int64_t& step) {
    guarded(where::windowMethod("winMain", "SliderDetailEffectsPtCloud"), [&] {
        const ScatteredPointCloud::Parameters parameters =
            ScatteredPointCloud::SliderDetailEffectsPtCloud(slCAD_Detail()->value());
        rawSegments = parameters.rawSegments;
        minDistance = parameters.minDistance;
        step = parameters.step;
    });
}

bool winMain::CalcRandomPointCloud() {
    // Parameters start empty and are filled from the slider on the next line. The section builder
    // and the timed message are handed to the computation.
    ScatteredPointCloud::Request request{
        {}, &SectionBuilder::CreateRtPolyApproxEqual, &App::ShowTimed};
    ScatteredPointCloud::Parameters& p = request.parameters;
    SliderDetailEffectsPtCloud(p.rawSegments, p.minDistance, p.step);
    std::optional<std::vector<Point3D>> cloud = ScatteredPointCloud::CalcRandomPointCloud(request);
    // On failure the cache is left as it was, so the next Option press tries again.
    if (!cloud) {
        return false;
    }
    ap3D_PointCloudRandom = std::move(*cloud);
    return true;
}

// Each of these writers passes on the Shift memo from the last press, so a direct call uses
// whatever that press stored.
std::optional<std::string> winMain::XYZ_FileCreate(const std::vector<Point3D>& points) {
    return PointCloudXYZ::XYZ_FileCreate(points, shiftKeyDown);
}

std::optional<std::string> winMain::PLY_FileCreate(const std::vector<Point3D>& points,
                                                   const std::string& comment) {
    return PointCloudPLY::PLY_FileCreate(points, comment, shiftKeyDown);
}

std::optional<std::string> winMain::PLY_FileCreateColor(const std::vector<Point3D>& points,
                                                        const std::string& comment) {
    return PointCloudPLY::PLY_FileCreateColor(points, comment, shiftKeyDown);
}

int64_t winMain::DeckSideHullWhich(const Point3D& point) {
    return PointRegion::DeckSideHullWhich(point);
}

// The ring colouring follows the current slider detail and the requested facet count.
bool winMain::FillPointCloudColor(std::vector<PolylineG>& rings, std::vector<Point3D>& points,
                                  std::vector<double>& values) {
    return guarded(where::windowMethod("winMain", "FillPointCloudColor"), [&] {
        return ColouredRingCloud::FillPointCloudColor(
            rings, points, values, slCAD_Detail()->value(),
            &SectionBuilder::CreateRtPolyApproxEqual, facetNumRequested);
    });
}

// Builds the moiré cloud with the same section builder, and without the slider detail.
bool winMain::FillPointCloudMoire(std::vector<PolylineG>& sections, std::vector<Point3D>& points) {
    return MoirePointCloud::FillPointCloudMoire(sections, points,
                                                &SectionBuilder::CreateRtPolyApproxEqual);
}
