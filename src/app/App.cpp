/*
 * Holds the application object's process-wide variables and registers a reset with ModuleState
 * that returns each of them to its program-start value, so a run can begin again in the same
 * process. ShowTimed sends self-closing messages through the showTimed hook, or through a plain
 * message box while the hook is empty. The three menu actions run inside guarded and are
 * registered by item name.
 */
#include "app/App.h"

#include "app/MenuHandlers.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/ModuleState.h"
#include "platform/core/Services.h"
#include "platform/core/TimedMessage.h"

namespace App {

int64_t developMode = 1;
bool bDeveloper = false;
int64_t iGlobalInteger = 0;
bool fGlobalBoolean = false;
std::string sGlobalMessage;
std::vector<std::vector<int64_t>> aiGlobalMultiDim;
std::string sGlobalWindowTitle;
std::string appSupportFolder;
std::function<void()> showAboutBox;
TimedMessage::Window showTimed;

namespace {

// Back to the program-start values.
void Reset() {
    developMode = 1;
    bDeveloper = false;
    iGlobalInteger = 0;
    fGlobalBoolean = false;
    sGlobalMessage = {};
    aiGlobalMultiDim = {};
    sGlobalWindowTitle = {};
    appSupportFolder = {};
    showAboutBox = nullptr;
    showTimed = nullptr;
}
// Runs during static initialisation, so Reset is on ModuleState's list before any ResetAll.
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);

}  // namespace

void ShowTimed(const std::string& message, const std::string& title, bool flag, int64_t seconds) {
    if (showTimed) {
        showTimed(message, title, flag, seconds);
    } else {
        services().messageBox(message);
    }
}

void InstallTimedMessage() {
    // TimedMessage receives ShowTimed itself rather than the current hook, so a hook installed
    // later still takes effect.
    TimedMessage::window = ShowTimed;
}

bool _SampleSampleOne_Action() {
    return guarded(
        where::menuHandler("App", "SampleSampleOne"),
        [] {
            services().messageBox("SampleOne: App");
            return true;
        },
        false);
}

bool _miAbout_Action() {
    return guarded(
        where::menuHandler("App", "miAbout"),
        [] {
            // The hook is empty after a reset; the item then does nothing but still returns true.
            if (showAboutBox) {
                showAboutBox();
            }
            return true;
        },
        false);
}

bool _SampleSampleTwo_Action() {
    return guarded(
        where::menuHandler("App", "SampleSampleTwo"),
        [] {
            services().messageBox("SampleTwo: App");
            return true;
        },
        false);
}

void RegisterMenuHandlers() {
    MenuHandlers::Register("SampleSampleOne", _SampleSampleOne_Action);
    MenuHandlers::Register("miAbout", _miAbout_Action);
    MenuHandlers::Register("SampleSampleTwo", _SampleSampleTwo_Action);
}

}  // namespace App
