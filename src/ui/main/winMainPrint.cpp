// The print run: the print dialog, then every selected station's cross-section tiled over pages,
// all in one print job; and the window's debug print method.

#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <algorithm>

#include "app/App.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/shapes/Group2D.h"
#include "platform/core/shapes/OvalShape.h"
#include "print/PP.h"
#include "print/PrintJob.h"
#include "print/PrintOutcome.h"
#include "print/PrinterSetup.h"
#include "print/ScaleSteps.h"
#include "print/StationDescription.h"
#include "print/StationPrint.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"
#include "ui/controls/UpDownLimited.h"
#include "ui/main/winMain.h"

namespace {

// The longest default file name the print dialog is given for a job printed to a file.
constexpr int64_t kLongestJobName = 120;

// Holds the running job in the window's gPrinter for as long as the run lasts.
class RunningJob {
  public:
    RunningJob(PP::PrintJob*& holder, PP::PrintJob& job) : holder_(holder) { holder_ = &job; }
    ~RunningJob() { holder_ = nullptr; }
    RunningJob(const RunningJob&) = delete;
    RunningJob& operator=(const RunningJob&) = delete;

  private:
    PP::PrintJob*& holder_;
};

// Gives the window its title back, however the scope is left.
class KeptTitle {
  public:
    explicit KeptTitle(QWidget& window) : window_(window), title_(window.windowTitle()) {}
    ~KeptTitle() { window_.setWindowTitle(title_); }
    KeptTitle(const KeptTitle&) = delete;
    KeptTitle& operator=(const KeptTitle&) = delete;

  private:
    QWidget& window_;
    QString title_;
};

}  // namespace

void winMain::pbPrintFile_Pressed() {
    guarded(where::controlEvent("winMain", "pbPrintFile", "Pressed"), [&] {
        const int64_t n = numberXS;
        PP::cancelPrint = false;
        PP::pageWaitingToPrint = false;
        if (!askForPrintJob()) {
            PP::cancelPrint = true;
            return;
        }
        // The user may have chosen another printer or paper in the dialog.
        PP::SetHighestResolution(checked::deref(printerSU));
        PP::PrintJob job(*printerSU);
        PP::pageWaitingToPrint = true;
        {
            RunningJob running(gPrinter, job);
            for (int64_t i = 0; i < n; ++i) {
                const bool withSkin = cbPaperSkin()->checkState() == Qt::Checked;
                if (withSkin) {
                    sections.CreateRtSkinPoly(checked::at(aiLocationXS, i), udSkin()->udValue);
                }
                PrintCrossSection(i, withSkin);
            }
        }
        const bool completed = job.Finish();
        services().messageBox(PP::RunOutcome(job.pageCount(), job.refused(), completed));
    });
}

// While the print dialog is shown the window's title (and the job's name, which the dialog
// offers as the name of a file to print to) is the date-time stamp followed by the design name.
bool winMain::askForPrintJob() {
    QPrinter& printer = checked::deref(printerSU);
    const KeptTitle kept(*this);
    const std::string jobName = RtrnDateString::AlphaDateTime(3) + App::Kavra.rsValue("Name");
    setWindowTitle(QString::fromStdString(jobName));
    printer.setDocName(
        QString::fromStdString(RtrnString::CorrectFileName(jobName, kLongestJobName)));
    return services().printDialog(printer);
}

void winMain::PrintCrossSection(int64_t which, bool withSkin) {
    guarded(where::windowMethod("winMain", "PrintCrossSection"), [&] {
        which = std::max<int64_t>(0, which);
        const int64_t last = static_cast<int64_t>(aiLocationXS.size()) - 1;
        if (which > last) {
            PP::Complain("2025 § 06/21/25 1818 ¢ • ",
                         "which > Self.aiLocationXS.LastIndex so parameter passed is out of range",
                         "Problem winMain.PrintCrossSection passed parameter out of range");
            which = last;
        }
        PP::scalePrint = PP::ScaleFactor(iScale);
        const int64_t station = checked::at(aiLocationXS, which);
        const std::string description = PP::StationDescription(
            App::Kavra.rsValue("Name"), station, PP::scalePrint, labScale()->text().toStdString());
        if (!gPrinter) {
            PP::cancelPrint = true;
            return;
        }
        sections.FillPolylineAtIndex(station);
        PP::PrintStationPages(*gPrinter, station, description,
                              checked::at(sections.apyRight, station),
                              withSkin ? &sections.pySkinRight : nullptr);
    });
}

// A debugging aid: builds one test shape of the kind the printed pages use and lets it go.
void winMain::PrintFrogDebug() {
    guarded(where::windowMethod("winMain", "PrintFrogDebug"), [] {
        auto group = std::make_shared<Group2D>();
        auto oval = std::make_shared<OvalShape>();
        oval->Width = 20;
        oval->Height = 20;
        oval->BorderOpacity = 100;
        oval->BorderColor = Color::fromHex(0x000000);
        oval->BorderWidth = 2;
        oval->FillOpacity = 10;
        oval->FillColor = Color::fromHex(0x80FF00);
        oval->X = 30;
        oval->Y = 30;
        group->Add(oval);
    });
}
