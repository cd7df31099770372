#include "ui/startup/AppOpening.h"

#include <QDir>

#include "app/App.h"
#include "app/FileTypeVelmorix.h"
#include "app/FileTypesCommon.h"
#include "app/MainMenuBar.h"
#include "design/DesignCheck.h"
#include "export/check/DesignDryRun.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"
#include "platform/core/Services.h"
#include "platform/core/WorkNotice.h"
#include "ui/diagnostics/winShowArrayListBox.h"
#include "ui/help/HelpDictionary.h"
#include "ui/help/InstallHelpWindows.h"
#include "ui/location/UnitDisplay.h"
#include "ui/main/winMain.h"
#include "ui/startup/CD.h"
#include "ui/startup/MsgCtr.h"

namespace AppOpening {

namespace {

// The application's own folder; nothing is written into it.
void makeApplicationSupportFolder() {
    App::appSupportFolder = services().specialFolder(SpecialFolder::ApplicationData);
    if (!App::appSupportFolder.empty()) {
        QDir().mkpath(QString::fromStdString(App::appSupportFolder));
    }
}

// The work on a chosen design ends with the opening, however the opening ends: the main window
// closes its notice as it shows, and an error that ends the start-up shows its message after it.
struct WorkEndsWithTheOpening {
    WorkEndsWithTheOpening() = default;
    WorkEndsWithTheOpening(const WorkEndsWithTheOpening&) = delete;
    WorkEndsWithTheOpening& operator=(const WorkEndsWithTheOpening&) = delete;
    ~WorkEndsWithTheOpening() { WorkNotice::End(); }
};

}  // namespace

void EarlyStartup() {
    FileTypesCommon::_Initialize();
    FileTypeVelmorix::_Initialize();
    MainMenuBar::Instance();
    App::RegisterMenuHandlers();
    App::InstallTimedMessage();
    InstallHelpWindows();
    InstallArrayListWindow();
    DesignCheck::InstallDryRun(&DesignDryRun::Problem);
}

Outcome Event_Opening() {
    makeApplicationSupportFolder();
    Help::FillDictionaryFromHELP_TEXT();
    App::developMode = App::Version::stageCode == App::Version::finalStage ? 0 : 1;
    App::bDeveloper = true;
    App::Kavra = KayakInfo();
    UnitDisplay::whichImperial = 1;
    UnitDisplay::whichImperialSqu = 4;
    const WorkEndsWithTheOpening workEnds;
    if (App::ChooseDesign() == App::DesignChoice::Quit) {
        return Outcome::Quit;
    }
    CD::activeName = App::Kavra.rsValue("Name");
    CD::InitializeMemoryDictionary();
    Pyl::Initialize();
    Hy::FillAll();
    Pyl::UpdateAncillaryDataAllPolylines();
    UWXS::MarkStale();  // the main window's opening sizes and solves it afresh
    HUWV::InitializePointProperties();
    MsgCtr::InitializeMCD();
    CD::winHt = 1280;
    winMain* window = winMain::Instance();
    window->setWindowTitle(
        QString::fromStdString(App::Kavra.rsValue("Name") + " - App Under Development"));
    return Outcome::Opened;
}

}  // namespace AppOpening
