/*
 * Builds the text of an ASCII STL solid and saves it as a new file, with an optional tab-separated
 * copy afterwards. StlMeshText formats every vertex once through CoordinateTexts and builds the
 * fixed facet words once. It then appends, per face, a normal computed from the three corners and
 * the three vertex lines. WriteSTL_TriangleMesh_ASCII checks the input inside guarded, sets
 * errorText on refusals and saves through MeshWriterSupport::SaveNewFile. Only after that save
 * succeeds with shift memo 2 does it clear the memo and write the copy, using the same builder
 * with '\t' as the gap.
 */
#include "export/writers/MeshSTL.h"

#include <algorithm>

#include "export/mesh/MeshVectors.h"
#include "export/writers/CoordinateTexts.h"
#include "export/writers/DecimalText.h"
#include "export/writers/MeshWriterSupport.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "util/FileTools.h"

namespace {

// An estimate of the bytes one facet takes, used only to reserve the output; a longer facet just
// makes the string grow.
constexpr std::size_t kTypicalFacetLength = 220;

// The fixed words of a facet with the gap in place of every blank.
struct FacetWords {
    // Built once per text so the face loop only appends ready strings; with gap '\t' the indents
    // become two, four and six tabs, so vertex is six tabs, "vertex" and one tab.
    explicit FacetWords(char gap)
        : normal(std::string(2, gap) + "facet" + gap + "normal" + gap),
          loop(std::string(4, gap) + "outer" + gap + "loop\n"),
          vertex(std::string(6, gap) + "vertex" + gap),
          end(std::string(4, gap) + "endloop\n" + std::string(2, gap) + "endfacet\n") {}

    std::string normal;
    std::string loop;
    std::string vertex;
    std::string end;
};

void appendNormal(std::string& out, const Point3D& a, const Point3D& b, const Point3D& c,
                  int decimals, char gap) {
    // The normal follows the corner order: a=(0,0,0), b=(1,0,0), c=(0,1,0) gives (1,0,0) x (0,1,0)
    // = (0,0,1), and swapping b and c flips its sign.
    const Point3D n =
        MeshCAD::VNormalizeSafe(MeshCAD::VCross(MeshCAD::VSub(b, a), MeshCAD::VSub(c, a)));
    DecimalText::Append(out, n.X, decimals);
    out += gap;
    DecimalText::Append(out, n.Y, decimals);
    out += gap;
    DecimalText::Append(out, n.Z, decimals);
    out += '\n';
}

void writeCopy(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces, int decimals,
               const std::string& solidName, const std::string& file) {
    // The copy's name comes from the path actually written, so a "_2" that SaveNewFile added to
    // the STL name carries into the copy's name.
    FileTools::StringToFile(MeshCAD::StlMeshText(vertices, faces, decimals, solidName, '\t'),
                            MeshWriterSupport::CopyBaseName(file, "stl_"),
                            "Desktop/" + MeshWriterSupport::CopyFolderName(), 4, ".tsv");
}

}  // namespace

namespace MeshCAD {

std::string StlMeshText(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                        int decimals, const std::string& solidName, char gap) {
    // Built from the whole vertex array before the loop; point(corner) then gives the ready text
    // of a vertex, however many faces share it.
    const CoordinateTexts texts(vertices, decimals, gap);
    const FacetWords words(gap);
    std::string out;
    // For example, 1000 faces and a six-letter name reserve 220000 + 12 + 20 = 220032 bytes.
    out.reserve(faces.size() * kTypicalFacetLength + 2 * solidName.size() + 20);
    out += "solid";
    out += gap;
    out += solidName;
    out += '\n';
    for (const Face3& f : faces) {
        out += words.normal;
        // vertices[] is not bounds-checked, so every index must already lie inside the array;
        // WriteSTL_TriangleMesh_ASCII checks this with FirstIndexOutOfRange before calling.
        appendNormal(out, vertices[f.idx0], vertices[f.idx1], vertices[f.idx2], decimals, gap);
        out += words.loop;
        for (int64_t corner : {f.idx0, f.idx1, f.idx2}) {
            out += words.vertex;
            out += texts.point(corner);
            out += '\n';
        }
        out += words.end;
    }
    out += "endsolid";
    out += gap;
    out += solidName;
    if (gap == ' ') {
        out += '\n';  // the copy's last line has no line end
    }
    return out;
}

std::optional<std::string> WriteSTL_TriangleMesh_ASCII(const std::vector<Point3D>& vertices,
                                                       const std::vector<Face3>& faces,
                                                       const std::optional<std::string>& file,
                                                       int64_t decimals,
                                                       const std::string& solidName,
                                                       std::string& errorText, int64_t& shiftMemo) {
    const Location location = where::moduleMethod("MeshCAD", "WriteSTL_TriangleMesh_ASCII");
    // Clamped before the cast, so the narrowing cannot overflow: 20 becomes 16 and -3 becomes 0.
    const int places = static_cast<int>(std::clamp<int64_t>(decimals, 0, 16));
    const std::optional<std::string> written =
        guarded(location, [&]() -> std::optional<std::string> {
            // The refusals come before the file check, so an empty or bad mesh with no file sets a
            // refusal text and does not throw.
            if (vertices.empty() || faces.empty()) {
                errorText = "No vertices or faces to write.";
                return std::nullopt;
            }
            if (const auto bad = MeshWriterSupport::FirstIndexOutOfRange(faces, vertices.size())) {
                errorText = MeshWriterSupport::OutOfRangeMessage(*bad);
                return std::nullopt;
            }
            // A nil file throws instead of setting errorText, so guarded handles it as an
            // unexpected failure and not as a refusal.
            if (!file) {
                throw NilObjectException("Output file is Nil.");
            }
            return MeshWriterSupport::SaveNewFile(
                *file, StlMeshText(vertices, faces, places, solidName), errorText);
        });
    // The copy follows only a file actually written. The memo is cleared before the copy, so a
    // copy that fails still uses up the Shift request, and its own guarded call keeps a failure
    // from changing the returned path.
    if (written && shiftMemo == 2) {
        shiftMemo = 0;
        guarded(location, [&] { writeCopy(vertices, faces, places, solidName, *written); });
    }
    return written;
}

}  // namespace MeshCAD
