/*
 * Builds a polyline's property report line by line into a string the caller owns. appendBody
 * writes the four extremes through appendExtreme, then the node table, then the total and
 * segment-length table. The extreme lookups raise on a stale index, so a caller can first test
 * extremesPastLastNode, refresh the extremes and record that with appendRefreshNotice before
 * calling appendBody.
 */
#include "polyline/ChainReport.h"

#include "platform/core/Checked.h"
#include "platform/core/NumberFormat.h"

namespace ChainReport {

namespace {

std::string coordinate(double value) {
    return formatNumber(value, "-#0.0000", NumberLocale::Invariant);
}

std::string length(double value) {
    return formatNumber(value, "#0.0000", NumberLocale::Invariant);
}

void appendExtreme(std::string& text, std::string_view name, int64_t index,
                   const std::vector<Point>& nodes) {
    // The node is fetched before either line is appended, so a stale index raises without leaving
    // half an entry for this extreme.
    const Point& p = checked::at(nodes, index);
    appendLine(text, std::string(name) + "_Index\t" +
                         formatNumber(static_cast<double>(index), "-#00", NumberLocale::Invariant));
    appendLine(text, std::string(name) + "_Point X_Y\t" + coordinate(p.X) + "\t" + coordinate(p.Y));
}

}  // namespace

void appendLine(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

bool extremesPastLastNode(const ExtremeIndices& e, int64_t lastIndex) {
    // With no nodes lastIndex is -1, so even the default indices of 0 count as past the last node.
    return e.maxX > lastIndex || e.maxY > lastIndex || e.minX > lastIndex || e.minY > lastIndex;
}

void appendRefreshNotice(std::string& text) {
    appendLine(text,
               "To prevent crashing problems, I had to recalculate Ancillary Data. "
               "MaxMinXY data out of whack.");
    appendLine(text,
               "In general, I do not want to update because when debugging like to show "
               "how things are at the time.");
}

void appendBody(std::string& text, std::string_view owner, const std::vector<Point>& nodes,
                const ExtremeIndices& extremes, double lenPolyline,
                const std::vector<double>& lenSeg) {
    // Reserves an estimate of the final size (512 characters plus about 40 per node row and 24 per
    // length row), so the many appends seldom reallocate.
    text.reserve(text.size() + 512 + nodes.size() * 40 + lenSeg.size() * 24);
    appendExtreme(text, "MaxX", extremes.maxX, nodes);
    appendExtreme(text, "MaxY", extremes.maxY, nodes);
    appendExtreme(text, "MinX", extremes.minX, nodes);
    appendExtreme(text, "MinY", extremes.minY, nodes);

    appendLine(text, "");
    appendLine(text, "Index\tX\tY");
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        appendLine(text, std::to_string(i) + "\t" + coordinate(nodes[i].X) + "\t" +
                             coordinate(nodes[i].Y));
    }
    appendLine(text, "");
    appendLine(text, std::string(owner) + " Len\t" + length(lenPolyline));
    appendLine(text, "Index\tSegment Len");
    // This table follows lenSeg as stored, so when the lengths are stale its row count can differ
    // from the node count minus one.
    for (std::size_t i = 0; i < lenSeg.size(); ++i) {
        appendLine(text, std::to_string(i) + "\t" + length(lenSeg[i]));
    }
}

}  // namespace ChainReport
