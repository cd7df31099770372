#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "design/OpenDesign.h"
#include "platform/core/TimedMessage.h"

// The application object: process-wide state that lives for the whole run.
namespace App {

// 1 while the build stage is not final; the help windows then show topic number and size.
extern int64_t developMode;
extern bool bDeveloper;

// Hand-over values of the self-closing message window.
extern int64_t iGlobalInteger;
extern bool fGlobalBoolean;
extern std::string sGlobalMessage;

// Kept for completeness of the application object; nothing reads them.
extern std::vector<std::vector<int64_t>> aiGlobalMultiDim;
extern std::string sGlobalWindowTitle;

// The application's own folder under the user's application-support folder (set at start-up).
extern std::string appSupportFolder;

// Version data of the application (the About box shows it).
namespace Version {
inline constexpr int64_t major = 1;
inline constexpr int64_t minor = 0;
inline constexpr int64_t bug = 0;
inline constexpr int64_t stageCode = 1;  // final stage is 3
inline constexpr int64_t finalStage = 3;
inline constexpr int64_t nonReleaseVersion = 23;
inline constexpr const char* versionText = "260103";
inline constexpr const char* legalNotice = "Copyright the makers of PrintVelmorix";
inline constexpr const char* description = "";
// The build moment the About box shows is kept with the About box's version data.
}  // namespace Version

// --- Design choice -------------------------------------------------------------------------

enum class DesignChoice {
    Loaded,  // Kavra.KD holds the chosen design with its control points
    Quit,    // the user cancelled, chose a missing or unreadable file, or gave up: quit with 0
};

// Asks for the design file until one is usable, loads it into Kavra and adds the control points
// it lacks. The caller quits the application (exit code 0) at once when it returns Quit.
// The work on each chosen file begins WorkNotice's watched work; a refusal ends it before its
// message and Quit ends it, while Loaded leaves it running for the start-up, which ends it.
DesignChoice ChooseDesign();

// --- Hooks filled in by the windows that own them -------------------------------------------

// Shows the About window modally (the About box installs it).
extern std::function<void()> showAboutBox;
// The self-closing message window: message, title, flag, seconds (the message windows install
// it). Until it is installed the message goes to an ordinary message box.
extern TimedMessage::Window showTimed;
// Shows a self-closing message through the hook, or a plain message box without one.
void ShowTimed(const std::string& message, const std::string& title, bool flag, int64_t seconds);
// Hands ShowTimed to the parts below the windows (TimedMessage), which show their self-closing
// messages through it. Called once at start-up.
void InstallTimedMessage();

// --- Menu handlers, registered by item name --------------------------------------------------

bool _SampleSampleOne_Action();
bool _miAbout_Action();
bool _SampleSampleTwo_Action();
// Registers the three handlers above under "SampleSampleOne", "miAbout" and "SampleSampleTwo".
void RegisterMenuHandlers();

}  // namespace App
