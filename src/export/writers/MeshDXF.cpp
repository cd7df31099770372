#include "export/writers/MeshDXF.h"

#include <string_view>

#include "export/writers/DecimalText.h"
#include "export/writers/MeshWriterSupport.h"
#include "platform/ErrorHandling.h"
#include "platform/Exceptions.h"
#include "util/RtrnString.h"

namespace {

constexpr int kMeshDecimals = 4;  // "0.####"
constexpr std::string_view kOpening = "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
constexpr std::string_view kClosing = "0\nENDSEC\n0\nEOF\n";
constexpr std::size_t kStampLength = 13;

// The text of every vertex's three coordinates, each ended by a line end, made once: a vertex
// stands in several faces.
class CoordinateTexts {
  public:
    CoordinateTexts(const std::vector<Point3D>& points, int decimals) {
        offsets_.reserve(points.size() * 3 + 1);
        text_.reserve(points.size() * 3 * 12);
        for (const Point3D& p : points) {
            for (double value : {p.X, p.Y, p.Z}) {
                offsets_.push_back(text_.size());
                DecimalText::Append(text_, value, decimals);
                text_ += '\n';
            }
        }
        offsets_.push_back(text_.size());
    }

    // Coordinate k (0 X, 1 Y, 2 Z) of a vertex with its line end.
    std::string_view of(int64_t vertex, int k) const {
        const auto i = static_cast<std::size_t>(vertex) * 3 + static_cast<std::size_t>(k);
        return std::string_view(text_).substr(offsets_[i], offsets_[i + 1] - offsets_[i]);
    }

  private:
    std::string text_;
    std::vector<std::size_t> offsets_;
};

// The corner's groups: "1n", x, "2n", y, "3n", z for corner number n.
void appendCorner(std::string& out, const CoordinateTexts& texts, int64_t vertex, char n) {
    for (int k = 0; k < 3; ++k) {
        out += static_cast<char>('1' + k);
        out += n;
        out += '\n';
        out += texts.of(vertex, k);
    }
}

// The copy's name: the file's name with ".tsv" for its last four characters and "dxf_" after
// its stamp.
std::string copyName(const std::string& file) {
    const std::string name = RtrnString::rsOnlyFileName(file);
    const std::string swapped = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0) + ".tsv";
    return RtrnString::InsertString(swapped, "dxf_", kStampLength);
}

void writeCopy(const std::string& file, const std::string& text) {
    guarded(where::moduleMethod("MeshCAD", "WriteDXF_3DFaceFromIndexedMesh"), [&] {
        const std::optional<std::string> folder = MeshWriterSupport::CopyFolder();
        if (!folder) {
            throw NilObjectException("No folder for the copy of the DXF file.");
        }
        const std::string path = *folder + "/" + copyName(file);
        if (!MeshWriterSupport::SaveText(path, text)) {
            throw IOException("The copy " + path + " could not be written.");
        }
    });
}

}  // namespace

namespace MeshCAD {

std::string Dxf3DFaceText(const std::vector<Point3D>& points, const std::vector<Face3>& faces,
                          const std::string& layer, int decimals) {
    const CoordinateTexts texts(points, decimals);
    const std::string faceHead = "0\n3DFACE\n8\n" + layer + "\n";
    std::string out;
    out.reserve(kOpening.size() + kClosing.size() + faces.size() * (faceHead.size() + 12 * 16));
    out += kOpening;
    for (const Face3& f : faces) {
        out += faceHead;
        appendCorner(out, texts, f.idx0, '0');
        appendCorner(out, texts, f.idx1, '1');
        appendCorner(out, texts, f.idx2, '2');
        appendCorner(out, texts, f.idx2, '3');
    }
    out += kClosing;
    return out;
}

bool WriteDXF_3DFaceFromIndexedMesh(const std::vector<Point3D>& points,
                                    const std::vector<Face3>& faces,
                                    const std::optional<std::string>& file,
                                    const std::string& layer, int64_t& shiftMemo) {
    // The request for a copy is used up by this call, whatever becomes of it.
    const bool copy = shiftMemo == 2;
    if (copy) {
        shiftMemo = 0;
    }
    std::string text;
    const bool written =
        guarded(where::moduleMethod("MeshCAD", "WriteDXF_3DFaceFromIndexedMesh"), [&] {
            if (!file) {
                throw RuntimeException("Output file is Nil.", 0);
            }
            if (const auto bad = MeshWriterSupport::FirstIndexOutOfRange(faces, points.size())) {
                throw OutOfBoundsException(MeshWriterSupport::OutOfRangeMessage(*bad));
            }
            text = Dxf3DFaceText(points, faces, layer, kMeshDecimals);
            if (!MeshWriterSupport::SaveText(*file, text)) {
                throw IOException("The file " + *file + " could not be written.");
            }
            return true;
        });
    if (written && copy) {
        writeCopy(*file, text);
    }
    return written;
}

}  // namespace MeshCAD
