// Line writing and shape texts shared by the sections of the canvas state dump.
#include "canvas/CanvasDump.h"

#include "diagnostics/ShapeProperties.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/shapes/CurveShape.h"
#include "platform/core/shapes/ShapeCast.h"
#include "util/DouDebugText.h"

namespace CanvasDump {

// A tab goes before each field but the first. For example, {"a", "", "b"} writes "a\t\tb\n", and
// an empty list writes a lone line feed.
void line(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) {
            out += '\t';
        }
        out += field;
        first = false;
    }
    out += '\n';
}

void block(std::string& out, std::string_view text) {
    out += text;
    out += '\n';
}

void missing(std::string& out, std::string_view label) {
    line(out, {label, ""});
}

void arrayTitle(std::string& out, std::string_view label, std::size_t size) {
    // The size becomes signed before one is subtracted, so an empty array shows lastIndex -1
    // instead of a wrapped unsigned value.
    line(out, {label, "lastIndex: " + plainText(static_cast<int64_t>(size) - 1)});
}

std::string index(std::size_t i) {
    return DouDebugText::groupedIndex(static_cast<int64_t>(i));
}

std::string shapeText(const Object2DPtr& shape, bool withHeader) {
    return shape ? IntrospectTools::Object2D_DebugProperties(shape, withHeader) : std::string();
}

// The kind check happens in shapeAs<CurveShape>, so a shape of another kind raises here. A null
// shape gives an empty row without a report.
std::string curveRow(const Object2DPtr& shape) {
    return shape ? IntrospectTools::Object2D_DebugProperties(shapeAs<CurveShape>(shape), false)
                 : std::string();
}

}  // namespace CanvasDump
