#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Value.h"

class Object2D;

// Properties of a retained shape chosen by their name as text, for the canvas's named shapes.
// Which names a shape takes depends on its kind; the kinds are tested most specific first, so
// an arc answers as an arc and a pixmap never as a plain rectangle.
namespace ShapePropertyByName {

// The kind word of the messages ("ARCSHAPE" ...) of the first kind, in the order arc, oval,
// pixmap, rounded rectangle, curve, figure, rectangle, text, that the shape is; nothing for
// any other shape (a group, a missing shape).
std::optional<std::string_view> WritableKind(const Object2D* shape);

// Writes the named property: colours take `colour`, every other name `value` (whole-number
// properties rounded, Order cut toward zero, flags true when the rounded value is not 0, a
// horizontal alignment other than 0, 2 or 4 ignored). False, and nothing written, when the
// shape's kind does not take the name.
bool Write(Object2D& shape, std::string_view name, double value, const Color& colour);

// Only arcs and ovals are read: their kind word, or nothing for any other shape.
std::optional<std::string_view> ReadableKind(const Object2D* shape);
// The named property of an arc or oval, a colour or a double; nothing when the kind does not
// take the name.
std::optional<Value> Read(const Object2D& shape, std::string_view name);

}  // namespace ShapePropertyByName
