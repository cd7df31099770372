/*
 * Builds two text reports of a PolylineG: a property report written to a Desktop file, and a
 * tab-separated node listing returned as a string. The file report refreshes the derived data only
 * when a stored extreme index points past the last node, and otherwise writes a line saying it did
 * not recalculate. Both stamp their first line with AlphaDateTime(kFullReportStamp).
 */
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "polyline/ChainReport.h"
#include "polyline/PolylineG.h"
#include "text/RtrnDateString.h"
#include "util/FileTools.h"

// Text reports of a polyline: the diagnostic report file on the Desktop and the node listing.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylineG", method);
}

constexpr int64_t kFullReportStamp = 15;
constexpr int64_t kShortReportStamp = 4;

using ChainReport::appendLine;

}  // namespace

void PolylineG::DiskPolylineProperties(const std::string& title, const std::string& fileName) {
    guarded(at("DiskPolylineProperties"), [&] {
        std::string text;
        appendLine(text, RtrnDateString::AlphaDateTime(kFullReportStamp));
        appendLine(text, "Properties of PolylineG");
        appendLine(text, title);

        const NodeArray& v = nodes();
        // An empty chain ends the report early: no refresh check, and the file name takes the
        // short stamp kShortReportStamp instead of kFullReportStamp.
        if (v.empty()) {
            appendLine(text, "There are no nodes currently in this PolylineG");
            FileTools::StringToFile(text, fileName, "Desktop", kShortReportStamp, ".txt");
            return;
        }
        // Reached only with at least one node; the refresh follows its notice line and precedes
        // appendBody, which reads extremes(), lenPolyline and lenSeg.
        if (ChainReport::extremesPastLastNode(extremes(), lastIndex())) {
            ChainReport::appendRefreshNotice(text);
            CalcAncillaryData();
        } else {
            appendLine(text,
                       "I did not recalculate Ancillary Data. If this has not been done recently, "
                       "things could be out of whack.");
        }
        ChainReport::appendBody(text, "PolylineG", v, extremes(), lenPolyline, lenSeg);
        FileTools::StringToFile(text, fileName, "Desktop", kFullReportStamp, ".txt");
    });
}

std::string PolylineG::PolylinePropertiesString(const std::string& title) const {
    return guarded(at("PolylinePropertiesString"), [&] {
        const NodeArray& v = nodes();
        std::string text;
        // A size estimate only, 128 characters of header plus about 40 per node row, to avoid
        // regrowth while appending.
        text.reserve(128 + v.size() * 40);
        appendLine(text,
                   RtrnDateString::AlphaDateTime(kFullReportStamp) + "\tapNuckPolyG\t" + title);
        appendLine(text, "Index\tX\tY");
        for (std::size_t i = 0; i < v.size(); ++i) {
            // One row per node: index, X and Y separated by tabs, each coordinate formatted with
            // the pattern -#0.0000 in the user's number locale.
            appendLine(text, std::to_string(i) + "\t" +
                                 formatNumber(v[i].X, "-#0.0000", NumberLocale::User) + "\t" +
                                 formatNumber(v[i].Y, "-#0.0000", NumberLocale::User));
        }
        return text;
    });
}
