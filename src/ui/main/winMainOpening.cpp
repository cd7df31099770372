// The window's opening (its working state, the section cache and the underwater solve) and its
// two size events.

#include <QPrinter>
#include <algorithm>

#include "app/App.h"
#include "canvas/cnIsotropic.h"
#include "export/stations/DXF.h"
#include "hull/underwater/UWXS.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "ui/controls/UpDownLimited.h"
#include "ui/main/BorrowedPolyline.h"
#include "ui/main/winMain.h"

namespace {

// The station the window opens at: 100 mm, or the last station inside a shorter hull.
int64_t openingStation(int64_t length) {
    // The station clamped to the hull: a length of 5208 gives min(100, 5207) = 100, a length of 50
    // gives 49, and a length of 0 or 1 gives 0 because max lifts the -1.
    return std::max<int64_t>(0, std::min<int64_t>(100, length - 1));
}

}  // namespace

void winMain::Event_Opening() {
    guarded(where::windowEvent("winMain", "Opening"), [&] {
        // The length is read once so that the opening station, the section slots and the position
        // limits all agree.
        const int64_t length = designLength();
        const int64_t first = openingStation(length);
        iPositionX = first;
        // Start, end and the single station in aiLocationXS all begin at the opening station.
        iStart = first;
        iEnd = first;
        iInterval = 100;
        aiLocationXS.assign(1, first);
        iGridX = 10;
        showGridStep();
        PositionDisplay();
        // The skin and position memos start at the current values.
        iLastSkin = udSkin()->udValue;
        iLastPosition = iPositionX;
        theDXF = std::make_shared<DXF>();
        // The slots must exist before the section for `first` is built and read below.
        sections.CreateSlots(length);
        sections.pySkinRight = PolylineG();
        sections.pySkinRightBisector = PolylineG();
        UWXS::FillAll_acUWA();
        UWXS::ExitAngleSmooth();
        // When no section can be built, the slot keeps what CreateSlots left and is still drawn.
        if (std::optional<PolylineG> section = sections.CreateRtPoly(first)) {
            checked::at(sections.apyRight, first) = std::move(*section);
        }
        cnvCX()->PolylineAdd(borrowed(checked::at(sections.apyRight, first)), true, 100,
                             Colors::Black, 1);
        cnvCX()->PaintFire(true);
        // The printer must exist before its resolution is set and its parameters shown.
        printerSU = std::make_unique<QPrinter>(QPrinter::HighResolution);
        PrinterSetHighestResolution();
        ShowUserPrintParameters();
    });
}

// While resizing, only the background is repainted.
void winMain::Event_Resizing() {
    guarded(where::windowEvent("winMain", "Resizing"),
            [&] { cnvPosition()->ColorBackground(cnIsotropic::SystemFillColor(), 100); });
}

// The canvases are set up for the new size before the profile and position are drawn on them.
void winMain::Event_Resized() {
    guarded(where::windowEvent("winMain", "Resized"), [&] {
        SetUp_cnvCX();
        SetUp_cnvPosition();
        DrawBirdProfile();
        PositionDisplay();
    });
}
