/*
 * Prints one station's cross-section across as many pages as it needs. SetStationValues loads the
 * station's heights and seam half-breadth into the module's current values, and SetSectionExtents
 * widens those to every node of the outline and skin. From them the section's pixel width and
 * height give the page columns and rows. PrintStationPages runs these in that order, since each
 * reads what the previous one wrote. Each page then gets its offsets, description, rings, grid and
 * outline.
 */
#include "print/StationPrint.h"

#include <algorithm>
#include <cmath>

#include "hull/curves/HyTables.h"
#include "platform/core/Checked.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "print/PP.h"
#include "print/PageDescription.h"
#include "print/PageGrid.h"
#include "print/PageGridLines.h"
#include "print/PrintJob.h"
#include "print/SectionOutline.h"
#include "print/StationDescription.h"
#include "print/WaterlineMarks.h"
#include "text/RtrnDateString.h"

namespace PP {

namespace {

double paperMm(const std::vector<int64_t>& table, int64_t station) {
    // Table entries are hundredths of a millimetre, looked up through checked::at: 12345 becomes
    // 123.45 mm.
    return static_cast<double>(checked::at(table, station)) / 100;
}

void widenToNodes(const PolylineG& polyline) {
    for (const Point& node : polyline.nodes()) {
        // The extents only grow from their starting values: the half-width by the node's X on
        // either side of the centreline, top and bottom by Y, all scaled by scalePrint like the
        // station's values.
        extentHalfWidth = std::max(extentHalfWidth, std::abs(node.X) * scalePrint);
        extentTop = std::max(extentTop, node.Y * scalePrint);
        extentBottom = std::min(extentBottom, node.Y * scalePrint);
    }
}

void logStation(int64_t station, const std::string& condition) {
    services().systemLog("PP.PrintStationPages • " + RtrnDateString::rsAlphaTime(12, false) +
                         " • station " + plainText(station) + ": " + condition);
}

}  // namespace

void SetStationValues(int64_t station) {
    currentDeckHt = paperMm(Hy::htDP, station);
    currentHullHt = paperMm(Hy::htHP, station);
    currentSeamHalfWidth = paperMm(Hy::smB, station);
    currentSeamHt = paperMm(Hy::smS, station);
    // Scaling by 1 would change nothing, so the four values are multiplied only away from life
    // size.
    if (scalePrint != 1) {
        currentDeckHt *= scalePrint;
        currentHullHt *= scalePrint;
        currentSeamHalfWidth *= scalePrint;
        currentSeamHt *= scalePrint;
    }
}

void SetSectionExtents(const PolylineG& section, const PolylineG* skin) {
    // The extents start at the station's own seam half-breadth, deck height and hull height, so
    // they cover these even where the nodes lie inside them.
    extentHalfWidth = currentSeamHalfWidth;
    extentTop = currentDeckHt;
    extentBottom = currentHullHt;
    widenToNodes(section);
    if (skin) {
        widenToNodes(*skin);
    }
}

int64_t SectionWidthPix() {
    // Paper millimetres to pixels at rezX, truncated toward zero: a half-width of 100 mm at 300
    // dpi gives 2 × 100 × 300 / 25.4 ≈ 2362.2, so 2362.
    return static_cast<int64_t>(
        std::trunc(2 * extentHalfWidth * static_cast<double>(rezX) * kInchPerMm));
}

int64_t SectionHeightPix() {
    // Uses rezY. The bottom counts only below zero, so the height always reaches down to Y = 0:
    // top 150 with bottom 40 measures 150 mm, with bottom −40 it measures 190 mm.
    return static_cast<int64_t>(std::trunc((extentTop - std::min(0.0, extentBottom)) *
                                           static_cast<double>(rezY) * kInchPerMm));
}

void PrintStationPages(PrintJob& job, int64_t station, const std::string& stationDescription,
                       const PolylineG& section, const PolylineG* skin) {
    // The skin is dropped before the extents are set, so a dropped skin does not widen them
    // either.
    if (skin && skin->nodeCount() < kFewestSkinNodes) {
        logStation(station, "the skin outline has fewer than two nodes; printed without it");
        skin = nullptr;
    }
    // An empty section still prints its pages with description, rings and grid; only the outline
    // is skipped.
    const bool withOutline = section.nodeCount() > 0;
    if (!withOutline) {
        logStation(station, "no section outline; pages printed without it");
    }
    SetStationValues(station);
    SetSectionExtents(section, skin);
    const int64_t numberColumns = RequiredRowCol(paperWthPix, SectionWidthPix());
    const int64_t numberRows = RequiredRowCol(paperHtPix, SectionHeightPix());
    for (int64_t nRow = 1; nRow <= numberRows; ++nRow) {
        // cancelPrint is checked before each row. A refused sheet sets it and breaks the column
        // loop, and this check then returns before the next row.
        if (cancelPrint) {
            return;
        }
        for (int64_t nColumn = 1; nColumn <= numberColumns; ++nColumn) {
            QPainter* page = job.NextPage();
            if (!page) {
                cancelPrint = true;
                break;
            }
            int64_t offsetX = 0;
            int64_t offsetY = 0;
            // The section origin on this sheet, shifted by column and row within the page grid.
            GetOffsetX_OffsetY_CrossSec(numberColumns, numberRows, nColumn, nRow, offsetX, offsetY);
            DrawDescription(*page, PageDescription(stationDescription, GridID(nColumn, nRow)));
            DrawWaterCircleCrossSec(*page, offsetX, offsetY);
            DrawGridCrossSec(*page, offsetX, offsetY);
            if (withOutline) {
                DrawShellWhich(*page, offsetX, offsetY, section, skin);
            }
        }
    }
}

}  // namespace PP
