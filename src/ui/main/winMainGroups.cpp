// The print and 3-D export groups: their help buttons, the settings the window opens with, and
// the features that are still to come.

#include <QCheckBox>
#include <QLabel>

#include "app/App.h"
#include "platform/ErrorHandling.h"
#include "platform/NumberFormat.h"
#include "ui/controls/SliderNoChange.h"
#include "ui/controls/UpDownLimited.h"
#include "ui/help/ShowHelp.h"
#include "ui/main/winMain.h"

namespace {
const std::string kPrinting = "Printing";
const std::string kExport3D = "3-D export";
}  // namespace

// --- Print group -----------------------------------------------------------------------------

// Ticking "Skin" while the skin is 0 mm gives it 10 mm.
void winMain::cbPaperSkin_ValueChanged() {
    guarded(where::controlEvent("winMain", "cbPaperSkin", "ValueChanged"), [&] {
        if (cbPaperSkin()->checkState() == Qt::Checked && udSkin()->udValue == 0) {
            udSkin()->udValue = 10;
            PositionDisplay();
        }
    });
}

// The print scale starts at life size. The length in centimetres is the length divided by 10,
// which writes a whole number of millimetres without a residue (5203 mm: 520.3).
void winMain::udScale_Opening() {
    guarded(where::controlEvent("winMain", "udScale", "Opening"), [&] {
        iScale = 10;
        const double centimetres = static_cast<double>(designLength()) / 10.0;
        labScaleLength()->setText(
            QString::fromStdString("Length: " + plainText(centimetres) + " cm"));
    });
}

void winMain::pbHelpPrintXS_Pressed() {
    guarded(where::controlEvent("winMain", "pbHelpPrintXS", "Pressed"), [] { Help::ShowHelp(10); });
}

void winMain::pbPrintFile_Pressed() {
    guarded(where::controlEvent("winMain", "pbPrintFile", "Pressed"),
            [] { showNotBuiltYet(kPrinting); });
}

void winMain::udScale_DownPressed() {
    guarded(where::controlEvent("winMain", "udScale", "DownPressed"),
            [] { showNotBuiltYet(kPrinting); });
}

void winMain::udScale_UpPressed() {
    guarded(where::controlEvent("winMain", "udScale", "UpPressed"),
            [] { showNotBuiltYet(kPrinting); });
}

void winMain::pbLifeSize_Pressed() {
    guarded(where::controlEvent("winMain", "pbLifeSize", "Pressed"),
            [] { showNotBuiltYet(kPrinting); });
}

void winMain::pbChangePrintPara_Pressed() {
    guarded(where::controlEvent("winMain", "pbChangePrintPara", "Pressed"),
            [] { showNotBuiltYet(kPrinting); });
}

// The printer's resolution and its report come with printing; until then the page set-up keeps
// Qt's defaults and the report stays empty.
void winMain::PrinterSetHighestResolution() {}
void winMain::ShowUserPrintParameters() {}

// --- 3-D export ------------------------------------------------------------------------------

void winMain::pbHelpDXF_Pressed() {
    guarded(where::controlEvent("winMain", "pbHelpDXF", "Pressed"), [] { Help::ShowHelp(9); });
}

// The detail starts at 50; a change made by code is not the user's, so it reaches no handler.
void winMain::slCAD_Detail_Instance_Opening(SliderNoChange& slider) {
    static constexpr Location kWhere = where::customControlInstance(
        "winMain", "slCAD_Detail", "SliderNoChange", "Instance_Opening");
    guarded(kWhere, [&] {
        slider.respondToChange = false;
        slider.setValue(50);
    });
}

// A new detail needs a new scattered point cloud.
void winMain::slCAD_Detail_Instance_ValueChanged(SliderNoChange&) {
    static constexpr Location kWhere = where::customControlInstance(
        "winMain", "slCAD_Detail", "SliderNoChange", "Instance_ValueChanged");
    guarded(kWhere, [&] { ap3D_PointCloudRandom.clear(); });
}

void winMain::pbDXF_Pressed() {
    guarded(where::controlEvent("winMain", "pbDXF", "Pressed"), [] { showNotBuiltYet(kExport3D); });
}

void winMain::pbPLY_Pressed() {
    guarded(where::controlEvent("winMain", "pbPLY", "Pressed"), [] { showNotBuiltYet(kExport3D); });
}

void winMain::pbPLY_Col_Pressed() {
    guarded(where::controlEvent("winMain", "pbPLY_Col", "Pressed"),
            [] { showNotBuiltYet(kExport3D); });
}

void winMain::pbSTL_Pressed() {
    guarded(where::controlEvent("winMain", "pbSTL", "Pressed"), [] { showNotBuiltYet(kExport3D); });
}

void winMain::pbPLY_Tri_Pressed() {
    guarded(where::controlEvent("winMain", "pbPLY_Tri", "Pressed"),
            [] { showNotBuiltYet(kExport3D); });
}

void winMain::pbXYZ_Pressed() {
    guarded(where::controlEvent("winMain", "pbXYZ", "Pressed"), [] { showNotBuiltYet(kExport3D); });
}
