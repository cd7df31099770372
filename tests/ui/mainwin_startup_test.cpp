// The start-up road: the design answered through the services, the start-up state, the window's
// opening and what it leaves before the draw timer fires; the quit when no design is chosen.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTextEdit>
#include <algorithm>

#include "MainWindowFixture.h"
#include "app/FileTypeVelmorix.h"
#include "app/FileTypesCommon.h"
#include "diagnostics/ListBoxDisplayArrays.h"
#include "platform/core/TimedMessage.h"
#include "ui/location/UnitDisplay.h"

namespace {

using StartupTest = MainWindowTest;

TEST_F(StartupTest, OpensTheChosenDesignAndTitlesTheWindowWithItsName) {
    EXPECT_EQ(opening().outcome, AppOpening::Outcome::Opened);
    EXPECT_EQ(opening().title, "TessikX - App Under Development");
    ASSERT_EQ(opening().openRequests.size(), 1u);
    EXPECT_EQ(opening().openRequests[0].nameFilter, "Velmorix Design (*.txt *.text)");
    EXPECT_TRUE(opening().errorReports.empty()) << opening().errorReports.front();
    EXPECT_TRUE(opening().messages.empty()) << opening().messages.front();
    EXPECT_TRUE(w().isVisible());
}

TEST_F(StartupTest, FillsTheStartUpState) {
    ASSERT_NE(CD::dctStateMemory, nullptr);
    EXPECT_EQ(CD::dctStateMemory->Keys(),
              (std::vector<std::string>{"PositionMM", "InxRG_BirdProfile"}));
    EXPECT_EQ(CD::dctStateMemory->Value("PositionMM"), 100);
    EXPECT_EQ(CD::dctStateMemory->Value("InxRG_BirdProfile"), 0);
    EXPECT_EQ(CD::activeName, "TessikX");
    EXPECT_EQ(CD::winHt, 1280);
    EXPECT_EQ(UnitDisplay::whichImperial, 1);
    EXPECT_EQ(UnitDisplay::whichImperialSqu, 4);
    EXPECT_EQ(App::developMode, 1);
    EXPECT_TRUE(App::bDeveloper);
    ASSERT_NE(MsgCtr::MCD, nullptr);
    EXPECT_EQ(MsgCtr::MCD->Count(), 0u);
    ASSERT_NE(Help::helpDict, nullptr);
    EXPECT_EQ(Help::helpDict->Count(), 12u);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(App::appSupportFolder)).isDir());
    EXPECT_TRUE(UWXS::isUptoDate_acUWA);
    EXPECT_EQ(UWXS::acUWA.size(), 5001u);
}

TEST_F(StartupTest, OpeningSetsTheWorkingStateAndBuildsOnlyStation100) {
    const OpeningState& s = opening();
    EXPECT_EQ(s.iPositionX, 100);
    EXPECT_EQ(s.iStart, 100);
    EXPECT_EQ(s.iEnd, 100);
    EXPECT_EQ(s.iInterval, 100);
    EXPECT_EQ(s.iGridX, 10);
    EXPECT_EQ(s.iScale, 10);
    EXPECT_EQ(s.iLastSkin, 10);
    EXPECT_EQ(s.iLastPosition, 100);
    EXPECT_EQ(s.aiLocationXS, std::vector<int64_t>{100});
    EXPECT_EQ(s.numberXS, 1);
    EXPECT_EQ(s.cacheSize, 5001u);  // stations 0 to "Length"
    EXPECT_EQ(s.builtStations, std::vector<int64_t>{100});
    EXPECT_EQ(s.skinNodes, 0);
    EXPECT_TRUE(s.printerMade);
    // The printer at its highest resolution up to 300 dpi, and its printable area at that.
    EXPECT_EQ(s.rezX, 300);
    EXPECT_EQ(s.rezY, 300);
    EXPECT_GT(s.paperWthPix, 1500);
    EXPECT_GT(s.paperHtPix, s.paperWthPix);
    // Until the draw timer fires only the right half of station 100 is drawn.
    EXPECT_EQ(s.sectionGroups, 1);
}

TEST_F(StartupTest, TheDrawTimerRunsOnceASecondAfterTheOpening) {
    QTimer* timer = w().tiDrawPosition();
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 1000);
}

TEST_F(StartupTest, TheTimedDrawShowsBothHalvesAndTheSkin) {
    w().cnvCX()->ClearGroup2D(cnIsotropic::enGroup2D_Property::g2D_Polylines);
    w().iPositionX = 2000;
    w().tiDrawPosition_Action();
    EXPECT_EQ(w().iLastPosition, 2000);
    // Section, its mirror, skin and its mirror.
    EXPECT_EQ(w().cnvCX()->g2D_Polylines->Count(), 4);
    EXPECT_EQ(w().cnvCX()->g2D_HorizontalLines->Count(), 2);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(StartupTest, SecondRequestReturnsTheSameWindow) {
    winMain* first = winMain::ExistingInstance();
    EXPECT_EQ(winMain::Instance(), first);
    EXPECT_EQ(w().iPositionX, 100);
}

TEST_F(StartupTest, MenuCommandSampleOneRunsTheWindowsHandler) {
    ASSERT_TRUE(MenuHandlers::IsRegistered("SampleSampleOne"));
    EXPECT_TRUE(MenuHandlers::Invoke("SampleSampleOne"));
    EXPECT_EQ(svc().messages, std::vector<std::string>{"SampleOne: winMain Override"});
}

TEST_F(StartupTest, QuitEndsTheProgramWithExitCode0) {
    quitCodes().clear();
    w().pbQuit()->click();
    EXPECT_EQ(quitCodes(), std::vector<int>{0});
}

// --- No design chosen --------------------------------------------------------------------------

class StartupQuitTest : public ServicesTest {
  protected:
    void TearDown() override {
        resetProgramState();
        ServicesTest::TearDown();
    }

    // The changed sample in the home folder.
    std::string changedSample(const std::string& from, const std::string& to,
                              const std::string& name) {
        return writeChangedSample(home(), from, to, name);
    }
};

TEST_F(StartupQuitTest, CancellingTheDesignDialogQuitsBeforeAnyWindow) {
    // No answer queued: the dialog is cancelled.
    EXPECT_EQ(AppOpening::Event_Opening(), AppOpening::Outcome::Quit);
    EXPECT_EQ(svc().openRequests.size(), 1u);
    EXPECT_EQ(winMain::ExistingInstance(), nullptr);
    EXPECT_EQ(CD::dctStateMemory, nullptr);
    EXPECT_TRUE(Pyl::deckProfile == nullptr);
}

TEST_F(StartupQuitTest, TheApplicationFolderIsMadeWhenMissingAndKeptWhenThere) {
    const QString folder =
        QString::fromStdString(svc().specialFolder(SpecialFolder::ApplicationData));
    ASSERT_FALSE(QFileInfo::exists(folder));
    AppOpening::Event_Opening();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(App::appSupportFolder, folder.toStdString());
    AppOpening::Event_Opening();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(StartupQuitTest, ADesignWithoutANameTitlesTheWindowWithTheSuffixAlone) {
    const std::string path = changedSample("\"Name\": \"TessikX\"", "\"Name\": \"\"", "Unnamed");
    ASSERT_FALSE(path.empty());
    svc().openAnswers.push_back(path);
    ASSERT_EQ(AppOpening::Event_Opening(), AppOpening::Outcome::Opened);
    EXPECT_EQ(winMain::ExistingInstance()->windowTitle().toStdString(), " - App Under Development");
    EXPECT_EQ(CD::activeName, "");
}

// A design whose values are all in range but whose deck profile would turn back: the dry run that
// the early step gives the design check refuses it with one message, before any hull module or
// window is touched, and the next design opens without a message.
TEST_F(StartupQuitTest, ADesignTheDryRunRefusesIsRefusedAtTheChoiceWithOneMessage) {
    AppOpening::EarlyStartup();
    const std::string path =
        changedSample("\"SeamHtBow\": 330", "\"SeamHtBow\": 100", "Steep deck");
    ASSERT_FALSE(path.empty());
    svc().openAnswers.push_back(path);
    svc().openAnswers.push_back(sampleDesignPath());
    ASSERT_EQ(AppOpening::Event_Opening(), AppOpening::Outcome::Opened);
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_TRUE(svc().messages[0].starts_with(
        "The selected Velmorix design cannot be used: The deck profile turns back along the "
        "hull near station"))
        << svc().messages[0];
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_EQ(CD::activeName, "TessikX");
    EXPECT_EQ(App::Kavra.rdValue("SeamHtBow"), 330);
}

// A side tumbling home 60 mm past the seam near the stern: its sections cross themselves by hairs
// of 0.001 mm2 where the side reaches the waterline and miss their areas by 0.03 % at most, below
// what the check's bounds allow, so the program opens it with its window and no message.
TEST_F(StartupQuitTest, ADesignWithinTheCheckBoundsOpensWithoutAMessage) {
    AppOpening::EarlyStartup();
    const std::string path = changedSample("\"SW_S\": 85", "\"SW_S\": 20", "Tumblehome");
    ASSERT_FALSE(path.empty());
    svc().openAnswers.push_back(path);
    ASSERT_EQ(AppOpening::Event_Opening(), AppOpening::Outcome::Opened);
    EXPECT_TRUE(svc().messages.empty()) << svc().messages.front();
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_EQ(App::Kavra.rdValue("SW_S"), 20);
}

TEST_F(StartupQuitTest, EarlyStepDeclaresTypesMenuHandlersAndMessageWindows) {
    AppOpening::EarlyStartup();
    EXPECT_NE(FileTypeVelmorix::Velmorix(), nullptr);
    EXPECT_NE(FileTypesCommon::TextThing(), nullptr);
    for (const char* item : {"SampleSampleOne", "miAbout", "SampleSampleTwo"}) {
        EXPECT_TRUE(MenuHandlers::IsRegistered(item)) << item;
    }
    EXPECT_TRUE(static_cast<bool>(App::showAboutBox));
    EXPECT_TRUE(static_cast<bool>(App::showTimed));
    EXPECT_TRUE(static_cast<bool>(TimedMessage::window));
    EXPECT_TRUE(static_cast<bool>(ListBoxDisplayArrays::showWindow));
    // Without the main window the application's own handler answers.
    EXPECT_TRUE(MenuHandlers::Invoke("SampleSampleOne"));
    EXPECT_EQ(svc().messages, std::vector<std::string>{"SampleOne: App"});
}

}  // namespace
