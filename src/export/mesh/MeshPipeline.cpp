// The mesh of the STL and PLY exports, and the steps it shares with the DXF mesh road.
#include <QString>

#include "design/OpenDesign.h"
#include "export/mesh/MeshCAD.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"
#include "util/FileTools.h"

namespace {

constexpr int64_t kMaxFileNameLength = 50;  // as the file helpers shorten names
constexpr int kExtensionCharacters = 4;

// Trimmed and begun with ".".
QString normalisedExtension(const std::string& extension) {
    QString text = QString::fromStdString(extension).trimmed();
    if (!text.startsWith('.')) {
        text.prepend('.');
    }
    return text;
}

}  // namespace

namespace MeshCAD {

// Without a Desktop folder the file has nowhere to go: that is a failed write, told in the
// writers' plain message, not a fault for the error report.
std::optional<std::string> MeshFilePath(const std::string& extension) {
    const std::string name =
        RtrnString::CorrectFileName(RtrnDateString::AlphaDateTime(4) + App::Kavra.rsValue("Name"),
                                    extension, kMaxFileNameLength);
    const std::optional<std::string> desktop = FileTools::ResolvedFolder("Desktop");
    if (!desktop) {
        services().messageBox("Could not create file: " + name);
        return std::nullopt;
    }
    return *desktop + "/" + name;
}

bool BuildClosedMesh(const std::vector<Point3D>& cloud, std::vector<Point3D>& vertices,
                     std::vector<Face3>& faces) {
    if (!BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(cloud, vertices, faces,
                                                             kCapScaleAcross, kCapScaleVertical,
                                                             kTolerance, kTolerance, kTolerance)) {
        return false;
    }
    OrientComponentsOutward(vertices, faces);
    if (const auto problem = ClosedMeshProblem(vertices, faces)) {
        services().messageBox("The hull mesh is not closed and facing outward (" + *problem +
                              "), so no mesh file was written.");
        return false;
    }
    return true;
}

void OrientComponentsOutward(const std::vector<Point3D>& vertices, std::vector<Face3>& faces) {
    MeshRepair_OrientByParity_Face3(faces, vertices);
    std::vector<FaceAdj> adjacency;
    BuildFaceAdjacency_Face3(faces, adjacency);
    std::vector<FaceComponent> components;
    GetFaceComponents(adjacency, components);
    for (const FaceComponent& component : components) {
        if (MeshSignedVolume_Face3(vertices, faces, component.faces) < 0) {
            MeshFlipFacesInList(faces, component.faces);
        }
    }
}

std::optional<std::string> TriangleMeshCreate(const std::string& extension,
                                              std::vector<Point3D>& vertices,
                                              std::vector<Face3>& faces,
                                              const RingCloudFill& fillRingCloud) {
    return guarded(
        where::moduleMethod("MeshCAD", "TriangleMeshCreate"),
        [&]() -> std::optional<std::string> {
            const QString normalised = normalisedExtension(extension);
            if (normalised.size() != kExtensionCharacters) {
                return std::nullopt;
            }
            std::vector<PolylineG> rings;
            std::vector<Point3D> cloud;
            if (!fillRingCloud(rings, cloud, RingKind::Meshes)) {
                return std::nullopt;  // reported once already; no mesh to build
            }
            if (!BuildClosedMesh(cloud, vertices, faces)) {
                return std::nullopt;  // told once already; nothing to write
            }
            return MeshFilePath(normalised.toStdString());
        },
        std::nullopt);
}

}  // namespace MeshCAD
