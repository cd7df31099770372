#pragma once

// Hands the About box and the self-closing message window to the application object's hooks
// (App::showAboutBox, App::showTimed). Called once at start-up, before the main window opens.
void InstallHelpWindows();
