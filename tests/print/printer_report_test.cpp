// The report of the page set-up in the print group, and the paper names it knows.

#include "PrintTestSupport.h"
#include "print/PrinterReport.h"

namespace {

using PrinterReportTest = PrintModuleTest;

// Sheet fills a PageSetupReading in the order the tests pass pixels: the two resolutions, the page
// size, the printable size, then the printable area's left and top offsets; a sheet is portrait
// unless told otherwise.
PP::PageSetupReading Sheet(int64_t rezH, int64_t rezV, int64_t width, int64_t height,
                           int64_t printableWidth, int64_t printableHeight, int64_t left,
                           int64_t top, bool landscape = false) {
    PP::PageSetupReading s;
    s.horizontalResolution = rezH;
    s.verticalResolution = rezV;
    s.pageWidth = width;
    s.pageHeight = height;
    s.printableWidth = printableWidth;
    s.printableHeight = printableHeight;
    s.pageLeft = left;
    s.pageTop = top;
    s.landscape = landscape;
    return s;
}

TEST_F(PrinterReportTest, UsLetterInPortrait) {
    // Page left and top are signed: only their size counts.
    const std::string report =
        PP::PrinterParametersReport(Sheet(300, 300, 2550, 3300, 2400, 3150, -75, -75));
    // Traced at 300 dpi: paper 2550/300 = 8.5 by 3300/300 = 11.0 inches, print 2400/300 = 8.0 by
    // 3150/300 = 10.5, right margin 2550 - 2400 - 75 = 75 pixels, or 0.25 inch; pixel counts carry
    // thousands separators, and the report ends after "Portrait" with no newline.
    EXPECT_EQ(report,
              "DPI Resolution\n"
              "    Horizontal: 300  Vertical: 300\n"
              "\n"
              "INFORMATION IN INCHES\n"
              "    Paper Size\n"
              "        Width: 8.5  Height: 11.0\n"
              "    Print Size\n"
              "        Width: 8.0  Height: 10.5\n"
              "    Margins\n"
              "        Top: 0.25  Left: 0.25  Bottom: 0.25  Right: 0.25\n"
              "\n"
              "INFORMATION IN PIXELS\n"
              "    Paper Size\n"
              "        Width: 2,550  Height: 3,300\n"
              "    Print Size\n"
              "        Width: 2,400  Height: 3,150\n"
              "    Margins\n"
              "        Top: 75  Left: 75  Bottom: 75  Right: 75\n"
              "\n"
              "PAPER SIZE\n"
              "    US Letter\n"
              "\n"
              "ORIENTATION\n"
              "    Portrait");
}

// Only the exact rounded sizes listed are named: each name needs the orientation flag to agree
// with the sizes, so 8.5 x 11 flagged landscape, or 11 x 8.5 flagged portrait, gives the empty
// string, as do near misses such as 8.4 x 11.7.
TEST_F(PrinterReportTest, PaperNamesByRoundedSizeAndOrientation) {
    struct Row {
        double width, height;
        bool landscape;
        std::string name;
    };
    const std::vector<Row> rows = {
        {8.5, 11, false, "US Letter"},
        {11, 8.5, true, "US Letter"},
        {8.5, 11, true, ""},
        {11, 8.5, false, ""},
        {8.5, 14, false, "US Legal"},
        {14, 8.5, true, "US Legal"},
        {11.7, 16.5, false, "A3"},
        {16.5, 11.7, true, "A3"},
        {8.3, 11.7, false, "A4"},
        {11.7, 8.3, true, "A4"},
        {5.8, 8.3, false, "A5"},
        {8.3, 5.8, true, "A5"},
        {11, 17, false, "Tabloid"},
        {17, 11, true, "Tabloid"},
        {12, 18, false, "Tabloid Oversize"},
        {18, 12, true, "Tabloid Oversize"},
        {7.2, 10.1, false, ""},
        {8.4, 11.7, false, ""},
    };
    for (const Row& r : rows) {
        // The streamed size and orientation name the failing row, since all rows share one
        // expectation.
        EXPECT_EQ(PP::PaperName(r.width, r.height, r.landscape), r.name)
            << r.width << " x " << r.height << (r.landscape ? " landscape" : "");
    }
}

TEST_F(PrinterReportTest, SheetsNamedFromTheirPixels) {
    // A4 at 300 dpi rounds to 8.3 x 11.7 inches.
    const std::string a4 =
        PP::PrinterParametersReport(Sheet(300, 300, 2480, 3508, 2380, 3408, 50, 50));
    // 2480/300 = 8.27 and 3508/300 = 11.69 round to 8.3 x 11.7, the A4 row above.
    EXPECT_NE(a4.find("PAPER SIZE\n    A4\n\nORIENTATION\n    Portrait"), std::string::npos) << a4;

    // The same sheet reported as landscape has no name: ORIENTATION follows the pixels.
    const std::string flagged =
        PP::PrinterParametersReport(Sheet(300, 300, 2480, 3508, 2380, 3408, 50, 50, true));
    // With no name, the PAPER SIZE block is left out entirely, so the right margin line (2480 -
    // 2380 - 50 = 50) runs straight into ORIENTATION.
    EXPECT_EQ(flagged.find("PAPER SIZE"), std::string::npos);
    EXPECT_NE(flagged.find("Right: 50\n\nORIENTATION\n    Landscape"), std::string::npos)
        << flagged;

    // US Letter in landscape.
    const std::string letter =
        PP::PrinterParametersReport(Sheet(300, 300, 3300, 2550, 3150, 2400, 75, 75, true));
    // 3300/300 = 11 wide by 2550/300 = 8.5 high, flagged landscape, matches the turned US Letter
    // row.
    EXPECT_NE(letter.find("PAPER SIZE\n    US Letter"), std::string::npos);
}

// Paper sizes show the rounded inches, print sizes and margins the quotients themselves; widths
// and left and right go by the horizontal resolution, heights and top and bottom by the vertical.
TEST_F(PrinterReportTest, InchesFromEachDirectionsResolution) {
    const std::string report =
        PP::PrinterParametersReport(Sheet(300, 600, 2550, 6600, 2409, 6300, 30, 120));
    EXPECT_NE(report.find("Horizontal: 300  Vertical: 600"), std::string::npos);
    EXPECT_NE(report.find("Paper Size\n        Width: 8.5  Height: 11.0\n"), std::string::npos);
    // 2409/300 = 8.03 is shown with its second decimal, not rounded to tenths as the paper size
    // is; the height uses the vertical 600 dpi: 6300/600 = 10.5.
    EXPECT_NE(report.find("Print Size\n        Width: 8.03  Height: 10.5\n"), std::string::npos)
        << report;
    // Top 120 / 600, left 30 / 300, bottom 6600 - 6300 - 120 = 180 / 600, right 111 / 300.
    EXPECT_NE(report.find("Top: 0.2  Left: 0.1  Bottom: 0.3  Right: 0.37\n"), std::string::npos)
        << report;
    // The pixel block shows the same margins unconverted, whatever the resolutions.
    EXPECT_NE(report.find("Top: 120  Left: 30  Bottom: 180  Right: 111\n"), std::string::npos);
}

}  // namespace
