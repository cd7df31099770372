// The canvas state dump: the order of its sections, its one-value sections, its end and its
// failure.
#include "canvas/CanvasDump.h"
#include "canvas/ColourDescription.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "util/DouDebugText.h"

namespace CanvasDump {

// One-value section: the description of the colour, followed by a line end.
void BackgroundColour(const cnIsotropic& c, std::string& out) {
    line(out, {"backgroundColor", colourDescription(c.backgroundColor)});
    out += '\n';
}

void BezierPath(const cnIsotropic& c, std::string& out) {
    constexpr std::string_view label = "gpBezier";
    // When there is no path, only the missing marker is written under the label.
    if (!c.gpBezier) {
        missing(out, label);
    } else {
        const bool empty = c.gpBezier->isEmpty();
        line(out, {label, "IsEmpty", empty ? "True" : "False"});
        // An empty path has no current point, so only IsEmpty True is written.
        if (!empty) {
            const QPointF current = c.gpBezier->currentPosition();
            line(out, {"", "CurrentPointX", plainText(current.x()), "CurrentPointY",
                       plainText(current.y())});
        }
    }
    out += '\n';
}

void HitDot(const cnIsotropic& c, std::string& out) {
    line(out, {"indexDotM_Hit", plainText(c.indexDotM_Hit)});
    out += '\n';
}

// Without a picture, only "Not Exist" is written; otherwise its height and width follow.
void BackingPicture(const cnIsotropic& c, std::string& out) {
    if (!c.myPict) {
        line(out, {"myPict", "Not Exist"});
    } else {
        line(out, {"myPict", "Exists", "Height", plainText(c.myPict->height()), "Width",
                   plainText(c.myPict->width())});
    }
    out += '\n';
}

void Mapping(const cnIsotropic& c, std::string& out) {
    // Twelve values in alphabetical order of their labels, each followed by its own line end.
    const std::pair<std::string_view, std::string> values[] = {
        {"pixelToX", plainText(c.pixelToX)}, {"pixelToY", plainText(c.pixelToY)},
        {"xMax", plainText(c.xMax)},         {"xMin", plainText(c.xMin)},
        {"xMouseUp", plainText(c.xMouseUp)}, {"xToPixel", plainText(c.xToPixel)},
        {"xZeroPix", plainText(c.xZeroPix)}, {"yMax", plainText(c.yMax)},
        {"yMin", plainText(c.yMin)},         {"yMouseUp", plainText(c.yMouseUp)},
        {"yToPixel", plainText(c.yToPixel)}, {"yZeroPix", plainText(c.yZeroPix)},
    };
    for (const auto& [label, value] : values) {
        line(out, {label, value});
        out += '\n';
    }
}

}  // namespace CanvasDump

std::string cnIsotropic::DebugAll() const {
    return guarded(where::controlClassMethod(where::kCustomControlName, "cnIsotropic", "DebugAll"),
                   [&] {
                       using namespace CanvasDump;
                       std::string out;
                       // The reservation only avoids repeated growth; the dump may grow past it.
                       out.reserve(16384);
                       // This list order is the order of the sections in the dump, so reordering
                       // it changes the text that readers of the dump see.
                       for (auto section : {
                                Header,
                                BezierSegments,
                                DraggableDots,
                                ShapeStack,
                                DrawnLines,
                                PointArray,
                                NumberPairs,
                                BackgroundColour,
                                PairedArray,
                                NamedCurveGroups,
                                NamedShapes,
                                Layers,
                                BezierPath,
                                HitDot,
                                LineUnderConstruction,
                                BackingPicture,
                                Mapping,
                            }) {
                           // Each section appends to the same string and closes with its own line
                           // end; only the final one is removed by the trim below.
                           section(*this, out);
                       }
                       // Ends on the last value: no line end, no empty line.
                       return DouDebugText::trimmed(out);
                   });
}
