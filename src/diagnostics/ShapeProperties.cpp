/*
 * Builds tab-separated rows describing a retained shape. The kKinds table ties each described type
 * name to its own column names and its value writer. Object2D_DebugProperties dereferences the
 * shape and writes the nine common values. It then looks up the kind by typeName and appends that
 * kind's values, or logs the unknown kind. namesRow builds the matching header. The names and
 * values rows line up because each starts with one first cell and every later cell brings its own
 * leading tab.
 */
#include "diagnostics/ShapeProperties.h"

#include <array>
#include <string_view>

#include "diagnostics/ColorTools.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "platform/core/shapes/ArcShape.h"
#include "platform/core/shapes/CurveShape.h"
#include "platform/core/shapes/RoundRectShape.h"
#include "platform/core/shapes/ShapeCast.h"

namespace {

// The module name used in every guarded location of this file.
constexpr std::string_view kModule = "IntrospectTools";
// The order here must match the order appendCommonValues writes, or names and values fall out of
// step.
constexpr std::string_view kCommonNames =
    "BorderColor\tBorderOpacity\tBorderWidth\tFillColor\tFillOpacity\tRotation\tScale\tX\tY";

// Appends one cell, with the tab that separates it from the cells before it.
void cell(std::string& row, std::string_view text) {
    // A values row that starts empty gets a leading tab here, and that tab is its empty first
    // cell.
    row += '\t';
    row += text;
}
void cell(std::string& row, double value) {
    cell(row, plainText(value));
}
void cell(std::string& row, int64_t value) {
    cell(row, plainText(value));
}
// Colours are written as their descriptions from the AppleSimple collection.
void cell(std::string& row, const Color& colour) {
    cell(row, ColorTools::GetNameRGB_DescString(colour, ColorTools::ColorCollection::AppleSimple));
}

void appendCommonValues(const Object2D& s, std::string& row) {
    cell(row, s.BorderColor);
    cell(row, s.BorderOpacity);
    cell(row, s.BorderWidth);
    cell(row, s.FillColor);
    cell(row, s.FillOpacity);
    cell(row, s.Rotation);
    cell(row, s.Scale);
    cell(row, s.X);
    cell(row, s.Y);
}

// Called only after typeName matched "ArcShape", so the cast fits. The cell order must follow the
// columns listed in kKinds.
void appendArc(const Object2DPtr& shape, std::string& row) {
    const auto arc = shapeAs<ArcShape>(shape);
    cell(row, arc->ArcAngle);
    cell(row, arc->Height);
    cell(row, arc->Segments);
    cell(row, arc->StartAngle);
    cell(row, arc->Width);
}

void appendCurve(const Object2DPtr& shape, std::string& row) {
    const auto curve = shapeAs<CurveShape>(shape);
    const CurveShape& c = *curve;
    cell(row, c.X2);
    cell(row, c.Y2);
    // Only control points 0 and 1 are written, matching the four ControlX/ControlY columns.
    cell(row, c.ControlX(0));
    cell(row, c.ControlY(0));
    cell(row, c.ControlX(1));
    cell(row, c.ControlY(1));
    cell(row, c.Order);
    cell(row, c.Segments);
}

void appendOval(const Object2DPtr& shape, std::string& row) {
    const auto oval = shapeAs<OvalShape>(shape);
    cell(row, oval->Height);
    cell(row, oval->Segments);
    cell(row, oval->Width);
}

void appendRect(const Object2DPtr& shape, std::string& row) {
    const auto rect = shapeAs<RectShape>(shape);
    cell(row, rect->Height);
    cell(row, rect->Width);
}

void appendRoundRect(const Object2DPtr& shape, std::string& row) {
    const auto rect = shapeAs<RoundRectShape>(shape);
    cell(row, rect->CornerHeight);
    cell(row, rect->CornerWidth);
    cell(row, rect->Height);
    cell(row, rect->Width);
}

// A described kind: its name, the names of its own columns and the writer of their values.
struct Kind {
    std::string_view name;
    std::string_view columns;
    void (*appendValues)(const Object2DPtr&, std::string&);
};

// In the order the kinds are compared.
constexpr std::array<Kind, 5> kKinds{{
    {"ArcShape", "ArcAngle\tHeight\tSegments\tStartAngle\tWidth", appendArc},
    {"CurveShape", "X2\tY2\tControlX(0)\tControlY(0)\tControlX(1)\tControlY(1)\tOrder\tSegments",
     appendCurve},
    {"OvalShape", "Height\tSegments\tWidth", appendOval},
    {"RectShape", "Height\tWidth", appendRect},
    {"RoundRectShape", "Corner Height\tCorner Width\tHeight\tWidth", appendRoundRect},
}};

// Linear search with an exact, case-sensitive match; an unlisted name gives nullptr.
const Kind* describedKind(std::string_view name) {
    for (const Kind& kind : kKinds) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

// The kind's name, the common column names and the kind's own (none without a kind).
std::string namesRow(std::string_view firstCell, const Kind* kind) {
    // The first cell is the kind's name, or "Minimal" for an undescribed kind.
    std::string row(firstCell);
    cell(row, kCommonNames);
    if (kind != nullptr) {
        cell(row, kind->columns);
    }
    return row;
}

}  // namespace

namespace IntrospectTools {

std::string Object2D_DebugProperties(const Object2DPtr& shape, bool withHeader) {
    return guarded(where::moduleMethod(kModule, "Object2D_DebugProperties"), [&] {
        const Object2D& s = checked::deref(shape);
        const std::string_view typeName = s.typeName();
        const Kind* kind = describedKind(typeName);

        // Starts empty, so the first tab from appendCommonValues leaves the first cell blank.
        std::string values;  // its first cell is empty
        values.reserve(256);
        appendCommonValues(s, values);
        if (kind != nullptr) {
            // Appends the kind's own cells after the nine common ones.
            kind->appendValues(shape, values);
        } else {
            // An unknown kind still gets its common values; only this log line notes the kind.
            services().systemLog(
                "Unexpected result: Object2D_DebugProperties passed a non-graphics Object2D: " +
                std::string(typeName));
        }
        if (!withHeader) {
            return values;
        }
        // The names row comes first, with the shape's own type name even when the kind is not
        // described.
        return namesRow(typeName, kind) + '\n' + values;
    });
}

std::string Object2D_ColumnNames(const std::string& kindName) {
    return guarded(where::moduleMethod(kModule, "Object2D_ColumnNames"), [&] {
        const Kind* kind = describedKind(kindName);
        // An unlisted name falls back to "Minimal" and the common columns only.
        return namesRow(kind != nullptr ? std::string_view(kindName) : "Minimal", kind);
    });
}

}  // namespace IntrospectTools
