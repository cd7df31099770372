// The printer's resolution capped at 300 dots per inch, and what the print module records of it.

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "PrintTestSupport.h"
#include "print/PrinterSetup.h"

namespace {

using PrinterSetupTest = PrintModuleTest;

// A printer that prints to PDF (there may be no real printer on the machine).
std::unique_ptr<QPrinter> PdfPrinter(QPageSize::PageSizeId size) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(size));
    // Half-inch margins all round make the printable area one inch narrower and shorter than the
    // page: US Letter's 8.5 x 11 leaves 7.5 x 10.
    printer->setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    return printer;
}

// The module's shared values start at zero and its two flags false; the tests below rely on
// SetHighestResolution and RecordPrintableArea to fill them.
TEST_F(PrinterSetupTest, EverythingIsZeroBeforeTheWindowOpens) {
    EXPECT_EQ(PP::rezX, 0);
    EXPECT_EQ(PP::rezY, 0);
    EXPECT_EQ(PP::paperWthPix, 0);
    EXPECT_EQ(PP::paperHtPix, 0);
    for (double value : {PP::currentDeckHt, PP::currentHullHt, PP::currentSeamHalfWidth,
                         PP::currentSeamHt, PP::scalePrint}) {
        EXPECT_EQ(value, 0.0);
    }
    EXPECT_FALSE(PP::cancelPrint);
    EXPECT_FALSE(PP::pageWaitingToPrint);
}

TEST_F(PrinterSetupTest, ResolutionCappedAtThreeHundred) {
    struct Row {
        int offered;
        int64_t recorded;
    };
    for (const Row& r :
         std::vector<Row>{{1200, 300}, {600, 300}, {300, 300}, {144, 144}, {72, 72}}) {
        auto printer = PdfPrinter(QPageSize::Letter);
        printer->setResolution(r.offered);
        PP::SetHighestResolution(*printer);
        EXPECT_EQ(printer->resolution(), r.recorded) << r.offered;
        EXPECT_EQ(PP::rezX, r.recorded);
        EXPECT_EQ(PP::rezY, r.recorded);
        // US Letter with half-inch margins: 7.5 x 10 inches printable.
        EXPECT_EQ(PP::paperWthPix, r.recorded * 15 / 2) << r.offered;
        EXPECT_EQ(PP::paperHtPix, r.recorded * 10);
    }
}

TEST_F(PrinterSetupTest, LandscapeExchangesThePrintableSizeOnly) {
    auto printer = PdfPrinter(QPageSize::A4);
    PP::SetHighestResolution(*printer);
    const int64_t width = PP::paperWthPix;
    const int64_t height = PP::paperHtPix;
    printer->setPageOrientation(QPageLayout::Landscape);
    // Only RecordPrintableArea runs after turning, so the resolution of 300 set earlier stays
    // while width and height change places.
    PP::RecordPrintableArea(*printer);
    EXPECT_EQ(PP::paperWthPix, height);
    EXPECT_EQ(PP::paperHtPix, width);
    EXPECT_EQ(PP::rezX, 300);
}

TEST_F(PrinterSetupTest, ReadingOfThePageSetUp) {
    auto printer = PdfPrinter(QPageSize::Letter);
    PP::SetHighestResolution(*printer);
    // At 300 dpi US Letter is 2550 x 3300 pixels, and the 150-pixel half-inch margins leave 2250 x
    // 3000; left and top are compared by size because their sign is not fixed.
    const PP::PageSetupReading r = PP::ReadPageSetup(*printer);
    EXPECT_FALSE(r.landscape);
    EXPECT_EQ(r.horizontalResolution, 300);
    EXPECT_EQ(r.verticalResolution, 300);
    EXPECT_EQ(r.pageWidth, 2550);
    EXPECT_EQ(r.pageHeight, 3300);
    EXPECT_EQ(r.printableWidth, 2250);
    EXPECT_EQ(r.printableHeight, 3000);
    EXPECT_EQ(std::abs(r.pageLeft), 150);
    EXPECT_EQ(std::abs(r.pageTop), 150);

    printer->setPageOrientation(QPageLayout::Landscape);
    // Turning swaps the page and printable dimensions: width becomes 3300 and printable height
    // 2250.
    const PP::PageSetupReading turned = PP::ReadPageSetup(*printer);
    EXPECT_TRUE(turned.landscape);
    EXPECT_EQ(turned.pageWidth, 3300);
    EXPECT_EQ(turned.printableHeight, 2250);
}

}  // namespace
