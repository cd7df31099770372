// The grid text file group: the file button, the grid-step arrows and the help button, and the
// three writers, which hand the span, the grid step and the design to the grid files.

#include <QLabel>
#include <QString>
#include <algorithm>

#include "app/App.h"
#include "app/FileTypeVelmorix.h"
#include "export/grid/GridFileFrame.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "ui/controls/labAsk.h"
#include "ui/help/ShowHelp.h"
#include "ui/location/UnitDisplay.h"
#include "ui/main/RadioGroup.h"
#include "ui/main/winMain.h"

namespace {

// iGridX is kept within 1 to 20 and is shown in mm.
constexpr int64_t kLeastGridStep = 1;
constexpr int64_t kLargestGridStep = 20;

// The grid step's arrow step: Shift 5 mm (whatever Option), else Option 1 mm, else 2 mm.
int64_t heldGridArrowStep() {
    // Shift is checked first, so Shift together with Option still steps by 5.
    if (services().shiftDown()) {
        return 5;
    }
    return services().optionDown() ? 1 : 2;
}

// Collects everything one grid file needs from the window and App::Kavra, then writes it with the
// chosen layout.
void writeGridFile(winMain& window, GridKind kind) {
    GridFileRequest request;
    request.kind = kind;
    request.design.name = App::Kavra.rsValue("Name");
    // For the other two kinds the length and seam heights stay at their default values.
    if (kind == GridKind::XYPairs) {  // only its boat ends and station rows read them
        request.design.length = App::Kavra.rdValue("Length");
        request.design.seamHtBow = App::Kavra.rdValue("SeamHtBow");
        request.design.seamHtStern = App::Kavra.rdValue("SeamHtStern");
    }
    // The span is the window's current start, end and interval.
    request.span = GridSpan{window.iStart, window.iEnd, window.iInterval};
    // The label's current text is copied into the request as it is shown.
    request.positionsLabel = window.labPositionsSelected()->text().toStdString();
    request.dialogFilter = FileTypeVelmorix::DialogFilter();
    // The source combines the window's sections, the hull tables taken from Hy, and the grid step.
    const GridSource source{window.sections, GridHullTables::FromHy(), window.iGridX};
    GridFileFrame::Write(request, source, window.asLineContent);
}

}  // namespace

void winMain::pbGridFile_Pressed() {
    guarded(where::controlEvent("winMain", "pbGridFile", "Pressed"), [&] {
        // Indices 0, 1 and 2 follow the order of rgGridType's items: "XY Pairs", "X on Y Grid", "Y
        // on X Grid".
        switch (rgGridType()->SelectedIndex()) {
            case 0:
                FileXY_Pair();
                break;
            case 1:
                FileX_GridY();
                break;
            case 2:
                FileY_GridX();
                break;
            default:
                // Any index outside 0 to 2 shows a message and writes nothing.
                services().messageBox("Unexpected result: winMain.pbGridFile.Pressed");
        }
    });
}

void winMain::udGridX_UpPressed() {
    guarded(where::controlEvent("winMain", "udGridX", "UpPressed"), [&] {
        // Clamped at the top: 18 with Shift gives 23, which is held at 20.
        iGridX = std::min(iGridX + heldGridArrowStep(), kLargestGridStep);
        showGridStep();
    });
}

void winMain::udGridX_DownPressed() {
    guarded(where::controlEvent("winMain", "udGridX", "DownPressed"), [&] {
        // Clamped at the bottom: 2 without a modifier gives 0, which is held at 1.
        iGridX = std::max(iGridX - heldGridArrowStep(), kLeastGridStep);
        showGridStep();
    });
}

void winMain::pbHelpGridText_Pressed() {
    guarded(where::controlEvent("winMain", "pbHelpGridText", "Pressed"), [] { Help::ShowHelp(8); });
}

void winMain::showGridStep() {
    // Both labels are refreshed after every change to the step, in mm and in feet and inches.
    labGridX_Num()->setText(QString::number(iGridX) + " mm");
    labGridX_Imp()->setText(QString::fromStdString(UnitDisplay::FeetInch(iGridX)));
}

void winMain::FileXY_Pair() {
    guarded(where::windowMethod("winMain", "FileXY_Pair"),
            [&] { writeGridFile(*this, GridKind::XYPairs); });
}

void winMain::FileX_GridY() {
    guarded(where::windowMethod("winMain", "FileX_GridY"),
            [&] { writeGridFile(*this, GridKind::XOnYGrid); });
}

void winMain::FileY_GridX() {
    guarded(where::windowMethod("winMain", "FileY_GridX"),
            [&] { writeGridFile(*this, GridKind::YOnXGrid); });
}
