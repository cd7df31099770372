#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/MenuHandlers.h"
#include "canvas/cnIsotropic.h"
#include "design/KayakInfo.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/outline/XSMState.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"
#include "platform/core/ModuleState.h"
#include "platform/core/Rounding.h"
#include "print/PP.h"
#include "support/TestEnvironment.h"
#include "ui/controls/SliderNoChange.h"
#include "ui/controls/UpDownLimited.h"
#include "ui/controls/labAsk.h"
#include "ui/controls/labInfo.h"
#include "ui/help/HelpDictionary.h"
#include "ui/main/RadioGroup.h"
#include "ui/main/winMain.h"
#include "ui/startup/AppOpening.h"
#include "ui/startup/CD.h"
#include "ui/startup/MsgCtr.h"

// The sample design of the repository: the built-in design written as a design file.
inline std::string sampleDesignPath() {
    return std::string(PV_TEST_DATA_DIR) + "/../../samples/Sample Kayak.txt";
}

// The sample design with one text replaced, written to the folder as a file of that name; its
// path, or empty when the text is not in the sample or the file cannot be made.
inline std::string writeChangedSample(const std::string& folder, const std::string& from,
                                      const std::string& to, const std::string& name) {
    QFile sample(QString::fromStdString(sampleDesignPath()));
    if (!sample.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::string design = sample.readAll().toStdString();
    const std::size_t at = design.find(from);
    if (at == std::string::npos) {
        return {};
    }
    design.replace(at, from.size(), to);
    const std::string path = folder + "/" + name + ".txt";
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write(design.data(), static_cast<qint64>(design.size()));
    return path;
}

// Back to the state before start-up: no window, no design, no hull model.
inline void resetProgramState() {
    winMain::ReleaseInstance();
    ModuleState::ResetAll();
}

// Services for a whole test suite, with a home folder of their own; the previous ones come back
// when the suite ends.
class SuiteServices {
  public:
    TestServices& install() {
        home_ = std::make_unique<QTemporaryDir>();
        auto fresh = std::make_unique<TestServices>();
        fresh->homeFolder = home_->path().toStdString();
        TestServices& installed = *fresh;
        previous_ = installServices(std::move(fresh));
        return installed;
    }
    void restore() {
        installServices(std::move(previous_));
        home_.reset();
    }

  private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<Services> previous_;
};

// What the window showed right after its opening, before any event was processed (the draw
// timer had not fired).
struct OpeningState {
    AppOpening::Outcome outcome = AppOpening::Outcome::Quit;
    std::string title;
    int64_t iPositionX = -1, iStart = -1, iEnd = -1, iInterval = -1, iGridX = -1, iScale = -1;
    int64_t iLastSkin = -1, iLastPosition = -1, numberXS = -1;
    std::vector<int64_t> aiLocationXS;
    std::size_t cacheSize = 0;
    std::vector<int64_t> builtStations;
    int64_t skinNodes = -1;
    std::string gridStepText, gridStepInches;  // the grid step's two labels
    int64_t sectionGroups = -1;                // polyline groups on the cross-section view
    bool printerMade = false;
    int64_t rezX = -1, rezY = -1, paperWthPix = -1, paperHtPix = -1;  // the print module's
    std::vector<std::string> logLines;
    std::vector<std::string> messages;
    std::vector<std::string> errorReports;
    std::vector<FileDialogRequest> openRequests;
};

// One main window opened through the real start-up, the design file answered through the
// services, shared by the tests of a suite (the opening solves the whole hull once).
class MainWindowTest : public ServicesTest {
  public:
    MainWindowTest() : ServicesTest(false) {}

    static void SetUpTestSuite() {
        TestServices& services = suiteServices_.install();
        resetProgramState();
        services.openAnswers.push_back(sampleDesignPath());
        winMain::quitApplication = [](int code) { quitCodes_.push_back(code); };
        opening_ = OpeningState();
        opening_.outcome = AppOpening::Event_Opening();
        if (winMain* w = winMain::ExistingInstance()) {
            record(*w, services);
        }
    }
    static void TearDownTestSuite() {
        resetProgramState();
        winMain::quitApplication = nullptr;
        quitCodes_.clear();
        suiteServices_.restore();
    }

  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_NE(winMain::ExistingInstance(), nullptr) << "the window did not open";
        restoreWorkingState();
        svc().messages.clear();
    }

    static winMain& w() { return *winMain::ExistingInstance(); }
    static const OpeningState& opening() { return opening_; }
    static std::vector<int>& quitCodes() { return quitCodes_; }

    static std::string text(QLabel* label) { return label->text().toStdString(); }

    // The state every test starts from: station 100, span 100 .. 100 every 100 mm, skin 10 mm,
    // "Skin" unticked, "Birdview".
    static void restoreWorkingState() {
        winMain& window = w();
        window.iPositionX = 100;
        window.iStart = 100;
        window.iEnd = 100;
        window.iInterval = 100;
        window.udSkin()->udValue = 10;
        window.cbPaperSkin()->setCheckState(Qt::Unchecked);
        if (window.rgBirdProfile()->SelectedIndex() != 0) {
            window.rgBirdProfile()->SetSelectedIndex(0);
            window.SetUp_cnvPosition();
            window.DrawBirdProfile();
        }
        window.PositionDisplay();
    }

  private:
    static void record(winMain& window, TestServices& services) {
        OpeningState& s = opening_;
        s.title = window.windowTitle().toStdString();
        s.iPositionX = window.iPositionX;
        s.iStart = window.iStart;
        s.iEnd = window.iEnd;
        s.iInterval = window.iInterval;
        s.iGridX = window.iGridX;
        s.iScale = window.iScale;
        s.iLastSkin = window.iLastSkin;
        s.iLastPosition = window.iLastPosition;
        s.numberXS = window.numberXS;
        s.aiLocationXS = window.aiLocationXS;
        s.cacheSize = window.apyRight().size();
        for (std::size_t i = 0; i < window.apyRight().size(); ++i) {
            if (window.apyRight()[i].nodeCount() > 0) {
                s.builtStations.push_back(static_cast<int64_t>(i));
            }
        }
        s.skinNodes = window.pySkinRight().nodeCount();
        s.gridStepText = window.labGridX_Num()->text().toStdString();
        s.gridStepInches = window.labGridX_Imp()->text().toStdString();
        s.sectionGroups = window.cnvCX()->g2D_Polylines->Count();
        s.printerMade = window.printerSU != nullptr;
        s.rezX = PP::rezX;
        s.rezY = PP::rezY;
        s.paperWthPix = PP::paperWthPix;
        s.paperHtPix = PP::paperHtPix;
        s.logLines = services.logLines;
        s.messages = services.messages;
        s.errorReports = services.errorReports;
        s.openRequests = services.openRequests;
    }

    static inline SuiteServices suiteServices_;
    static inline OpeningState opening_;
    static inline std::vector<int> quitCodes_;
};
