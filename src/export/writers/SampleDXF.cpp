/*
 * Builds a fixed closed sample body and writes it as a DXF of 3DFACE entities. The 17 sample
 * points are mirrored first, because the triangle indices refer to the mirrored array. The points
 * are dumped to a Desktop folder, then the triangles are turned outward about the mesh centre.
 * Finally the DXF text is written into a new stamped Desktop folder. A folder that cannot be made,
 * a text that cannot be built, or a save that fails each end the call with nothing returned.
 */
#include "export/writers/SampleDXF.h"

#include "design/OpenDesign.h"
#include "export/writers/KayakDXF_Tools.h"
#include "export/writers/MeshWriterSupport.h"
#include "platform/core/ErrorHandling.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"
#include "util/FileTools.h"

namespace {

// Each ring has five points; the right half's rings start at 1, 6 and 11.
constexpr int64_t kRingSize = 5;
constexpr int64_t kBowApex = 0;
constexpr int64_t kSternApex = 32;  // the mirrored copy, for both halves
constexpr int64_t kMaxFileNameLength = 50;

void append(std::vector<Triangle3_ix>& all, const std::vector<Triangle3_ix>& more) {
    all.insert(all.end(), more.begin(), more.end());
}

void appendStrips(std::vector<Triangle3_ix>& all, const std::vector<int64_t>& ringStarts,
                  bool flip) {
    // An empty result from BuildTrianglesBetweenRings adds nothing instead of stopping the build.
    if (const auto strips =
            KayakDXF_Tools::BuildTrianglesBetweenRings(kRingSize, ringStarts, flip)) {
        append(all, *strips);
    }
}

}  // namespace

namespace SampleDXF {

std::vector<Point3D> SamplePoints() {
    return {{0, 0, 330},
            {0, 76, 436.9338},
            {18.6959, 76, 403.9526},
            {26.19678, 76, 320.1566},
            {19.54377, 76, 274.5491},
            {0, 76, 182.44},
            {0, 152, 453.6074},
            {39.58627, 152, 393.7631},
            {45.82283, 152, 300.9566},
            {30.53135, 152, 212.4734},
            {0, 152, 75.03},
            {0, 200, 304.6143},
            {42.28, 200, 275.05},
            {33.94038, 200, 226.5814},
            {17.21918, 200, 201.93273},
            {0, 200, 0},
            {0, 220, 180}};
}

std::vector<Triangle3_ix> SampleTriangles() {
    std::vector<Triangle3_ix> triangles;
    append(triangles, KayakDXF_Tools::BuildConeTriangles(kBowApex, 1, kRingSize, false));
    appendStrips(triangles, {1, 6, 11}, false);
    append(triangles, KayakDXF_Tools::BuildConeTriangles(kSternApex, 11, kRingSize, false));
    // The left half's ring starts 17, 22 and 27 are 1, 6 and 11 shifted by 16, because the
    // mirrored array holds no second bow apex.
    append(triangles, KayakDXF_Tools::BuildConeTriangles(kBowApex, 17, kRingSize, true));
    appendStrips(triangles, {17, 22, 27}, true);
    append(triangles, KayakDXF_Tools::BuildConeTriangles(kSternApex, 27, kRingSize, false));
    return triangles;
}

std::optional<std::string> CreateSampleDXF() {
    return guarded(
        where::windowMethod("winMain", "CreateSampleDXF"),
        [&]() -> std::optional<std::string> {
            const std::vector<Point3D> points =
                KayakDXF_Tools::MirrorAcrossX_WithoutApex(SamplePoints());
            // The dump comes before the DXF is built, so it exists even when the DXF later fails.
            FileTools::ArrayPoint3D_FolderDesktop(
                points, RtrnDateString::AlphaDateTime(3) + "_FullPointsEntire", "Desktop",
                "PelkExport", true);
            std::vector<Triangle3_ix> triangles = SampleTriangles();
            // Done after all triangles are built, so the corner order from SampleTriangles does
            // not decide the facing of the faces written.
            KayakDXF_Tools::ForceOutwardNormals(points, triangles,
                                                KayakDXF_Tools::ComputeMeshCenter(points));
            const std::optional<std::string> folder = FileTools::CreateFolderOnDesktop(
                RtrnDateString::AlphaDateTime(3) + "VelmoraDXF_Folder");
            if (!folder) {
                return std::nullopt;  // the folder helper has said why
            }
            const std::string path = *folder + "/" +
                                     RtrnString::CorrectFileName(RtrnDateString::AlphaDateTime(3) +
                                                                     App::Kavra.rsValue("Name"),
                                                                 ".dxf", kMaxFileNameLength);
            std::string text;
            // A false return leaves the function before any file is saved.
            if (!KayakDXF_Tools::WriteDXF_With3DFaces(points, triangles, text)) {
                return std::nullopt;
            }
            // On failure this shows "Could not create file: " and the path, and returns nothing.
            return MeshWriterSupport::SaveNewFileOrTell(path, text);
        },
        std::nullopt);
}

}  // namespace SampleDXF
