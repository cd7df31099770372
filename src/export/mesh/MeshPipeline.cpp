// The mesh of the STL and PLY exports, and the steps it shares with the DXF mesh road.
#include <QString>
#include <algorithm>
#include <limits>

#include "design/OpenDesign.h"
#include "export/mesh/MeshCAD.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"
#include "util/FileTools.h"

namespace {

// Passed to CorrectFileName as the longest name it may make.
constexpr int64_t kMaxFileNameLength = 50;  // as the file helpers shorten names
// A dot plus three letters: "stl" becomes ".stl" (4) and passes, while "stla" becomes ".stla" (5)
// and is refused.
constexpr int kExtensionCharacters = 4;

// Trimmed and begun with ".".
QString normalisedExtension(const std::string& extension) {
    QString text = QString::fromStdString(extension).trimmed();
    // The dot is added only when missing, so ".ply" and "ply" both end as ".ply".
    if (!text.startsWith('.')) {
        text.prepend('.');
    }
    return text;
}

// Where two faces cross, by the stations their corners stand at.
std::string crossingPlace(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                          const MeshCAD::FacePair& pair) {
    // Starts at plus and minus infinity so that the first corner's Y replaces both bounds.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (int64_t f : {pair.first, pair.second}) {
        const Face3& face = checked::at(faces, f);
        for (int64_t corner : {face.idx0, face.idx1, face.idx2}) {
            const double station = checked::at(vertices, corner).Y;
            low = std::min(low, station);
            high = std::max(high, station);
        }
    }
    // Exact equality of all six corners' Y. Corners at Y 1200 and 1350 give "between the stations
    // 1200 and 1350 mm".
    if (low == high) {
        return "at station " + formatNumber(low, "0.##") + " mm";
    }
    return "between the stations " + formatNumber(low, "0.##") + " and " +
           formatNumber(high, "0.##") + " mm";
}

}  // namespace

namespace MeshCAD {

// Without a Desktop folder the file has nowhere to go: that is a failed write, told in the
// writers' plain message, not a fault for the error report.
std::optional<std::string> MeshFilePath(const std::string& extension) {
    // The extension is handed over separately from the stamp and the design name, so shortening to
    // 50 characters cuts only the name part.
    const std::string name =
        RtrnString::CorrectFileName(RtrnDateString::AlphaDateTime(4) + App::Kavra.rsValue("Name"),
                                    extension, kMaxFileNameLength);
    const std::optional<std::string> desktop = FileTools::ResolvedFolder("Desktop");
    // The message names the file alone, because no folder exists to put in front of it.
    if (!desktop) {
        services().messageBox("Could not create file: " + name);
        return std::nullopt;
    }
    return *desktop + "/" + name;
}

bool BuildClosedMesh(const std::vector<Point3D>& cloud, const std::vector<PolylineG>& rings,
                     std::vector<Point3D>& vertices, std::vector<Face3>& faces) {
    // One corner list per ring, in ring order. firstCrossing starts empty and is set only by the
    // builder.
    StripJoining joining{CornersOf(rings), std::nullopt};
    // The third kTolerance fills the builder's parameter that it never reads.
    if (!BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(
            cloud, vertices, faces, kCapScaleAcross, kCapScaleVertical, kTolerance, kTolerance,
            kTolerance, &joining)) {
        return false;
    }
    // Orientation must come before the check, since ClosedMeshProblem requires opposite edge
    // directions and a positive volume.
    OrientComponentsOutward(vertices, faces);
    if (const auto problem = ClosedMeshProblem(vertices, faces)) {
        services().messageBox("The hull mesh is not closed and facing outward (" + *problem +
                              "), so no mesh file was written.");
        return false;
    }
    // Turning faces over moved no corner: the crossing the builder found stands.
    if (const auto crossing = joining.firstCrossing) {
        // Only reached once the mesh has passed its closed-and-outward check, so each call reports
        // at most one fault.
        services().messageBox("The hull mesh crosses itself " +
                              crossingPlace(vertices, faces, *crossing) +
                              ", so no mesh file was written.");
        return false;
    }
    return true;
}

// Copies each ring's criticalNuckIndices, so the result stays valid after the rings change.
RingCorners CornersOf(const std::vector<PolylineG>& rings) {
    RingCorners corners;
    corners.reserve(rings.size());
    for (const PolylineG& ring : rings) {
        corners.push_back(ring.criticalNuckIndices);
    }
    return corners;
}

// Parity runs first, so each component is wound consistently and the sign of one volume can decide
// the whole piece. Components with zero volume are left as they are.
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
            // The length is checked before the ring cloud is filled, so a bad extension leaves
            // both arrays and the ring list untouched.
            if (normalised.size() != kExtensionCharacters) {
                return std::nullopt;
            }
            std::vector<PolylineG> rings;
            std::vector<Point3D> cloud;
            if (!fillRingCloud(rings, cloud, RingKind::Meshes)) {
                return std::nullopt;  // reported once already; no mesh to build
            }
            if (!BuildClosedMesh(cloud, rings, vertices, faces)) {
                return std::nullopt;  // told once already; nothing to write
            }
            // The path gets the normalised extension, so the file always ends in a dotted
            // four-character extension.
            return MeshFilePath(normalised.toStdString());
        },
        std::nullopt);
}

}  // namespace MeshCAD
