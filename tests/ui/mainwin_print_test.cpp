// The print group of the main window: the print run through the print dialog to a PDF file, the
// scale and "Skin" controls, and the printer parameters report.

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "print/PP.h"
#include "print/PrintJob.h"

namespace {

class PrintTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        w().iScale = 10;
        w().labScale()->setText("Lifesize");
        savedLayout_ = w().printerSU->pageLayout();
        savedResolution_ = w().printerSU->resolution();
        svc().onPrintDialog = [this](QPrinter& printer) {
            titleDuringDialog = w().windowTitle().toStdString();
            if (!answer) {
                return false;
            }
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdfPath()));
            if (paper) {
                printer.setPageLayout(*paper);
            }
            return true;
        };
    }
    void TearDown() override {
        w().printerSU->setOutputFileName({});
        w().printerSU->setPageLayout(savedLayout_);
        w().printerSU->setResolution(savedResolution_);
        w().PrinterSetHighestResolution();
        w().iScale = 10;
        MainWindowTest::TearDown();
    }

    std::string pdfPath() const { return home() + "/sections.pdf"; }

    // Selects the stations start, start + interval, … end, at the scale step.
    void Select(int64_t start, int64_t end, int64_t interval = 100, int64_t step = 10) {
        w().iStart = start;
        w().iEnd = end;
        w().iInterval = interval;
        w().PositionDisplay();
        while (w().iScale > step) {
            w().udScale_DownPressed();
        }
    }

    // A sheet of the given size in millimetres with 10 mm margins.
    static QPageLayout Sheet(double width, double height) {
        const bool landscape = width > height;
        return QPageLayout(QPageSize(QSizeF(std::min(width, height), std::max(width, height)),
                                     QPageSize::Millimeter),
                           landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    }

    // What pdfinfo says of the file: "Pages" and "Page size".
    static std::map<std::string, std::string> PdfInfo(const std::string& path) {
        QProcess info;
        info.start("pdfinfo", {QString::fromStdString(path)});
        EXPECT_TRUE(info.waitForFinished(10000));
        std::map<std::string, std::string> fields;
        for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0) {
                fields[line.left(colon).toStdString()] =
                    line.mid(colon + 1).trimmed().toStdString();
            }
        }
        return fields;
    }

    // The first page rendered by poppler in grey levels, without smoothing, at `dpi`.
    QImage RenderFirstPage(int dpi) const {
        const QString prefix = QString::fromStdString(home() + "/page");
        QProcess render;
        render.start("pdftoppm",
                     {"-gray", "-r", QString::number(dpi), "-aa", "no", "-aaVector", "no", "-f",
                      "1", "-l", "1", "-singlefile", QString::fromStdString(pdfPath()), prefix});
        EXPECT_TRUE(render.waitForFinished(20000));
        return QImage(prefix + ".pgm");
    }

    bool answer = true;
    std::optional<QPageLayout> paper;
    std::string titleDuringDialog;

  private:
    QPageLayout savedLayout_;
    int savedResolution_ = 0;
};

// Station 2500 life size on a sheet wider than the boat but lower than the section: one column
// of two pages, the boat centred across the page. The sheet is chosen in the print dialog, so
// the run must read the printable area again after it.
TEST_F(PrintTest, StationPrintedLifeSizeToPdf) {
    Select(2500, 2500);
    paper = Sheet(700, 300);
    w().pbPrintFile()->click();
    EXPECT_EQ(svc().messages, std::vector<std::string>{"Done"});
    EXPECT_EQ(svc().printDialogs, 1);
    // The printable area of the sheet chosen in the dialog: 680 mm at 300 dpi.
    EXPECT_EQ(PP::paperWthPix, w().printerSU->pageLayout().paintRectPixels(300).width());
    EXPECT_NEAR(static_cast<double>(PP::paperWthPix), 680 / 25.4 * 300, 3);
    EXPECT_EQ(w().gPrinter, nullptr);

    const auto info = PdfInfo(pdfPath());
    EXPECT_EQ(info.at("Pages"), "2");
    // 700 x 300 mm in points.
    double width = 0;
    double height = 0;
    ASSERT_EQ(std::sscanf(info.at("Page size").c_str(), "%lf x %lf", &width, &height), 2);
    EXPECT_NEAR(width, 700 / 25.4 * 72, 1);
    EXPECT_NEAR(height, 300 / 25.4 * 72, 1);

    // The outline (and the black diagonals inside it) on the first page: every black pixel has
    // a black mirror image about the centreline's column.
    const int dpi = 100;
    const QImage page = RenderFirstPage(dpi);
    ASSERT_FALSE(page.isNull());
    const double pixelsPer300 = dpi / 300.0;
    const QRect printable = w().printerSU->pageLayout().paintRectPixels(300);
    const double centre =
        (printable.left() + static_cast<double>(PP::paperWthPix / 2)) * pixelsPer300;
    const auto black = [&](int x, int y) {
        return x >= 0 && x < page.width() && qGray(page.pixel(x, y)) < 64;
    };
    int left = 0;
    int right = 0;
    int unmatched = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (!black(x, y)) {
                continue;
            }
            (x < centre ? left : right) += 1;
            const int mirror = static_cast<int>(std::lround(2 * centre - x));
            bool found = false;
            for (int d = -2; d <= 2 && !found; ++d) {
                found = black(mirror + d, y);
            }
            unmatched += found ? 0 : 1;
        }
    }
    EXPECT_GT(left, 1000);
    EXPECT_GT(right, 1000);
    EXPECT_EQ(unmatched, 0) << "of " << left + right;
}

TEST_F(PrintTest, DialogTitleAndCancel) {
    const std::string title = w().windowTitle().toStdString();
    answer = false;
    w().pbPrintFile()->click();
    EXPECT_EQ(titleDuringDialog, "250307_0905TessikX");  // the stamp, then the design's name
    EXPECT_EQ(w().windowTitle().toStdString(), title);
    EXPECT_TRUE(svc().messages.empty());  // no "Done", and no placeholder message
    EXPECT_TRUE(PP::cancelPrint);
    EXPECT_EQ(w().gPrinter, nullptr);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdfPath())));
}

// Each station starts a sheet of its own; with "Skin" ticked the pages are the same.
TEST_F(PrintTest, StationsOfOnePageEach) {
    for (bool skin : {false, true}) {
        svc().messages.clear();
        w().cbPaperSkin()->setCheckState(skin ? Qt::Checked : Qt::Unchecked);
        Select(1000, 3000, 1000, 6);  // quarter size: each section fits a US Letter page
        paper = Sheet(216, 279);
        w().pbPrintFile()->click();
        EXPECT_EQ(svc().messages, std::vector<std::string>{"Done"}) << skin;
        EXPECT_EQ(PdfInfo(pdfPath()).at("Pages"), "3") << skin;
        EXPECT_DOUBLE_EQ(PP::scalePrint, 0.25);
    }
}

// Every station refused: one message for the refusal, then why nothing was printed; no "Done"
// and no file.
TEST_F(PrintTest, NothingPrintedSaysWhy) {
    Select(1000, 3000, 1000);
    paper = Sheet(30, 200);  // 10 mm printable: narrower than three inches
    w().pbPrintFile()->click();
    EXPECT_EQ(svc().messages,
              (std::vector<std::string>{
                  "Method: PP.RequiredRowCol passed unreasonable parameters.",
                  "Nothing was printed: no selected station could be laid out on the pages."}));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdfPath())));
}

TEST_F(PrintTest, StationIndexBeyondTheListPrintsTheLast) {
    Select(100, 100);
    svc().logLines.clear();
    w().PrintCrossSection(5);
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{
                  "Problem winMain.PrintCrossSection passed parameter out of range"});
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_TRUE(svc().logLines[0].starts_with("2025 § 06/21/25 1818 ¢ • "));
    EXPECT_TRUE(svc().logLines[0].ends_with(
        " • which > Self.aiLocationXS.LastIndex so parameter passed is out of range"));
    // Outside a print run there is no surface: the run counts as cancelled.
    EXPECT_TRUE(PP::cancelPrint);
}

// --- Scale and "Skin" --------------------------------------------------------------------------

TEST_F(PrintTest, ScaleStepsHeldAtTheEnds) {
    w().pbLifeSize_Pressed();
    struct Row {
        std::function<void()> press;
        int64_t step;
        std::string label, length;
        bool lifeSizeEnabled;
    };
    const auto down = [] { w().udScale()->downArrow()->click(); };
    const auto up = [] { w().udScale()->upArrow()->click(); };
    const std::vector<Row> rows = {
        {up, 10, "Lifesize", "Length: 500 cm", false},
        {down, 9, "3/4 Size", "Length: 375 cm", true},
        {down, 8, "2/3 Size", "Length: 333.33 cm", true},
        {[] { w().pbLifeSize()->click(); }, 10, "Lifesize", "Length: 500 cm", false},
    };
    for (const Row& r : rows) {
        r.press();
        EXPECT_EQ(w().iScale, r.step);
        EXPECT_EQ(text(w().labScale()), r.label);
        EXPECT_EQ(text(w().labScaleLength()), r.length);
        EXPECT_EQ(w().pbLifeSize()->isEnabled(), r.lifeSizeEnabled) << r.step;
    }
    for (int i = 0; i < 12; ++i) {
        down();
    }
    EXPECT_EQ(w().iScale, 1);
    EXPECT_EQ(text(w().labScale()), "1/16 Size");
    EXPECT_EQ(text(w().labScaleLength()), "Length: 31.25 cm");
    EXPECT_TRUE(svc().messages.empty());
    w().pbLifeSize()->click();
}

TEST_F(PrintTest, TickingSkinGivesAThicknessOnlyWhenThereIsNone) {
    struct Row {
        int64_t thickness;
        Qt::CheckState state;
        int64_t after;
    };
    for (const Row& r :
         std::vector<Row>{{0, Qt::Checked, 10}, {5, Qt::Checked, 5}, {5, Qt::Unchecked, 5}}) {
        w().udSkin()->udValue = r.thickness;
        w().cbPaperSkin()->setCheckState(r.state == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        w().cbPaperSkin()->setCheckState(r.state);
        EXPECT_EQ(w().udSkin()->udValue, r.after) << r.thickness;
    }
    EXPECT_EQ(text(w().labSkinNum()), "10 mm");  // shown by the position display
}

// --- Printer parameters ----------------------------------------------------------------------

TEST_F(PrintTest, PageSetUpDialogRefreshesTheReportWhenConfirmed) {
    const std::string before = w().taPrintParam()->toPlainText().toStdString();
    EXPECT_TRUE(before.starts_with("DPI Resolution\n    Horizontal: 300  Vertical: 300\n"))
        << before;
    EXPECT_TRUE(before.ends_with("ORIENTATION\n    Portrait"));
    const int64_t width = PP::paperWthPix;
    const int64_t height = PP::paperHtPix;

    svc().onPageSetupDialog = [](QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return false;  // cancelled: the change is not taken
    };
    w().pbChangePrintPara()->click();
    EXPECT_EQ(w().taPrintParam()->toPlainText().toStdString(), before);
    EXPECT_EQ(PP::paperWthPix, width);

    svc().onPageSetupDialog = [](QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    w().pbChangePrintPara()->click();
    EXPECT_TRUE(w().taPrintParam()->toPlainText().endsWith("ORIENTATION\n    Landscape"));
    EXPECT_EQ(PP::paperWthPix, height);
    EXPECT_EQ(PP::paperHtPix, width);
    EXPECT_EQ(PP::rezX, 300);
    EXPECT_EQ(svc().pageSetupDialogs, 2);
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(PrintTest, DebugPrintMethodChangesNothing) {
    const std::string report = w().taPrintParam()->toPlainText().toStdString();
    w().PrintFrogDebug();
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_EQ(w().taPrintParam()->toPlainText().toStdString(), report);
}

}  // namespace

namespace {

// The scale handlers read the design's length before they change the step: without one, the
// step stays.
TEST_F(PrintTest, ScaleStepKeptWhenTheDesignHasNoLength) {
    const nlohmann::ordered_json length = App::Kavra.KD["Length"];
    App::Kavra.KD.erase("Length");
    w().udScale()->downArrow()->click();
    w().pbLifeSize()->click();
    App::Kavra.KD["Length"] = length;
    EXPECT_EQ(w().iScale, 10);
    ASSERT_EQ(svc().errorReports.size(), 1u);  // "Lifesize" stays disabled at life size
    EXPECT_NE(svc().errorReports[0].find("winMain.udScale.DownPressed"), std::string::npos);
}

}  // namespace
