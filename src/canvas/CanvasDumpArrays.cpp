// The canvas state dump: header, record and shape arrays, point and number arrays, and the
// paired number array.
#include "canvas/CanvasDump.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/NumberFormat.h"
#include "util/Dou2Array.h"

namespace CanvasDump {

namespace {

// The text up to the first line feed (the whole text without one), and what follows it.
std::pair<std::string_view, std::string_view> splitFirstLine(std::string_view text) {
    const auto feed = text.find('\n');
    if (feed == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, feed), text.substr(feed + 1)};
}

// An array section in which each element's text follows its own "INDEX" line; a missing
// element leaves an empty line.
template <class Element, class Describe>
void indexedBlocks(std::string& out, std::string_view label, const std::vector<Element>& elements,
                   Describe describe) {
    arrayTitle(out, label, elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        line(out, {"INDEX", index(i)});
        block(out, elements[i] ? describe(elements[i]) : std::string());
    }
    out += '\n';
}

}  // namespace

void Header(const cnIsotropic& c, std::string& out) {
    line(out, {"Name", "Top", "Left", "Height", "Width"});
    line(out, {c.objectName().toStdString(), plainText(c.y()), plainText(c.x()),
               plainText(c.height()), plainText(c.width())});
    out += '\n';
}

void BezierSegments(const cnIsotropic& c, std::string& out) {
    indexedBlocks(out, "aBS()", c.aBS,
                  [](const auto& segment) { return segment->DebugProperties(); });
}

void DraggableDots(const cnIsotropic& c, std::string& out) {
    arrayTitle(out, "aDM()", c.aDM.size());
    if (!c.aDM.empty()) {
        // The labels are the same for every dot; a missing first dot borrows a new one's.
        static const DotMobile blank;
        const DotMobile& first = c.aDM.front() ? *c.aDM.front() : blank;
        const std::string labels = first.DebugProperties();
        line(out, {"INDEX", splitFirstLine(labels).first});
        for (std::size_t i = 0; i < c.aDM.size(); ++i) {
            const std::string text = c.aDM[i] ? c.aDM[i]->DebugProperties() : std::string();
            line(out, {index(i), splitFirstLine(text).second});
        }
    }
    out += '\n';
}

void ShapeStack(const cnIsotropic& c, std::string& out) {
    indexedBlocks(out, "ao2D_Stack()", c.ao2D_Stack,
                  [](const Object2DPtr& shape) { return shapeText(shape, true); });
}

void DrawnLines(const cnIsotropic& c, std::string& out) {
    indexedBlocks(out, "aOneLines()", c.aOneLines,
                  [](const auto& drawn) { return drawn->DebugProperties(); });
}

void PointArray(const cnIsotropic& c, std::string& out) {
    arrayTitle(out, "apPoints()", c.apPoints.size());
    if (!c.apPoints.empty()) {
        line(out, {"INDEX", "X", "Y"});
    }
    for (std::size_t i = 0; i < c.apPoints.size(); ++i) {
        const Point& p = c.apPoints[i];
        line(out, {index(i), plainText(p.X), plainText(p.Y)});
    }
    out += '\n';
}

void NumberPairs(const cnIsotropic& c, std::string& out) {
    line(out, {"INDEX", "arX", "arY", "Not Clear Ever Used"});
    line(out, {"0", plainText(c.arX[0]), plainText(c.arY[0])});
    line(out, {"1", plainText(c.arX[1]), plainText(c.arY[1])});
    out += '\n';
}

void PairedArray(const cnIsotropic& c, std::string& out) {
    if (!c.D2A) {
        line(out, {"D2A", "Nil"});
    } else {
        line(out, {"D2A"});
        block(out, c.D2A->DebugDataString());
    }
    out += '\n';
}

}  // namespace CanvasDump
