#pragma once

// The start-up road: the early step before the event loop (file types, menu bar, menu handlers,
// message-window hooks) and the application's opening (the design, the hull model and the main
// window).
namespace AppOpening {

enum class Outcome {
    Opened,  // the main window is open
    Quit,    // no design was chosen: the program ends at once with exit code 0
};

// Declares the file types (the common ones, then the design type), makes the menu bar, registers
// the application's menu handlers, installs the About box and the self-closing message window,
// and gives the design check its dry run of the start-up computation.
void EarlyStartup();

// The application's opening: the application-support folder, the help topics, a fresh design
// record, the design choice, the start-up state, the hull curves, then the main window, whose
// title becomes the design's "Name" followed by " - App Under Development". Catches nothing.
Outcome Event_Opening();

}  // namespace AppOpening
