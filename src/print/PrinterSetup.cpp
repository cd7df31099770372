/*
 * Reads a printer's page layout into a PageSetupReading, and prepares the printer for drawing by
 * capping its resolution. It then records the resolution and printable size in the print module's
 * shared values. The page grid and drawing routines read those values instead of taking them as
 * arguments.
 */
#include "print/PrinterSetup.h"

#include <QPageLayout>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "print/PP.h"

namespace PP {

PageSetupReading ReadPageSetup(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const int resolution = printer.resolution();
    // Both rectangles use the printer's current resolution, so every pixel field of the reading
    // shares one scale.
    const QRect sheet = layout.fullRectPixels(resolution);
    const QRect printable = layout.paintRectPixels(resolution);
    PageSetupReading r;
    r.landscape = layout.orientation() == QPageLayout::Landscape;
    r.horizontalResolution = printer.logicalDpiX();
    r.verticalResolution = printer.logicalDpiY();
    r.pageWidth = sheet.width();
    r.pageHeight = sheet.height();
    r.printableWidth = printable.width();
    r.printableHeight = printable.height();
    // These are sheet edge minus printable edge; PrinterParametersReport takes their absolute
    // values as margins.
    r.pageLeft = sheet.left() - printable.left();
    r.pageTop = sheet.top() - printable.top();
    return r;
}

void SetHighestResolution(QPrinter& printer) {
    const double vertical = printer.logicalDpiY();
    const double horizontal = printer.logicalDpiX();
    const auto capped =
        static_cast<int>(std::trunc(std::min({vertical, horizontal, kMostDotsPerInch})));
    if (capped != printer.resolution()) {
        printer.setResolution(capped);
    }
    rezX = printer.logicalDpiY();
    rezY = printer.logicalDpiX();
    // The printable size is read after any resolution change, so it is in the new pixels.
    RecordPrintableArea(printer);
}

void RecordPrintableArea(const QPrinter& printer) {
    paperWthPix = printer.width();
    paperHtPix = printer.height();
}

}  // namespace PP
