// Texts of 3DFACE entities without a section around them.
#include <string>
#include <string_view>
#include <vector>

#include "export/stations/DXF.h"
#include "export/stations/DXFGroups.h"
#include "export/stations/DXFm.h"
#include "export/types3d/Face3D.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "polyline/PolylineG.h"

namespace {

// The message box in each deprecated writer shows this text before the writer does its work.
constexpr const char* kDeprecatedNotice = "Don't think ever used";

// Gives the location that guarded receives for a DXF method, so each guarded body in this file
// names its own method.
Location at(std::string_view method) {
    return where::classMethod("DXF", method);
}

}  // namespace

std::string DXF::GenerateOnly3DFacesDXF(const std::vector<Face3D>& faces) const {
    return guarded(at("GenerateOnly3DFacesDXF"), [&] {
        std::string text;
        // Reserves about 300 characters per face as a capacity guess. A face that needs more text
        // only causes a reallocation.
        text.reserve(faces.size() * 300);
        for (const Face3D& face : faces) {
            // Faces are written in vector order, with no SECTION or EOF around them
            // (Wrap3DFacesDXF_Final adds that frame). An empty vector gives the empty text.
            DXFGroups::AppendFaceEntity(text, face);
        }
        return text;
    });
}

// The deprecated entity writers show their notice once per call, not once per entity: a fan of
// many triangles must not open a window for each.

std::string DXF::ColorSpecDXF(const std::string& colorText) const {
    return guarded(at("ColorSpecDXF"), [&] {
        services().messageBox(kDeprecatedNotice);
        return DXFm::ColorSpecDXF(colorText);
    });
}

std::string DXF::DXF_3DFace(const Point3D& corner1, const Point3D& corner2, const Point3D& corner3,
                            const Point3D& corner4, const std::string& colorText) const {
    return guarded(at("DXF_3DFace"), [&] {
        services().messageBox(kDeprecatedNotice);
        return DXFm::DXF_3DFace(corner1, corner2, corner3, corner4, colorText);
    });
}

std::string DXF::DXF_3DFace(double x1, double y1, double z1, double x2, double y2, double z2,
                            double x3, double y3, double z3, double x4, double y4, double z4,
                            const std::string& colorText) const {
    // Packs the twelve coordinates into four Point3D corners and delegates to the Point3D
    // overload, so the notice is still shown only once.
    return DXF_3DFace({x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}, colorText);
}

std::string DXF::TriangularFanTipToBulkhead(const PolylineG& outline, int64_t bulkheadZ,
                                            int64_t tipY, int64_t tipZ) const {
    return guarded(at("TriangularFanTipToBulkhead"), [&] {
        services().messageBox(kDeprecatedNotice);
        const std::vector<Point>& nodes = outline.nodes();
        // The tip lies at X 0, and every outline node is placed at Z = bulkheadZ.
        const Point3D tip{0.0, static_cast<double>(tipY), static_cast<double>(tipZ)};
        const auto z = static_cast<double>(bulkheadZ);
        std::string text;
        // Each pair of neighbouring nodes gives one face. Writing the test as i + 1 < size keeps
        // an empty outline from wrapping the unsigned size, so fewer than two nodes give the empty
        // text. Three nodes give two faces.
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
            const Point3D a{nodes[i].X, nodes[i].Y, z};
            const Point3D b{nodes[i + 1].X, nodes[i + 1].Y, z};
            // The fourth corner repeats b, so each face is the triangle tip, a, b in colour 7.
            text += DXFm::DXF_3DFace(tip, a, b, b, "7");
        }
        return text;
    });
}
