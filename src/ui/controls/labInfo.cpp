/*
 * Turns a click on the label into opening help topic ID. Each handler runs inside guarded with its
 * own location, so a failure is reported against this control and event.
 */
#include "ui/controls/labInfo.h"

#include "platform/core/ErrorHandling.h"
#include "ui/help/ShowHelp.h"

labInfo::labInfo(QWidget* parent) : EventLabel(parent) {}

bool labInfo::Event_MouseDown(int64_t, int64_t) {
    return guarded(
        where::controlClassEvent(where::kCustomControl, "labInfo", "MouseDown"),
        [] { return true; }, false);
}

void labInfo::Event_MouseUp(int64_t, int64_t) {
    guarded(where::controlClassEvent(where::kCustomControl, "labInfo", "MouseUp"),
            [&] { Help::ShowHelp(ID); });
}
