/*
 * Writes triangle meshes as ASCII PLY. The header, vertex lines and face lines are built by shared
 * helpers whose gap character is a blank for the PLY file and a tab for its copy.
 * WritePLY_TriangleMesh rejects empty meshes and bad indices, computes area-weighted normals only
 * when asked, and saves through MeshWriterSupport. When the save succeeds and the shift memo is 2,
 * it writes a tab-separated copy, reusing the same normals and clamped decimals.
 */
#include "export/writers/MeshPLY.h"

#include <algorithm>
#include <charconv>

#include "export/mesh/VertexNormals.h"
#include "export/writers/DecimalText.h"
#include "export/writers/MeshWriterSupport.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Services.h"
#include "util/FileTools.h"

namespace {

// A 24-character buffer holds any int64_t, sign included; the digits are appended directly, with
// no temporary string.
void appendInteger(std::string& out, int64_t value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The header lines; `gap` stands before each count and property name (a blank in the PLY
// file, a tab in its copy).
std::string header(std::size_t vertexCount, std::size_t faceCount, bool withNormals, char gap) {
    std::string text = "ply\nformat ascii 1.0\ncomment Velmorix exporter\nelement vertex";
    // With a blank gap and 10 vertices this gives "element vertex 10"; with a tab, "element
    // vertex\t10".
    text += gap + std::to_string(vertexCount) + "\n";
    const char* properties[] = {"x", "y", "z", "nx", "ny", "nz"};
    // Three coordinate properties, or six with normals.
    for (int k = 0; k < (withNormals ? 6 : 3); ++k) {
        text += std::string("property float") + gap + properties[k] + "\n";
    }
    text += std::string("element face") + gap + std::to_string(faceCount) + "\n";
    // Each face is a list: a uchar count followed by int indices.
    return text + "property list uchar int vertex_indices\nend_header\n";
}

// The numbers separated by the gap, one value after another (no line end).
void appendRow(std::string& out, std::initializer_list<double> values, int decimals, char gap) {
    // Places the gap only between values, never before the first.
    bool first = true;
    for (double value : values) {
        if (!first) {
            out += gap;
        }
        first = false;
        DecimalText::Append(out, value, decimals);
    }
}

// One line per vertex: its coordinates, its normal when there are normals, and (numbered) its
// own number.
void appendVertexLines(std::string& out, const std::vector<Point3D>& vertices,
                       const std::vector<Point3D>* normals, int decimals, char gap, bool numbered) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point3D& v = vertices[i];
        if (normals) {
            // normals is indexed by vertex number, so it needs at least one entry per vertex.
            const Point3D& n = (*normals)[i];
            appendRow(out, {v.X, v.Y, v.Z, n.X, n.Y, n.Z}, decimals, gap);
        } else {
            appendRow(out, {v.X, v.Y, v.Z}, decimals, gap);
        }
        if (numbered) {
            // Only the copy numbers its vertex rows, and only when they carry normals.
            out += gap;
            appendInteger(out, static_cast<int64_t>(i));
        }
        out += '\n';
    }
}

// One line per face: "3" and its three vertex numbers.
void appendFaceLines(std::string& out, const std::vector<Face3>& faces, char gap) {
    for (const Face3& f : faces) {
        // Every face is written as a triangle, with a count of 3.
        out += '3';
        for (int64_t index : {f.idx0, f.idx1, f.idx2}) {
            out += gap;
            appendInteger(out, index);
        }
        out += '\n';
    }
}

// The copy: the header with tabs, the column names, the vertex rows (numbered when they carry
// normals), then the face rows.
std::string tabSeparatedCopy(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                             const std::vector<Point3D>* normals, int decimals) {
    std::string text = header(vertices.size(), faces.size(), normals != nullptr, '\t');
    // A blank line, then column names, between the header and the vertex rows.
    text += "\nx\ty\tz\tnx\tny\tnz\tidx\n";
    appendVertexLines(text, vertices, normals, decimals, '\t', normals != nullptr);
    // The face rows get their own header line after a blank line.
    text += "\n# vertices\tidx 1\tidx 2\tidx 3\n";
    appendFaceLines(text, faces, '\t');
    return text;
}

}  // namespace

namespace MeshCAD {

std::string PlyMeshText(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                        const std::vector<Point3D>* normals, int decimals) {
    std::string text = header(vertices.size(), faces.size(), normals != nullptr, ' ');
    // Reserves about 90 characters per vertex line with normals, 45 without, and 24 per face line.
    text.reserve(text.size() + vertices.size() * (normals ? 90 : 45) + faces.size() * 24);
    appendVertexLines(text, vertices, normals, decimals, ' ', false);
    appendFaceLines(text, faces, ' ');
    return text;
}

std::optional<std::string> WritePLY_TriangleMesh(const std::vector<Point3D>& vertices,
                                                 const std::vector<Face3>& faces,
                                                 const std::optional<std::string>& file,
                                                 bool withNormals, int64_t decimals,
                                                 int64_t& shiftMemo) {
    const Location location = where::moduleMethod("MeshCAD", "WritePLY_TriangleMesh");
    // Clamped while still 64-bit, so a huge request cannot wrap when narrowed to int.
    const int places = static_cast<int>(std::clamp<int64_t>(decimals, 0, 16));
    // Held outside the lambda so the copy reuses the normals computed for the file.
    std::optional<std::vector<Point3D>> normals;
    const std::optional<std::string> written =
        guarded(location, [&]() -> std::optional<std::string> {
            // An empty mesh writes nothing and shows no message.
            if (vertices.empty() || faces.empty()) {
                return std::nullopt;
            }
            if (const auto bad = MeshWriterSupport::FirstIndexOutOfRange(faces, vertices.size())) {
                // A bad index is shown to the user and yields nullopt, rather than being thrown.
                services().messageBox(MeshWriterSupport::OutOfRangeMessage(*bad));
                return std::nullopt;
            }
            if (!file) {
                // Thrown, so guarded reports a missing file.
                throw NilObjectException("Output file is Nil.");
            }
            if (withNormals) {
                // Normals are computed only after the checks pass, so they never meet an index
                // outside the vertices.
                normals = ComputeVertexNormals_AreaWeighted(vertices, faces);
            }
            return MeshWriterSupport::SaveNewFileOrTell(
                *file, PlyMeshText(vertices, faces, normals ? &*normals : nullptr, places));
        });
    // Here the memo is cleared only once the PLY file is written; a failed write leaves 2 in
    // place.
    if (written && shiftMemo == 2) {
        shiftMemo = 0;
        guarded(location, [&] {
            // The copy's base name comes from the written path with "ply_" and goes to the day's
            // copy folder on the Desktop.
            FileTools::StringToFile(
                tabSeparatedCopy(vertices, faces, normals ? &*normals : nullptr, places),
                MeshWriterSupport::CopyBaseName(*written, "ply_"),
                "Desktop/" + MeshWriterSupport::CopyFolderName(), 4, ".tsv");
        });
    }
    return written;
}

}  // namespace MeshCAD
