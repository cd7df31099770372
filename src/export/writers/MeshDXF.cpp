/*
 * Writes triangle meshes as minimal DXF text. Dxf3DFaceText formats every vertex once through
 * CoordinateTexts, using '\n' as the separator so that each coordinate is already a finished value
 * line, then emits one 3DFACE per face. WriteDXF_3DFaceFromIndexedMesh consumes the shift memo,
 * checks the file and the indices, and saves through MeshWriterSupport. Only after a successful
 * save does it write a copy of the same text under a derived name.
 */
#include "export/writers/MeshDXF.h"

#include <string_view>

#include "export/writers/CoordinateTexts.h"
#include "export/writers/MeshWriterSupport.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Services.h"
#include "text/RtrnString.h"

namespace {

constexpr int kMeshDecimals = 4;  // "0.####"
// Group-code and value line pairs: an empty HEADER section, then the start of ENTITIES. kClosing
// ends that section and the file.
constexpr std::string_view kOpening = "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
constexpr std::string_view kClosing = "0\nENDSEC\n0\nEOF\n";
// The position where "dxf_" is inserted into the copy's name.
constexpr std::size_t kStampLength = 13;

// The corner's groups: "1n", x, "2n", y, "3n", z for corner number n.
void appendCorner(std::string& out, const CoordinateTexts& texts, int64_t vertex, char n) {
    // Group codes are '1' + k followed by the corner digit, so corner 2 gets 12, 22 and 32.
    for (int k = 0; k < 3; ++k) {
        out += static_cast<char>('1' + k);
        out += n;
        out += '\n';
        // The coordinate text already ends in '\n', which closes the value line.
        out += texts.coordinate(vertex, k);
    }
}

// The copy's name: the file's name with ".tsv" for its last four characters and "dxf_" after
// its stamp.
std::string copyName(const std::string& file) {
    const std::string name = RtrnString::rsOnlyFileName(file);
    // "A.dxf" becomes "A.tsv". A name shorter than four characters is replaced by ".tsv" alone.
    const std::string swapped = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0) + ".tsv";
    return RtrnString::InsertString(swapped, "dxf_", kStampLength);
}

// Without a Desktop folder the copy has nowhere to go: the same one message, naming the copy.
void writeCopy(const std::string& file, const std::string& text) {
    guarded(where::moduleMethod("MeshCAD", "WriteDXF_3DFaceFromIndexedMesh"), [&] {
        if (const std::optional<std::string> folder = MeshWriterSupport::CopyFolderPath()) {
            MeshWriterSupport::SaveNewFileOrTell(*folder + "/" + copyName(file), text);
        } else {
            // With no folder, the message names only the copy's file name.
            services().messageBox(MeshWriterSupport::CouldNotCreateMessage(copyName(file)));
        }
    });
}

}  // namespace

namespace MeshCAD {

std::string Dxf3DFaceText(const std::vector<Point3D>& points, const std::vector<Face3>& faces,
                          const std::string& layer, int decimals) {
    const CoordinateTexts texts(points, decimals, '\n');
    const std::string faceHead = "0\n3DFACE\n8\n" + layer + "\n";
    std::string out;
    // A size estimate: the opening and closing, plus per face its head and 12 groups at about 16
    // characters each.
    out.reserve(kOpening.size() + kClosing.size() + faces.size() * (faceHead.size() + 12 * 16));
    out += kOpening;
    for (const Face3& f : faces) {
        out += faceHead;
        appendCorner(out, texts, f.idx0, '0');
        appendCorner(out, texts, f.idx1, '1');
        appendCorner(out, texts, f.idx2, '2');
        // The third corner is repeated as the fourth, which makes a triangular 3DFACE.
        appendCorner(out, texts, f.idx2, '3');
    }
    out += kClosing;
    return out;
}

std::optional<std::string> WriteDXF_3DFaceFromIndexedMesh(const std::vector<Point3D>& points,
                                                          const std::vector<Face3>& faces,
                                                          const std::optional<std::string>& file,
                                                          const std::string& layer,
                                                          int64_t& shiftMemo) {
    // The request for a copy is used up by this call, whatever becomes of it.
    const bool copy = shiftMemo == 2;
    // Cleared before any check, so even a failed write uses up the copy request.
    if (copy) {
        shiftMemo = 0;
    }
    std::string text;
    const std::optional<std::string> written = guarded(
        where::moduleMethod("MeshCAD", "WriteDXF_3DFaceFromIndexedMesh"),
        [&]() -> std::optional<std::string> {
            if (!file) {
                throw RuntimeException("Output file is Nil.", 0);
            }
            // Checked before formatting, so Dxf3DFaceText's rule that every index lies inside the
            // points holds.
            if (const auto bad = MeshWriterSupport::FirstIndexOutOfRange(faces, points.size())) {
                throw OutOfBoundsException(MeshWriterSupport::OutOfRangeMessage(*bad));
            }
            // Kept outside the lambda so that the copy writes exactly the saved text.
            text = Dxf3DFaceText(points, faces, layer, kMeshDecimals);
            return MeshWriterSupport::SaveNewFileOrTell(*file, text);
        });
    // The copy is named from the path actually written, which may be a free name beside the
    // requested one.
    if (written && copy) {
        writeCopy(*written, text);
    }
    return written;
}

}  // namespace MeshCAD
