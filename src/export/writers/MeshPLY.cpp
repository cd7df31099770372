#include "export/writers/MeshPLY.h"

#include <algorithm>
#include <charconv>

#include "export/mesh/VertexNormals.h"
#include "export/writers/DecimalText.h"
#include "export/writers/MeshWriterSupport.h"
#include "platform/ErrorHandling.h"
#include "platform/Exceptions.h"
#include "platform/Services.h"
#include "util/FileTools.h"
#include "util/RtrnString.h"

namespace {

constexpr std::size_t kStampLength = 13;
constexpr std::size_t kExtensionLength = 4;

void appendInteger(std::string& out, int64_t value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The header lines; `gap` stands before each count and property name (a blank in the PLY
// file, a tab in its copy).
std::string header(std::size_t vertexCount, std::size_t faceCount, bool withNormals, char gap) {
    std::string text = "ply\nformat ascii 1.0\ncomment Velmorix exporter\nelement vertex";
    text += gap + std::to_string(vertexCount) + "\n";
    const char* properties[] = {"x", "y", "z", "nx", "ny", "nz"};
    for (int k = 0; k < (withNormals ? 6 : 3); ++k) {
        text += std::string("property float") + gap + properties[k] + "\n";
    }
    text += std::string("element face") + gap + std::to_string(faceCount) + "\n";
    return text + "property list uchar int vertex_indices\nend_header\n";
}

// One row of numbers separated by the gap (no line end).
void appendRow(std::string& out, std::initializer_list<double> values, int decimals, char gap) {
    bool first = true;
    for (double value : values) {
        if (!first) {
            out += gap;
        }
        first = false;
        DecimalText::Append(out, value, decimals);
    }
}

std::string tabSeparatedCopy(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                             const std::vector<Point3D>* normals, int decimals) {
    std::string text = header(vertices.size(), faces.size(), normals != nullptr, '\t');
    text += "\nx\ty\tz\tnx\tny\tnz\tidx\n";
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point3D& v = vertices[i];
        if (normals) {
            const Point3D& n = (*normals)[i];
            appendRow(text, {v.X, v.Y, v.Z, n.X, n.Y, n.Z}, decimals, '\t');
            text += '\t';
            appendInteger(text, static_cast<int64_t>(i));
        } else {
            appendRow(text, {v.X, v.Y, v.Z}, decimals, '\t');
        }
        text += '\n';
    }
    text += "\n# vertices\tidx 1\tidx 2\tidx 3\n";
    for (const Face3& f : faces) {
        text += "3\t";
        appendInteger(text, f.idx0);
        text += '\t';
        appendInteger(text, f.idx1);
        text += '\t';
        appendInteger(text, f.idx2);
        text += '\n';
    }
    return text;
}

// The copy's base name: the file's name without its stamp and extension, after "ply_".
std::string copyBaseName(const std::string& file) {
    const std::string name = RtrnString::rsOnlyFileName(file);
    const std::size_t end = name.size() >= kExtensionLength ? name.size() - kExtensionLength : 0;
    const std::size_t start = std::min(kStampLength, end);
    return "ply_" + name.substr(start, end - start);
}

}  // namespace

namespace MeshCAD {

std::string PlyMeshText(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                        const std::vector<Point3D>* normals, int decimals) {
    std::string text = header(vertices.size(), faces.size(), normals != nullptr, ' ');
    text.reserve(text.size() + vertices.size() * (normals ? 60 : 30) + faces.size() * 20);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point3D& v = vertices[i];
        if (normals) {
            const Point3D& n = (*normals)[i];
            appendRow(text, {v.X, v.Y, v.Z, n.X, n.Y, n.Z}, decimals, ' ');
        } else {
            appendRow(text, {v.X, v.Y, v.Z}, decimals, ' ');
        }
        text += '\n';
    }
    for (const Face3& f : faces) {
        text += "3 ";
        appendInteger(text, f.idx0);
        text += ' ';
        appendInteger(text, f.idx1);
        text += ' ';
        appendInteger(text, f.idx2);
        text += '\n';
    }
    return text;
}

bool WritePLY_TriangleMesh(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                           const std::optional<std::string>& file, bool withNormals,
                           int64_t decimals, int64_t& shiftMemo) {
    const Location location = where::moduleMethod("MeshCAD", "WritePLY_TriangleMesh");
    const int places = static_cast<int>(std::clamp<int64_t>(decimals, 0, 16));
    std::optional<std::vector<Point3D>> normals;
    const bool written = guarded(location, [&] {
        if (vertices.empty() || faces.empty()) {
            return false;
        }
        if (const auto bad = MeshWriterSupport::FirstIndexOutOfRange(faces, vertices.size())) {
            services().messageBox(MeshWriterSupport::OutOfRangeMessage(*bad));
            return false;
        }
        if (!file) {
            throw NilObjectException("Output file is Nil.");
        }
        if (withNormals) {
            normals = ComputeVertexNormals_AreaWeighted(vertices, faces);
        }
        return MeshWriterSupport::SaveText(
            *file, PlyMeshText(vertices, faces, normals ? &*normals : nullptr, places));
    });
    if (written && shiftMemo == 2) {
        shiftMemo = 0;
        guarded(location, [&] {
            const std::optional<std::string> folder = MeshWriterSupport::CopyFolder();
            if (!folder) {
                throw NilObjectException("No folder for the copy of the PLY file.");
            }
            FileTools::StringToFile(
                tabSeparatedCopy(vertices, faces, normals ? &*normals : nullptr, places),
                copyBaseName(*file), *folder, 4, ".tsv");
        });
    }
    return written;
}

}  // namespace MeshCAD
