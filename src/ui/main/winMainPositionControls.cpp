// Moving the current station: a click on the plan or profile view, the position arrows and the
// "closest cm" button.

#include <algorithm>
#include <cmath>

#include "canvas/cnIsotropic.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Rounding.h"
#include "ui/location/StationStep.h"
#include "ui/main/winMain.h"

bool winMain::cnvPosition_MouseDown(cnIsotropic&, int64_t, int64_t) {
    return guarded(
        where::controlEvent("winMain", "cnvPosition", "MouseDown"), [] { return true; }, false);
}

// The station is taken where the button is released, held within the hull; the height of the
// click plays no part.
void winMain::cnvPosition_MouseUp(cnIsotropic& canvas, int64_t x, int64_t) {
    guarded(where::controlEvent("winMain", "cnvPosition", "MouseUp"), [&] {
        const double last = static_cast<double>(designLength() - 1);
        double xw = canvas.xWorldFromX(x);
        if (std::isnan(xw)) {
            xw = 1;  // no mapping yet: the bow end
        }
        xw = std::min(last, std::max(1.0, xw));
        iPositionX = roundToInt64(xw);
        PositionDisplay();
    });
}

void winMain::udPosition_DownPressed() {
    guarded(where::controlEvent("winMain", "udPosition", "DownPressed"), [&] {
        iPositionX = StationStep::Down(iPositionX, StationStep::HeldArrowStep());
        PositionDisplay();
    });
}

void winMain::udPosition_UpPressed() {
    guarded(where::controlEvent("winMain", "udPosition", "UpPressed"), [&] {
        const int64_t ceiling = designLength() - 1;
        iPositionX = StationStep::Up(iPositionX, StationStep::HeldArrowStep(), ceiling);
        PositionDisplay();
    });
}

// Rounds to whole centimetres within the stations the plain arrows reach, so that the station
// never leaves the hull (3 gives 10, not 0; near the stern 5207 of 5208 gives 5200, not 5210).
void winMain::pbCmClose_Pressed() {
    guarded(where::controlEvent("winMain", "pbCmClose", "Pressed"), [&] {
        const int64_t highest = StationStep::SnappedCeiling(designLength() - 1, 10);
        const int64_t rounded = std::max<int64_t>(StationStep::NearestCentimetre(iPositionX), 10);
        iPositionX = std::min(rounded, highest);
        PositionDisplay();
    });
}
