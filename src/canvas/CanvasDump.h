#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/shapes/Object2D.h"

class cnIsotropic;

// The sections of cnIsotropic::DebugAll, each appending its lines to the dump text. Lines end
// in a line feed alone on every platform, fields are separated by one tab, and every section
// closes with an empty line. The sections only read the canvas.
//
// A missing object that the canvas may legitimately lack (a record, a layer, a dictionary, a
// path) is written as an empty field or an empty line where its text would stand, without a
// report; a shape of the wrong kind where a kind is required raises, which ends the dump.
namespace CanvasDump {

// --- Line writing ---
// The fields joined by tabs, then a line feed.
void line(std::string& out, std::initializer_list<std::string_view> fields);
// A text that holds its own inner line feeds, then a line feed.
void block(std::string& out, std::string_view text);
// The line that stands for a missing property: the label and an empty field.
void missing(std::string& out, std::string_view label);
// The title of an array section: the label, "lastIndex: " and the last index.
void arrayTitle(std::string& out, std::string_view label, std::size_t size);
// An element index under "###,000".
std::string index(std::size_t i);

// --- Shape texts (empty for a missing shape, without a report) ---
std::string shapeText(const Object2DPtr& shape, bool withHeader);
// The values row of a curve shape; another kind raises TypeMismatchException.
std::string curveRow(const Object2DPtr& shape);

// --- Sections, in the order of the dump ---
void Header(const cnIsotropic& c, std::string& out);
void BezierSegments(const cnIsotropic& c, std::string& out);
void DraggableDots(const cnIsotropic& c, std::string& out);
void ShapeStack(const cnIsotropic& c, std::string& out);
void DrawnLines(const cnIsotropic& c, std::string& out);
void PointArray(const cnIsotropic& c, std::string& out);
void NumberPairs(const cnIsotropic& c, std::string& out);
void BackgroundColour(const cnIsotropic& c, std::string& out);
void PairedArray(const cnIsotropic& c, std::string& out);
void NamedCurveGroups(const cnIsotropic& c, std::string& out);
void NamedShapes(const cnIsotropic& c, std::string& out);
// g2D_BezSeg, the four curve-line layers and the ten other layers.
void Layers(const cnIsotropic& c, std::string& out);
void BezierPath(const cnIsotropic& c, std::string& out);
void HitDot(const cnIsotropic& c, std::string& out);
void LineUnderConstruction(const cnIsotropic& c, std::string& out);
void BackingPicture(const cnIsotropic& c, std::string& out);
// The world limits, the mapping, the last pixel conversion and the mouse values; no empty
// line after the last.
void Mapping(const cnIsotropic& c, std::string& out);

}  // namespace CanvasDump
