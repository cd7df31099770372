/*
 * Keeps one line's style and its group of curve shapes in step. Each Change method updates the
 * stored value and pushes it to the group, and DebugProperties writes out the style and every
 * curve of the group as tab-separated text. The Change and dump bodies run under guarded, with a
 * location naming OneLine and the method.
 */
#include "canvas/OneLine.h"

#include "canvas/ColourDescription.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/shapes/CurveShape.h"
#include "platform/core/shapes/ShapeCast.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("OneLine", method);
}

}  // namespace

// The initializer list follows the declared member order, which is the order the members are built
// in.
OneLine::OneLine(int64_t opacity, Color colour, int64_t width)
    : colo(colour), opac(opacity), g2D_CrvShp(std::make_shared<Group2D>()), wth(width) {}

void OneLine::ChangeColor(Color newColor) {
    guarded(at("ChangeColor"), [&] {
        // An unchanged colour returns before any member is visited, so repeated calls with the
        // same colour do no work.
        if (newColor == colo) {
            return;
        }
        colo = newColor;
        Group2D& group = checked::deref(g2D_CrvShp);
        for (int64_t i = 0; i < group.Count(); ++i) {
            group.Item(i)->BorderColor = newColor;
        }
    });
}

void OneLine::ChangeOpacity(int64_t newOpacity) {
    guarded(at("ChangeOpacity"), [&] {
        if (newOpacity == opac) {
            return;
        }
        opac = newOpacity;
        checked::deref(g2D_CrvShp).BorderOpacity = static_cast<double>(newOpacity);
    });
}

void OneLine::ChangeWidth(int64_t newWidth) {
    guarded(at("ChangeWidth"), [&] {
        if (newWidth == wth) {
            return;
        }
        wth = newWidth;
        checked::deref(g2D_CrvShp).BorderWidth = static_cast<double>(newWidth);
    });
}

std::string OneLine::shapeBlocks() const {
    // Has no guard of its own; it runs only inside DebugProperties, whose guard covers failures
    // here.
    const Group2D& group = checked::deref(g2D_CrvShp);
    std::string text;
    for (int64_t i = 0; i < group.Count(); ++i) {
        const auto curve = shapeAs<CurveShape>(group.Item(i));
        // The line feed goes before every block but the first, so the text ends without one and an
        // empty group gives an empty text.
        if (i > 0) {
            text += '\n';
        }
        text += "INDEX\t" + formatNumber(static_cast<double>(i), "###,000") + '\t' +
                std::string(curve->typeName()) + '\n';
        text +=
            "BorderColor\tBorderOpacity\tBorderWidth\tFillColor\tFillOpacity\tRotation\tScale\t"
            "Segments (0 = Sensible)\tX\tX2\tY\tY2\n";
        text += colourDescription(curve->BorderColor) + '\t' + plainText(curve->BorderOpacity) +
                '\t' + plainText(curve->BorderWidth) + '\t' + colourDescription(curve->FillColor) +
                '\t' + plainText(curve->FillOpacity) + '\t' + plainText(curve->Rotation) + '\t' +
                plainText(curve->Scale) + '\t' + plainText(curve->Segments) + '\t' +
                plainText(curve->X) + '\t' + plainText(curve->X2) + '\t' + plainText(curve->Y) +
                '\t' + plainText(curve->Y2);
    }
    return text;
}

std::string OneLine::DebugProperties() const {
    return guarded(at("DebugProperties"), [&] {
        // colo is written with toText while the curve blocks use colourDescription, so the two
        // colour formats differ.
        return "colo:Color\t" + colo.toText() + "\ng2D_CrvShp:Group2D\n" + shapeBlocks() +
               "\nopac:Integer\t" + plainText(opac) + "\nwth:Integer\t" + plainText(wth);
    });
}
