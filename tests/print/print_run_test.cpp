// Stations printed into one print job: the page grid of each station, the sheets used, the
// section's extents, and how a run that prints nothing, or not everything, ends.

#include <QFileInfo>
#include <QPrinter>

#include "PrintTestSupport.h"
#include "hull/curves/HyTables.h"
#include "print/PageGrid.h"
#include "print/PrintJob.h"
#include "print/PrintOutcome.h"
#include "print/PrinterSetup.h"
#include "print/StationPrint.h"
#include "section/section_fixture_test.h"

namespace {

// The built-in design's hull model, a printer to a PDF file on US Letter at 300 dpi, life size.
class PrintRunTest : public SectionTest {
  protected:
    void SetUp() override {
        SectionTest::SetUp();
        PP::Reset();
        sections.CreateSlots(kLength);
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdfPath()));
        printer->setPageSize(QPageSize(QPageSize::Letter));
        printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
        PP::SetHighestResolution(*printer);
        PP::scalePrint = 1;
    }
    void TearDown() override {
        PP::Reset();
        SectionTest::TearDown();
    }

    std::string pdfPath() const { return home() + "/run.pdf"; }

    int64_t LogCount(const std::string& ending) {
        return std::count_if(svc().logLines.begin(), svc().logLines.end(),
                             [&](const std::string& line) { return line.ends_with(ending); });
    }

    // Prints the stations as the print run does, into one job; returns the pages printed.
    int64_t PrintStations(const std::vector<int64_t>& stations, int64_t skinThickness = 0) {
        PP::PrintJob job(*printer);
        PP::pageWaitingToPrint = true;
        for (int64_t station : stations) {
            sections.FillPolylineAtIndex(station);
            const PolylineG* skin = nullptr;
            if (skinThickness > 0) {
                sections.CreateRtSkinPoly(station, skinThickness);
                skin = &sections.pySkinRight;
            }
            PP::PrintStationPages(job, station, "Name: T", sections.apyRight[station], skin);
        }
        finished = job.Finish();
        refused = job.refused();
        return job.pageCount();
    }

    // The page grid the station needs on the printer, columns times rows.
    int64_t GridOf(int64_t station) {
        sections.FillPolylineAtIndex(station);
        PP::SetStationValues(station);
        PP::SetSectionExtents(sections.apyRight[station], nullptr);
        return PP::RequiredRowCol(PP::paperWthPix, PP::SectionWidthPix()) *
               PP::RequiredRowCol(PP::paperHtPix, PP::SectionHeightPix());
    }

    // A station whose section is a millimetre across and high: under 18 pixels either way.
    void PrintTinyStation(PP::PrintJob& job) {
        const int64_t station = 3000;
        Patch<int64_t> deck(TableEntry(Hy::htDP, station), 50);
        Patch<int64_t> hull(TableEntry(Hy::htHP, station), -50);
        Patch<int64_t> seam(TableEntry(Hy::smB, station), 50);
        PolylineG tiny;
        tiny.nodes() = {{0, 0.5}, {0.5, 0}, {0, -0.5}};
        PP::PrintStationPages(job, station, "Name: T", tiny, nullptr);
    }

    SectionBuilder sections;
    std::unique_ptr<QPrinter> printer;
    bool finished = false;
    bool refused = false;
};

TEST_F(PrintRunTest, EveryStationOnSheetsOfItsOwn) {
    const int64_t at2500 = GridOf(2500);
    const int64_t at1000 = GridOf(1000);
    // Life size on US Letter: the middle of the boat takes several pages each way.
    EXPECT_GE(at2500, 4);
    EXPECT_EQ(PrintStations({2500, 1000}), at2500 + at1000);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(PP::cancelPrint);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(pdfPath())));
    EXPECT_TRUE(svc().messages.empty());
    // The per-station values stay those of the last station printed.
    EXPECT_DOUBLE_EQ(PP::currentDeckHt, Hull(Hy::htDP, 1000));
}

// A station refused by the page count prints nothing, and the next station's first page still
// goes on the first sheet; its message is shown once however many stations it refuses.
TEST_F(PrintRunTest, RefusedStationsLeaveTheFirstSheetBlank) {
    const int64_t at2500 = GridOf(2500);
    PP::PrintJob job(*printer);
    PP::pageWaitingToPrint = true;
    for (int i = 0; i < 2; ++i) {
        PrintTinyStation(job);
    }
    EXPECT_EQ(job.pageCount(), 0);
    EXPECT_TRUE(PP::pageWaitingToPrint);
    PP::PrintStationPages(job, 2500, "Name: T", sections.apyRight[2500], nullptr);
    EXPECT_EQ(job.pageCount(), at2500);
    EXPECT_EQ(svc().messages, std::vector<std::string>{
                                  "Method: PP.RequiredRowCol passed unreasonable parameters."});
    // The log keeps every refusal: both axes of both stations.
    EXPECT_EQ(LogCount(" • availablePerPage < THREE_INCH_PAPER Or needed < TINY_CROSS_SECTION"), 4);
}

// Nothing printed: the job ends without a sheet, so no file appears.
TEST_F(PrintRunTest, NothingPrintedLeavesNoFile) {
    {
        PP::PrintJob job(*printer);
        PP::pageWaitingToPrint = true;
        PrintTinyStation(job);
        EXPECT_EQ(job.pageCount(), 0);
        EXPECT_TRUE(job.Finish());
        EXPECT_FALSE(job.refused());
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdfPath())));
}

// A printer that cannot start the job (here: a file in a folder that does not exist) cancels
// the run: no page of this or any later station.
TEST_F(PrintRunTest, RefusedJobCancelsTheRun) {
    printer->setOutputFileName(QString::fromStdString(home() + "/missing/run.pdf"));
    EXPECT_EQ(PrintStations({2500, 1000}), 0);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(PP::cancelPrint);
    EXPECT_EQ(PP::RunOutcome(0, refused, finished),
              "Nothing was printed: the printer did not start the print job.");
}

// A skin outline too short to mirror is left out, with one log line for the station (not one
// per page) and no message; the outline still prints.
TEST_F(PrintRunTest, SkinOfFewerThanTwoNodesIsLeftOut) {
    sections.FillPolylineAtIndex(2500);
    PolylineG skin;
    skin.nodes() = {{0, 100}};
    PP::PrintJob job(*printer);
    PP::pageWaitingToPrint = true;
    PP::PrintStationPages(job, 2500, "Name: T", sections.apyRight[2500], &skin);
    EXPECT_GE(job.pageCount(), 4);
    EXPECT_EQ(
        LogCount("station 2500: the skin outline has fewer than two nodes; printed without it"), 1);
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(PrintRunTest, WithSkinPrintsTheSamePages) {
    const int64_t at2500 = GridOf(2500);
    EXPECT_EQ(PrintStations({2500}, 10), at2500);
    EXPECT_TRUE(svc().messages.empty());
}

// The page grid follows the section's own extremes: a side bulging past the seam widens the
// grid, and the first page holds the bulge's edge 2 pixels inside the page.
TEST_F(PrintRunTest, PagesReachTheOutlinesExtremes) {
    PP::SetStationValues(2500);
    const double seam = PP::currentSeamHalfWidth;
    PolylineG bulging;
    bulging.nodes() = {{0, PP::currentDeckHt + 40},
                       {seam, PP::currentSeamHt},
                       {seam + 120, 0},
                       {0, PP::currentHullHt - 30}};
    PP::SetSectionExtents(bulging, nullptr);
    EXPECT_DOUBLE_EQ(PP::extentHalfWidth, seam + 120);
    EXPECT_DOUBLE_EQ(PP::extentTop, PP::currentDeckHt + 40);
    EXPECT_DOUBLE_EQ(PP::extentBottom, PP::currentHullHt - 30);
    const double f = PP::PixelsPerMm(300);
    EXPECT_EQ(PP::SectionWidthPix(), static_cast<int64_t>(2 * (seam + 120) * 300 * 0.03937008));

    const int64_t columns = PP::RequiredRowCol(PP::paperWthPix, PP::SectionWidthPix());
    const int64_t rows = PP::RequiredRowCol(PP::paperHtPix, PP::SectionHeightPix());
    int64_t x = 0;
    int64_t y = 0;
    PP::GetOffsetX_OffsetY_CrossSec(columns, rows, 1, 1, x, y);
    EXPECT_EQ(x, static_cast<int64_t>(300 * (seam + 120) * 0.03937008) + 2);
    EXPECT_EQ(y, static_cast<int64_t>(300 * (PP::currentDeckHt + 40) * 0.03937008) + 2);
    PP::GetOffsetX_OffsetY_CrossSec(columns, rows, columns, rows, x, y);
    // The bulge's right edge and the lowest node lie on the last page.
    EXPECT_LE(x + (seam + 120) * f, static_cast<double>(PP::paperWthPix));
    EXPECT_LE(y - (PP::currentHullHt - 30) * f, static_cast<double>(PP::paperHtPix));

    // A section inside its seam and heights changes nothing.
    PolylineG inside;
    inside.nodes() = {{0, 10}, {seam / 2, 0}, {0, -1}};
    PP::SetSectionExtents(inside, nullptr);
    EXPECT_DOUBLE_EQ(PP::extentHalfWidth, seam);
    EXPECT_DOUBLE_EQ(PP::extentTop, PP::currentDeckHt);
    EXPECT_DOUBLE_EQ(PP::extentBottom, PP::currentHullHt);
}

TEST_F(PrintRunTest, StationValuesAtPaperScale) {
    PP::scalePrint = 0.16666666666666666;
    PP::SetStationValues(2500);
    EXPECT_DOUBLE_EQ(PP::currentDeckHt, Hull(Hy::htDP, 2500) * PP::scalePrint);
    EXPECT_DOUBLE_EQ(PP::currentHullHt, Hull(Hy::htHP, 2500) * PP::scalePrint);
    EXPECT_DOUBLE_EQ(PP::currentSeamHalfWidth, Hull(Hy::smB, 2500) * PP::scalePrint);
    EXPECT_DOUBLE_EQ(PP::currentSeamHt, Hull(Hy::smS, 2500) * PP::scalePrint);
}

TEST_F(PrintRunTest, EndingMessages) {
    struct Row {
        int64_t pages;
        bool refused, completed;
        std::string message;
    };
    const std::vector<Row> rows = {
        {6, false, true, "Done"},
        {1, true, true, "Printing stopped after 1 page: the printer did not accept the next page."},
        {4, true, true,
         "Printing stopped after 4 pages: the printer did not accept the next page."},
        {4, false, false, "Printing failed: the printer did not complete the print job."},
        {0, false, true,
         "Nothing was printed: no selected station could be laid out on the pages."},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PP::RunOutcome(r.pages, r.refused, r.completed), r.message);
    }
}

}  // namespace
