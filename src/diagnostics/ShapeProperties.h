#pragma once

#include <string>

#include "platform/core/shapes/Object2D.h"

// Tab-separated rows of a retained shape's properties, for the developer's dumps of what a
// canvas holds. The first cell names the shape's kind in a row of names and is empty in a row
// of values; nine common columns follow (border, fill, rotation, scale, position), then the
// columns of the five described kinds: ArcShape, CurveShape, OvalShape, RectShape and
// RoundRectShape. Colours are written as their descriptions, numbers in plain text.
namespace IntrospectTools {

// The shape's row of values, after its row of names and a line feed when withHeader is set; no
// line end at the end. A shape of another kind gives the common columns only and one system-log
// line naming its kind. No shape gives an empty text (reported).
std::string Object2D_DebugProperties(const Object2DPtr& shape, bool withHeader);

// The row of names of a kind, with no line end; a name other than the five described kinds
// (compared exactly) gives the row of "Minimal", the common columns alone.
std::string Object2D_ColumnNames(const std::string& kindName);

}  // namespace IntrospectTools
