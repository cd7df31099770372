// DXF sections, single groups and 3DFACE entities (with their mirror images on request) written
// straight to an open stream.
#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "export/stations/DXF.h"
#include "export/stations/DXFGroups.h"
#include "export/stations/DXFSections.h"
#include "export/stations/DXFm.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Value.h"

namespace {

using DXFGroups::Group;
using DXFGroups::Write;

// A complete BLOCKS section with no block in it.
constexpr Group kBlocksWithoutBlock[] = {{"0", "SECTION"}, {"2", "BLOCKS"}, {"0", "ENDSEC"}};
// Opens the section only. SectionEndSection must close it after the entities are written.
constexpr Group kEntitiesOpening[] = {{"0", "SECTION"}, {"2", "ENTITIES"}};

Location at(std::string_view method) {
    return where::classMethod("DXF", method);
}

void writeLayer(std::ostream* stream, int64_t layerNumber) {
    Write(stream, "8", plainText(layerNumber));
}

// The text goes through DXFm::ColorNumber, so a name or a digit 0 to 9 is written as its digit,
// and anything else is written as 7.
void writeColor(std::ostream* stream, const std::string& colorText) {
    Write(stream, "62", DXFm::ColorNumber(colorText));
}

// The two texts of a double that the face writers choose between per value; they give the same
// digits but stay apart, as each value's conversion is fixed.
std::string dynamicText(double value) {
    return Value(value).toString();
}
std::string doubleText(double value) {
    return plainText(value);
}

using Conversion = std::string (*)(double);

// One corner as it is written: its coordinates and the conversion of X and of Y and Z.
struct WrittenCorner {
    double x, y, z;
    Conversion xText;
    Conversion yzText;
};

// Row k holds the X, Y and Z codes of the k-th corner written, from 10/20/30 to 13/23/33.
constexpr std::string_view kCornerCodes[4][3] = {
    {"10", "20", "30"}, {"11", "21", "31"}, {"12", "22", "32"}, {"13", "23", "33"}};

// The colour number goes through the colour table as text, so only 0 to 9 pass as they are.
void writeFace(std::ostream* stream, int64_t layer, int64_t color,
               const std::array<WrittenCorner, 4>& corners) {
    Write(stream, "0", "3DFACE");
    writeLayer(stream, layer);
    // For example, colour 3 is written as 3, but colour 12 becomes the text "12", which is not in
    // the table, so 7 is written.
    writeColor(stream, plainText(color));
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const WrittenCorner& c = corners[k];
        // X is formatted by the corner's xText, while Y and Z share yzText.
        Write(stream, kCornerCodes[k][0], c.xText(c.x));
        Write(stream, kCornerCodes[k][1], c.yzText(c.y));
        Write(stream, kCornerCodes[k][2], c.yzText(c.z));
    }
}

}  // namespace

void DXF::SectionHeader(std::ostream* stream) const {
    // The extents are always 0 to 1000 in X and Y, whatever the entities hold.
    guarded(at("SectionHeader"),
            [&] { Write(stream, DXFSections::ExtentsHeader2D("0.0", "0.0", "1000.0", "1000.0")); });
}

void DXF::SectionTables(std::ostream* stream) const {
    // The stream form passes "0.000000" as the line type's pattern length.
    guarded(at("SectionTables"), [&] { Write(stream, DXFSections::Tables("0.000000")); });
}

void DXF::SectionBlockEmpty(std::ostream* stream) const {
    guarded(at("SectionBlockEmpty"), [&] { Write(stream, kBlocksWithoutBlock); });
}

// The string argument is not read; only the opening groups are written.
void DXF::SectionEntities(std::ostream* stream, const std::string&) const {
    guarded(at("SectionEntities"), [&] { Write(stream, kEntitiesOpening); });
}

void DXF::SectionEndSection(std::ostream* stream) const {
    guarded(at("SectionEndSection"), [&] { Write(stream, "0", "ENDSEC"); });
}

void DXF::SectionEndFile(std::ostream* stream) const {
    guarded(at("SectionEndFile"), [&] {
        Write(stream, "0", "EOF");
        // After the EOF group, an empty line is written, so the file ends with one more line end.
        DXFGroups::WriteLine(stream, "");
    });
}

void DXF::SectionComment(std::ostream* stream, const std::string& commentText) const {
    // The comment is flattened to one line, so a line end inside it cannot split the 999 group.
    guarded(at("SectionComment"), [&] { Write(stream, "999", DXFGroups::OneLine(commentText)); });
}

void DXF::LayerSpecification(std::ostream* stream, int64_t layerNumber) const {
    guarded(at("LayerSpecification"), [&] { writeLayer(stream, layerNumber); });
}

void DXF::SectionColor(std::ostream* stream, int64_t colorNumber) const {
    // The number is written directly, without the colour table, so 12 is written as 12 here, while
    // writeFace would write 7.
    guarded(at("SectionColor"), [&] { Write(stream, "62", plainText(colorNumber)); });
}

void DXF::ColorSpecification(std::ostream* stream, const std::string& colorText) const {
    guarded(at("ColorSpecification"), [&] { writeColor(stream, colorText); });
}

void DXF::QuadrangleFace(std::ostream* stream, int64_t layerNumber, int64_t colorNumber, double x1,
                         double y1, double z1, double x2, double y2, double z2, double x3,
                         double y3, double z3, double x4, double y4, double z4) const {
    guarded(at("QuadrangleFace"), [&] {
        auto corner = [](double x, double y, double z) {
            return WrittenCorner{x, y, z, dynamicText, dynamicText};
        };
        // The corners are written in the order 4, 3, 2, 1, with every coordinate through
        // dynamicText.
        writeFace(stream, layerNumber, colorNumber,
                  {corner(x4, y4, z4), corner(x3, y3, z3), corner(x2, y2, z2), corner(x1, y1, z1)});
        // With BothSides, a second face is written with X negated and the corners in the order 1
        // to 4.
        if (BothSides) {
            writeFace(stream, layerNumber, colorNumber,
                      {corner(-x1, y1, z1), corner(-x2, y2, z2), corner(-x3, y3, z3),
                       corner(-x4, y4, z4)});
        }
    });
}

void DXF::TriangleFace(std::ostream* stream, int64_t layerNumber, int64_t colorNumber, double x1,
                       double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                       double z3) const {
    guarded(at("TriangleFace"), [&] {
        auto first = [](double x, double y, double z) {
            // The first face formats every coordinate with doubleText, while the mirror face
            // formats X with dynamicText and Y and Z with doubleText.
            return WrittenCorner{x, y, z, doubleText, doubleText};
        };
        auto mirror = [](double x, double y, double z) {
            return WrittenCorner{-x, y, z, dynamicText, doubleText};
        };
        // The fourth corner repeats the third written, which marks a face of three corners.
        writeFace(stream, layerNumber, colorNumber,
                  {first(x3, y3, z3), first(x2, y2, z2), first(x1, y1, z1), first(x1, y1, z1)});
        // The mirror face lists its corners as 1, 2, 3, 3, so its fourth corner also repeats the
        // last distinct one.
        if (BothSides) {
            writeFace(
                stream, layerNumber, colorNumber,
                {mirror(x1, y1, z1), mirror(x2, y2, z2), mirror(x3, y3, z3), mirror(x3, y3, z3)});
        }
    });
}
