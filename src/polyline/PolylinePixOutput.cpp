/*
 * Produces the polyline's two outputs: a new Group2D filled with one line shape per segment, and a
 * timestamped text report written to a Desktop file. The report checks the stored extreme indices
 * against the last node, refreshes the derived data only when one points past it, and then lists
 * the nodes and derived data.
 */
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/shapes/Group2D.h"
#include "polyline/ChainReport.h"
#include "polyline/ChainShapes.h"
#include "polyline/PolylinePix.h"
#include "text/RtrnDateString.h"
#include "util/FileTools.h"

// The polyline's outputs: the shape group of its segments and the property report.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylinePix", method);
}

constexpr int64_t kLineStamp = 15;  // the report's first line
constexpr int64_t kFileStamp = 4;   // the file name

using ChainReport::appendLine;

}  // namespace

void PolylinePix::G2D_Empty() {
    guarded(at("G2D_Empty"), [&] { g2D_Nuck = std::make_shared<Group2D>(); });
}

void PolylinePix::G2D_Fill(const Color& lineColor, int64_t lineWidth) {
    guarded(at("G2D_Fill"), [&] {
        // A new group before filling, so shapes never pile up across fills and earlier holders
        // keep their group.
        G2D_Empty();
        ChainShapes::appendSegmentLines(checked::deref(g2D_Nuck), nodes(), lineColor, lineWidth);
    });
}

void PolylinePix::DiskPolylineProperties(const std::string& title, const std::string& fileName) {
    guarded(at("DiskPolylineProperties"), [&] {
        std::string text;
        appendLine(text, RtrnDateString::AlphaDateTime(kLineStamp));
        appendLine(text, "Properties of PolylinePix");
        appendLine(text, title);

        const NodeArray& v = nodes();
        // The last index is formed in signed arithmetic, so an empty chain gives -1 rather than a
        // wrapped size.
        if (ChainReport::extremesPastLastNode(extremes(), static_cast<int64_t>(v.size()) - 1)) {
            ChainReport::appendRefreshNotice(text);
            // The refresh comes after its notice line and before appendBody reads extremes(),
            // lenPolyline and lenSeg, so the body shows the refreshed values; the node array
            // itself is not changed, so v stays valid.
            CalcAncillaryData();
        }
        if (v.empty()) {
            appendLine(text, "There are no nodes currently in this PolylinePix");
        } else {
            ChainReport::appendBody(text, "PolylinePix", v, extremes(), lenPolyline, lenSeg);
        }
        FileTools::StringToFile(text, fileName, "Desktop", kFileStamp, ".txt");
    });
}
