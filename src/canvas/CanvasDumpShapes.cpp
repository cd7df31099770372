// The canvas state dump: the named-shape dictionaries, the shape layers and the line under
// construction.
#include <array>
#include <utility>

#include "canvas/CanvasDump.h"
#include "canvas/cnIsotropic.h"
#include "diagnostics/ShapeProperties.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/shapes/ShapeCast.h"

namespace CanvasDump {

namespace {

std::string curveColumnNames() {
    return IntrospectTools::Object2D_ColumnNames("CurveShape");
}

std::string countText(std::size_t n) {
    return "Count = " + plainText(static_cast<int64_t>(n));
}

// Writes the line of a missing holder (an empty field) or of an empty one ("Empty") and returns
// false; returns true, writing nothing, when the holder has something to list.
template <class Holder>
bool hasItems(std::string& out, std::string_view label, const Holder& holder) {
    if (!holder) {
        missing(out, label);
        return false;
    }
    if (holder->Count() == 0) {
        line(out, {label, "Empty"});
        return false;
    }
    return true;
}

// The curve rows of a group, one line each.
void curveRows(std::string& out, const Group2D& group) {
    for (int64_t j = 0; j < group.Count(); ++j) {
        block(out, curveRow(group.Item(j)));
    }
}

// A layer whose items are listed whatever their kind, each under its own row of names.
void shapeLayer(std::string& out, std::string_view label, const Group2DPtr& layer) {
    if (hasItems(out, label, layer)) {
        line(out, {label, countText(static_cast<std::size_t>(layer->Count()))});
        for (int64_t i = 0; i < layer->Count(); ++i) {
            block(out, shapeText(layer->Item(i), true));
        }
    }
    out += '\n';
}

// A layer whose items are groups of curve shapes: per group an "Item" line, the curve column
// names and one row of values per member.
void curveLineLayer(std::string& out, std::string_view label, const Group2DPtr& layer) {
    if (hasItems(out, label, layer)) {
        line(out, {label, "Count", plainText(layer->Count())});
        const std::string names = curveColumnNames();
        for (int64_t i = 0; i < layer->Count(); ++i) {
            const Object2DPtr item = layer->Item(i);
            const auto group = item ? shapeAs<Group2D>(item) : nullptr;
            line(out, {"Item", plainText(i), "# Curve Lines",
                       group ? plainText(group->Count()) : std::string()});
            block(out, names);
            if (group) {
                curveRows(out, *group);
            }
        }
    }
    out += '\n';
}

}  // namespace

void NamedCurveGroups(const cnIsotropic& c, std::string& out) {
    constexpr std::string_view label = "dGO2D_CurveShape";
    if (hasItems(out, label, c.dGO2D_CurveShape)) {
        line(out, {label, countText(c.dGO2D_CurveShape->Count())});
        const std::string names = curveColumnNames();
        std::size_t number = 0;
        for (const auto& [key, shape] : c.dGO2D_CurveShape->Entries()) {
            line(out, {"Dictionary Key: " + key.toString(),
                       "KeyNumber: " + plainText(static_cast<int64_t>(++number))});
            block(out, names);
            if (shape) {
                curveRows(out, *shapeAs<Group2D>(shape));
            } else {
                out += '\n';
            }
        }
    }
    out += '\n';
}

void NamedShapes(const cnIsotropic& c, std::string& out) {
    constexpr std::string_view label = "dObject2D";
    if (hasItems(out, label, c.dObject2D)) {
        line(out, {label, countText(c.dObject2D->Count())});
        std::size_t number = 0;
        for (const auto& [key, shape] : c.dObject2D->Entries()) {
            line(out, {"Dictionary Key: " + key.toString(),
                       "KeyNum: " + plainText(static_cast<int64_t>(++number))});
            block(out, shapeText(shape, true));
        }
    }
    out += '\n';
}

void Layers(const cnIsotropic& c, std::string& out) {
    shapeLayer(out, "g2D_BezSeg", c.g2D_BezSeg);
    const std::array<std::pair<std::string_view, const Group2DPtr*>, 4> curveLayers{{
        {"g2D_CurveLines1", &c.g2D_CurveLines1},
        {"g2D_CurveLines2", &c.g2D_CurveLines2},
        {"g2D_CurveLines3", &c.g2D_CurveLines3},
        {"g2D_CurveLinesGeneral", &c.g2D_CurveLinesGeneral},
    }};
    for (const auto& [label, layer] : curveLayers) {
        curveLineLayer(out, label, *layer);
    }
    // The horizontal and vertical lines come last although the others run alphabetically.
    const std::array<std::pair<std::string_view, const Group2DPtr*>, 10> shapeLayers{{
        {"g2D_DotM", &c.g2D_DotM},
        {"g2D_Draw", &c.g2D_Draw},
        {"g2D_FadeG2D_Lines", &c.g2D_FadeG2D_Lines},
        {"g2D_FadeShapes", &c.g2D_FadeShapes},
        {"g2D_Ovals", &c.g2D_Ovals},
        {"g2D_Polylines", &c.g2D_Polylines},
        {"g2D_Rectangles", &c.g2D_Rectangles},
        {"g2D_StraightLines", &c.g2D_StraightLines},
        {"g2D_HorizontalLines", &c.g2D_HorizontalLines},
        {"g2D_VerticalLines", &c.g2D_VerticalLines},
    }};
    for (const auto& [label, layer] : shapeLayers) {
        shapeLayer(out, label, *layer);
    }
}

void LineUnderConstruction(const cnIsotropic& c, std::string& out) {
    constexpr std::string_view label = "lineUnderConstruction";
    const Group2DPtr& group = c.lineUnderConstruction;
    if (hasItems(out, label, group)) {
        line(out, {label, countText(static_cast<std::size_t>(group->Count()))});
        block(out, curveColumnNames());
        curveRows(out, *group);
    }
    out += '\n';
}

}  // namespace CanvasDump
