#pragma once

#include <functional>

// Long work that runs before any window of the program is on screen (the design check's dry run
// of a design chosen in the open dialog) pulses now and then, so that the application can show
// that the program is at work instead of leaving the screen empty. The application installs what
// a pulse does; until then, and in the tests, a pulse does nothing.
namespace WorkNotice {

using Pulser = std::function<void()>;
extern Pulser pulser;

// Called from the loops of long work, often (every station or so): it must stay cheap.
void Pulse();

// Where the watched work begins (the open dialog has returned a design) and where it ends (before
// a refusal's message or the main window shows). The application installs what each does; until
// then, and in the tests, nothing.
using Marker = std::function<void()>;
extern Marker beginner;
extern Marker ender;

void Begin();
void End();

}  // namespace WorkNotice
