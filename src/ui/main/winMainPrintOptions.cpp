// The print group's set-up: the print scale, the "Skin" box, the printer's resolution and the
// report of its page set-up, and the group's help button.

#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "print/PrinterReport.h"
#include "print/PrinterSetup.h"
#include "print/ScaleSteps.h"
#include "ui/controls/UpDownLimited.h"
#include "ui/help/ShowHelp.h"
#include "ui/main/winMain.h"

// --- Scale -----------------------------------------------------------------------------------

void winMain::udScale_Opening() {
    guarded(where::controlEvent("winMain", "udScale", "Opening"), [&] {
        iScale = PP::kLifeSizeStep;
        labScaleLength()->setText(QString::fromStdString(
            PP::LengthLabel(PP::ScaledLength(designLength(), PP::kLifeSizeStep))));
    });
}

void winMain::udScale_DownPressed() {
    guarded(where::controlEvent("winMain", "udScale", "DownPressed"), [&] { stepScale(-1); });
}

void winMain::udScale_UpPressed() {
    guarded(where::controlEvent("winMain", "udScale", "UpPressed"), [&] { stepScale(+1); });
}

void winMain::pbLifeSize_Pressed() {
    guarded(where::controlEvent("winMain", "pbLifeSize", "Pressed"),
            [&] { showScale(designLength(), PP::kLifeSizeStep); });
}

// One step down or up, held at the ends; a press at an end still shows the step again. The
// length is read first, so a design without one leaves the step as it was.
void winMain::stepScale(int64_t direction) {
    const int64_t length = designLength();
    showScale(length, std::clamp(iScale + direction, PP::kSmallestScaleStep, PP::kLifeSizeStep));
}

void winMain::showScale(int64_t length, int64_t step) {
    iScale = step;
    labScale()->setText(QString::fromStdString(PP::ScaleLabel(step)));
    pbLifeSize()->setEnabled(step != PP::kLifeSizeStep);
    labScaleLength()->setText(
        QString::fromStdString(PP::LengthLabel(PP::ScaledLength(length, step))));
}

// --- Skin and help ---------------------------------------------------------------------------

// Ticking "Skin" while the skin is 0 mm gives it 10 mm.
void winMain::cbPaperSkin_ValueChanged() {
    guarded(where::controlEvent("winMain", "cbPaperSkin", "ValueChanged"), [&] {
        if (cbPaperSkin()->checkState() == Qt::Checked && udSkin()->udValue == 0) {
            udSkin()->udValue = 10;
            PositionDisplay();
        }
    });
}

void winMain::pbHelpPrintXS_Pressed() {
    guarded(where::controlEvent("winMain", "pbHelpPrintXS", "Pressed"), [] { Help::ShowHelp(10); });
}

// --- Printer ---------------------------------------------------------------------------------

void winMain::PrinterSetHighestResolution() {
    guarded(where::windowMethod("winMain", "PrinterSetHighestResolution"),
            [&] { PP::SetHighestResolution(checked::deref(printerSU)); });
}

void winMain::ShowUserPrintParameters() {
    guarded(where::windowMethod("winMain", "ShowUserPrintParameters"), [&] {
        const std::string report =
            PP::PrinterParametersReport(PP::ReadPageSetup(checked::deref(printerSU)));
        taPrintParam()->setPlainText(QString::fromStdString(report));
    });
}

// A confirmed page set-up refreshes the report and the printable area; the resolution stays.
void winMain::pbChangePrintPara_Pressed() {
    guarded(where::controlEvent("winMain", "pbChangePrintPara", "Pressed"), [&] {
        QPrinter& printer = checked::deref(printerSU);
        if (!services().pageSetupDialog(printer)) {
            return;
        }
        ShowUserPrintParameters();
        PP::RecordPrintableArea(printer);
    });
}
