// Quit, the overview help button and the window's menu handler.

#include <QApplication>
#include <QPointer>

#include "app/App.h"
#include "app/MenuHandlers.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "ui/help/ShowHelp.h"
#include "ui/main/winMain.h"

void winMain::pbQuit_Pressed() {
    if (quitApplication) {
        quitApplication(0);
    } else {
        QCoreApplication::exit(0);
    }
}

void winMain::pbHelpOverview_Pressed() {
    guarded(where::controlEvent("winMain", "pbHelpOverview", "Pressed"), [] { Help::ShowHelp(1); });
}

// The window's handler of "SampleSampleOne" goes before the application's while the window is
// the active one; when it does not handle the command (it failed), the application's handler
// runs as before.
void winMain::AddMenuHandlers(winMain* window) {
    QPointer<winMain> target = window;
    MenuHandlers::Register("SampleSampleOne", [target] {
        QWidget* active = QApplication::activeWindow();
        if (target && (active == nullptr || active == target) &&
            target->_SampleSampleOne_Action()) {
            return true;
        }
        return App::_SampleSampleOne_Action();
    });
}

bool winMain::_SampleSampleOne_Action() {
    return guarded(
        where::menuHandler("winMain", "SampleSampleOne"),
        [] {
            services().messageBox("SampleOne: winMain Override");
            return true;
        },
        false);
}
