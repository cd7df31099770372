// The mesh buttons of the 3-D export group: the closed hull mesh as STL, PLY or DXF on the
// Desktop, the open mesh of the station object's rings with Option on "DXF Mesh", and the
// window's methods beside them that no control calls. A file is announced, by its name, only once
// its writer has written it; every failure has been reported by the step that met it.
#include "export/mesh/MeshCAD.h"
#include "export/stations/DXF.h"
#include "export/stations/StationObjectFaces.h"
#include "export/stations/StationRing3D.h"
#include "export/writers/AlternativeDXF.h"
#include "export/writers/MeshDXF.h"
#include "export/writers/MeshPLY.h"
#include "export/writers/MeshSTL.h"
#include "export/writers/SampleDXF.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "ui/controls/SliderNoChange.h"
#include "ui/main/SavedFileMessage.h"
#include "ui/main/winMain.h"

namespace {

constexpr int64_t kMeshDecimals = 6;

// The export buttons' memo of the Shift key: 2 asks the writer for a tab-separated copy.
int64_t shiftMemo() {
    return services().shiftDown() ? 2 : 1;
}

// The window's ring point cloud, for the mesh builder.
MeshCAD::RingCloudFill ringCloudOf(winMain& window) {
    return [&window](std::vector<PolylineG>& rings, std::vector<Point3D>& cloud, RingKind kind) {
        return window.FillRingPointCloud(rings, cloud, kind);
    };
}

}  // namespace

void winMain::pbDXF_Pressed() {
    guarded(where::controlEvent("winMain", "pbDXF", "Pressed"), [&] {
        shiftKeyDown = shiftMemo();
        if (services().optionDown()) {
            DFX_PressedOrig();
        } else {
            DFX_Pressed();
        }
    });
}

void winMain::pbSTL_Pressed() {
    guarded(where::controlEvent("winMain", "pbSTL", "Pressed"), [&] {
        shiftKeyDown = shiftMemo();
        std::vector<Point3D> vertices;
        std::vector<Face3> faces;
        const std::optional<std::string> file =
            MeshCAD::TriangleMeshCreate(".stl", vertices, faces, ringCloudOf(*this));
        if (!file) {
            return;  // the ring cloud, the builder or the mesh check has said why
        }
        std::string error;
        if (const auto written = MeshCAD::WriteSTL_TriangleMesh_ASCII(
                vertices, faces, file, kMeshDecimals, "STL_Mesh", error, shiftKeyDown)) {
            services().messageBox(SavedFileMessage("Mesh STL file on Desktop", *written));
        } else if (!error.empty()) {
            services().messageBox(error);
        }
    });
}

void winMain::pbPLY_Tri_Pressed() {
    guarded(where::controlEvent("winMain", "pbPLY_Tri", "Pressed"), [&] {
        shiftKeyDown = shiftMemo();
        PLY_TrianglePressed();
    });
}

void winMain::PLY_TrianglePressed() {
    guarded(where::windowMethod("winMain", "PLY_TrianglePressed"), [&] {
        std::vector<Point3D> vertices;
        std::vector<Face3> faces;
        const std::optional<std::string> file =
            MeshCAD::TriangleMeshCreate(".ply", vertices, faces, ringCloudOf(*this));
        if (!file) {
            return;
        }
        if (const auto written = MeshCAD::WritePLY_TriangleMesh(vertices, faces, file, true,
                                                                kMeshDecimals, shiftKeyDown)) {
            services().messageBox(SavedFileMessage("Mesh PLY file on Desktop", *written));
        }
    });
}

void winMain::DFX_Pressed() {
    guarded(where::windowMethod("winMain", "DFX_Pressed"), [&] {
        std::vector<PolylineG> rings;
        std::vector<Point3D> cloud;
        if (!FillRingPointCloud(rings, cloud, RingKind::Meshes)) {
            return;
        }
        std::vector<Point3D> vertices;
        std::vector<Face3> faces;
        if (!MeshCAD::BuildClosedMesh(cloud, rings, vertices, faces)) {
            return;
        }
        // Asked for here: the writer takes a missing file for a fault and would report it.
        const std::optional<std::string> file = MeshCAD::MeshFilePath(".dxf");
        if (!file) {
            return;  // no Desktop folder, told once
        }
        if (const auto written = MeshCAD::WriteDXF_3DFaceFromIndexedMesh(vertices, faces, file,
                                                                         "KAYAK", shiftKeyDown)) {
            services().messageBox(SavedFileMessage("Mesh DXF file on Desktop", *written));
        }
    });
}

void winMain::DFX_PressedOrig() {
    guarded(where::windowMethod("winMain", "DFX_PressedOrig"), [&] {
        if (const auto written = AlternativeDXF::DFX_PressedOrig(
                *theDXF, slCAD_Detail()->value(), &SectionBuilder::CreateRtPolyApproxEqual,
                aP3D_Right)) {
            services().messageBox(SavedFileMessage("Original (Optional) Version DXF", *written));
        }
    });
}

Point3D_Aray winMain::CreateDXF_apt3D(int64_t station, const PolylineG& section) {
    return guarded(where::windowMethod("winMain", "CreateDXF_apt3D"),
                   [&] { return StationRing3D::CreateDXF_apt3D(station, section); });
}

std::string winMain::KayakDXF_3DFace() {
    return guarded(where::windowMethod("winMain", "KayakDXF_3DFace"), [&] {
        return StationObjectFaces::KayakDXF_3DFace(*theDXF, apyRight(), aP3D_Right);
    });
}

void winMain::CreateSampleDXF() {
    guarded(where::windowMethod("winMain", "CreateSampleDXF"), [] {
        if (SampleDXF::CreateSampleDXF()) {
            services().messageBox("Done with Sample");
        }
    });
}

std::optional<std::vector<Triangle3_ix>> winMain::TrianglesFromPoint3d() {
    return std::nullopt;
}
