/*
 * Connects the application's two hooks to the help module's functions.
 */
#include "ui/help/InstallHelpWindows.h"

#include "app/App.h"
#include "ui/help/UI_Help.h"
#include "ui/help/winAboutBox.h"

void InstallHelpWindows() {
    App::showAboutBox = ShowAboutBox;
    App::showTimed = UI_Help::ShowTimed;
}
