#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

class Face3D;

// How the DXF writers spell their text. A group is a group code and a value, written as two
// lines: the code in plain decimal digits, then the value; every line ends with "\n". The
// string builders append lines to a text, the stream writers write them to an open stream.
namespace DXFGroups {

struct Group {
    std::string_view code;
    std::string_view value;
};

void Append(std::string& out, std::string_view code, std::string_view value);
void Append(std::string& out, std::span<const Group> groups);

// A real number of the string builders, no locale: "-0.0#####" (one to six decimals, trailing
// zeros dropped down to the first) or, when fixed, "-0.000000". Rounded to six decimals, exact
// halves away from zero; no sign on a value that rounds to zero. A value that is not finite is
// written as its plain text ("NaN", "Infinity").
std::string Real(double value, bool fixed);
// Real(value, false) appended without a temporary text.
void AppendReal(std::string& out, double value);

// The text as one value line: every line end in it (CR LF, CR or LF) becomes one blank, so
// outside text (a design's name, a comment, a layer name) cannot end its line early and make
// the rest of the file unreadable.
std::string OneLine(std::string_view text);
void AppendOneLine(std::string& out, std::string_view text);

// The 15 groups (30 lines) of the face's 3DFACE entity: the layer, the colour number, then V1,
// V2, V3 and the written fourth corner (Face3D::WrittenFourthCorner), coordinates as
// AppendReal writes them. A missing corner raises NilObjectException.
void AppendFaceEntity(std::string& out, const Face3D& face);

// Writes the text and a line end to the stream. A missing stream raises NilObjectException and a
// stream that fails to take the line raises IOException, so a writer stops at its first failed
// line.
void WriteLine(std::ostream* stream, std::string_view line);
void Write(std::ostream* stream, std::string_view code, std::string_view value);
void Write(std::ostream* stream, std::span<const Group> groups);

}  // namespace DXFGroups
