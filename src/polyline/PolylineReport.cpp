#include "platform/Checked.h"
#include "platform/ErrorHandling.h"
#include "platform/NumberFormat.h"
#include "polyline/PolylineG.h"
#include "util/FileTools.h"
#include "util/RtrnDateString.h"

// Text reports of a polyline: the diagnostic report file on the Desktop and the node listing.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylineG", method);
}

constexpr int64_t kFullReportStamp = 15;
constexpr int64_t kShortReportStamp = 4;

// Every number of the report file is written with a point, whatever the user's locale, so one
// file never mixes decimal separators.
std::string coordinate(double value) {
    return formatNumber(value, "-#0.0000", NumberLocale::Invariant);
}

void appendLine(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

void appendExtreme(std::string& text, std::string_view name, int64_t index,
                   const std::vector<Point>& nodes) {
    const Point& p = checked::at(nodes, index);
    appendLine(text, std::string(name) + "_Index\t" +
                         formatNumber(static_cast<double>(index), "-#00", NumberLocale::Invariant));
    appendLine(text, std::string(name) + "_Point X_Y\t" + coordinate(p.X) + "\t" + coordinate(p.Y));
}

}  // namespace

void PolylineG::DiskPolylineProperties(const std::string& title, const std::string& fileName) {
    guarded(at("DiskPolylineProperties"), [&] {
        std::string text;
        const NodeArray& v = nodes();
        text.reserve(256 + v.size() * 40 + lenSeg.size() * 24);
        appendLine(text, RtrnDateString::AlphaDateTime(kFullReportStamp));
        appendLine(text, "Properties of PolylineG");
        appendLine(text, title);

        if (v.empty()) {
            appendLine(text, "There are no nodes currently in this PolylineG");
            FileTools::StringToFile(text, fileName, "Desktop", kShortReportStamp, ".txt");
            return;
        }

        const int64_t last = lastIndex();
        if (maxX_Index > last || maxY_Index > last || minX_Index > last || minY_Index > last) {
            appendLine(text,
                       "To prevent crashing problems, I had to recalculate Ancillary Data. "
                       "MaxMinXY data out of whack.");
            appendLine(text,
                       "In general, I do not want to update because when debugging like to show "
                       "how things are at the time.");
            CalcAncillaryData();
        } else {
            appendLine(text,
                       "I did not recalculate Ancillary Data. If this has not been done recently, "
                       "things could be out of whack.");
        }

        appendExtreme(text, "MaxX", maxX_Index, v);
        appendExtreme(text, "MaxY", maxY_Index, v);
        appendExtreme(text, "MinX", minX_Index, v);
        appendExtreme(text, "MinY", minY_Index, v);

        appendLine(text, "");
        appendLine(text, "Index\tX\tY");
        for (std::size_t i = 0; i < v.size(); ++i) {
            appendLine(text,
                       std::to_string(i) + "\t" + coordinate(v[i].X) + "\t" + coordinate(v[i].Y));
        }
        appendLine(text, "");
        appendLine(text, "PolylineG Len\t" +
                             formatNumber(lenPolyline, "#0.0000", NumberLocale::Invariant));
        appendLine(text, "Index\tSegment Len");
        for (std::size_t i = 0; i < lenSeg.size(); ++i) {
            appendLine(text, std::to_string(i) + "\t" +
                                 formatNumber(lenSeg[i], "#0.0000", NumberLocale::Invariant));
        }
        FileTools::StringToFile(text, fileName, "Desktop", kFullReportStamp, ".txt");
    });
}

std::string PolylineG::PolylinePropertiesString(const std::string& title) const {
    return guarded(at("PolylinePropertiesString"), [&] {
        const NodeArray& v = nodes();
        std::string text;
        text.reserve(128 + v.size() * 40);
        appendLine(text,
                   RtrnDateString::AlphaDateTime(kFullReportStamp) + "\tapNuckPolyG\t" + title);
        appendLine(text, "Index\tX\tY");
        for (std::size_t i = 0; i < v.size(); ++i) {
            appendLine(text, std::to_string(i) + "\t" +
                                 formatNumber(v[i].X, "-#0.0000", NumberLocale::User) + "\t" +
                                 formatNumber(v[i].Y, "-#0.0000", NumberLocale::User));
        }
        return text;
    });
}
