#pragma once

#include <cstdint>

class QPrinter;

// What the print module needs of a printer's page set-up: its resolution capped at 300 dots per
// inch, and the printable area in printer pixels at that resolution.
namespace PP {

inline constexpr double kMostDotsPerInch = 300.0;

// Everything the printer parameters report reads of a page set-up, in one snapshot.
struct PageSetupReading {
    bool landscape = false;
    int64_t horizontalResolution = 0;  // dots per inch
    int64_t verticalResolution = 0;
    int64_t pageWidth = 0;  // the whole sheet, pixels
    int64_t pageHeight = 0;
    int64_t printableWidth = 0;  // the part the printer can mark, pixels
    int64_t printableHeight = 0;
    int64_t pageLeft = 0;  // the sheet's left and top edges relative to the printable area
    int64_t pageTop = 0;
};

PageSetupReading ReadPageSetup(const QPrinter& printer);

// Lets the printer work at its highest resolution up to 300 dots per inch (a printer made for
// high resolution reports its highest), then records the resolution in rezX (the vertical one)
// and rezY (the horizontal one) and the printable area in paperWthPix and paperHtPix. Called
// when the window opens and again whenever the print dialog is accepted, since the user may
// choose another printer or paper there.
void SetHighestResolution(QPrinter& printer);

// Records the printable width and height in paperWthPix and paperHtPix.
void RecordPrintableArea(const QPrinter& printer);

}  // namespace PP
