/*
 * Builds the text of DXF groups, where every group is a code line followed by a value line. The
 * string builders append to a std::string, and AppendFaceEntity combines them: it writes the layer
 * through AppendOneLine, the colour, and each corner through appendCorner, which formats
 * coordinates with AppendReal. Real chooses between the fixed formatNumber pattern and AppendReal.
 * The stream writers send the same two-line groups to an ostream and check the stream after every
 * line, so a failed write throws at once.
 */
#include "export/stations/DXFGroups.h"

#include <cmath>
#include <ostream>
#include <string>

#include "export/types3d/Face3D.h"
#include "export/writers/DecimalText.h"
#include "platform/core/Checked.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumberFormat.h"

namespace {

// Every coordinate that AppendReal writes goes through DecimalText with six decimals.
constexpr int kDecimals = 6;

// Writes the three coordinate groups of one corner. Each code is the axis digit followed by the
// corner digit, so corner '2' gets the codes 12, 22 and 32.
void appendCorner(std::string& out, const Point3D& corner, char digit) {
    const double values[3] = {corner.X, corner.Y, corner.Z};
    for (int axis = 0; axis < 3; ++axis) {
        out += static_cast<char>('1' + axis);
        out += digit;
        out += '\n';
        DXFGroups::AppendReal(out, values[axis]);
        out += '\n';
    }
}

}  // namespace

namespace DXFGroups {

void Append(std::string& out, std::string_view code, std::string_view value) {
    out += code;
    out += '\n';
    out += value;
    out += '\n';
}

void Append(std::string& out, std::span<const Group> groups) {
    for (const Group& g : groups) {
        Append(out, g.code, g.value);
    }
}

void AppendReal(std::string& out, double value) {
    const std::size_t start = out.size();
    DecimalText::Append(out, value, kDecimals);
    // DecimalText may drop every decimal, turning 3.0 into "3"; adding ".0" then gives "3.0". The
    // search starts at start so that a dot already in out does not count. Non-finite values skip
    // this step and keep their plain text.
    if (std::isfinite(value) && out.find('.', start) == std::string::npos) {
        out += ".0";
    }
}

std::string Real(double value, bool fixed) {
    if (fixed) {
        return formatNumber(value, "-0.000000");
    }
    std::string text;
    AppendReal(text, value);
    return text;
}

void AppendOneLine(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        out += ' ';
        // CR LF counts as a single line end, so "a\r\nb" becomes "a b" rather than "a  b". A lone
        // CR or LF also becomes one blank.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
    }
}

std::string OneLine(std::string_view text) {
    std::string line;
    // The output is never longer than the input, because each line end turns into at most one
    // blank.
    line.reserve(text.size());
    AppendOneLine(line, text);
    return line;
}

void AppendFaceEntity(std::string& out, const Face3D& face) {
    Append(out, "0", "3DFACE");
    // The layer group is written by hand because its value must first pass through AppendOneLine.
    out += "8\n";
    AppendOneLine(out, face.layerName);
    out += '\n';
    Append(out, "62", plainText(face.autoCAD_Color));
    // checked::deref on V1 to V3 raises for a missing corner. The fourth corner comes from
    // WrittenFourthCorner and is not dereferenced here.
    appendCorner(out, checked::deref(face.V1), '0');
    appendCorner(out, checked::deref(face.V2), '1');
    appendCorner(out, checked::deref(face.V3), '2');
    appendCorner(out, face.WrittenFourthCorner(), '3');
}

void WriteLine(std::ostream* stream, std::string_view line) {
    std::ostream& out = checked::deref(stream);
    out << line << '\n';
    // The stream is checked after every line, so a writer stops at its first failed line instead
    // of writing on into a broken stream.
    if (!out) {
        throw IOException("The DXF stream did not take a line.");
    }
}

void Write(std::ostream* stream, std::string_view code, std::string_view value) {
    WriteLine(stream, code);
    WriteLine(stream, value);
}

void Write(std::ostream* stream, std::span<const Group> groups) {
    for (const Group& g : groups) {
        Write(stream, g.code, g.value);
    }
}

}  // namespace DXFGroups
