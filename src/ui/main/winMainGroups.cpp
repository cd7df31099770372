// The 3-D export group: its help button and the detail slider.

#include "platform/core/ErrorHandling.h"
#include "ui/controls/SliderNoChange.h"
#include "ui/help/ShowHelp.h"
#include "ui/main/winMain.h"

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

