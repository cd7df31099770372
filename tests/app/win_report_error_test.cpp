#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>

#include "app/winReportError.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModuleState.h"
#include "platform/widgets/QtServices.h"
#include "support/TestEnvironment.h"

namespace {

// Test services that show reports in the real report window, as the Qt services do once the
// window is installed.
class WindowReportingServices : public TestServices {
  public:
    void showErrorReport(const std::string& report) override { presentErrorReport(report); }
};

std::vector<winReportError*> openReportWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<winReportError*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* report = qobject_cast<winReportError*>(w)) {
            windows.push_back(report);
        }
    }
    return windows;
}

void closeAll() {
    for (winReportError* w : openReportWindows()) {
        w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ReportWindow : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        closeAll();
    }
    void TearDown() override {
        winReportError::constructionProbe = nullptr;
        closeAll();
        ServicesTest::TearDown();
    }
};

TEST_F(ReportWindow, LayoutTitleAndLabel) {
    auto* window = new winReportError("line one\nline two");
    ASSERT_TRUE(window->built());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "Oops! Error Message");
    EXPECT_EQ(window->size(), QSize(424, 200));
    EXPECT_EQ(window->minimumSize(), QSize(200, 100));
    EXPECT_EQ(window->maximumSize(), QSize(600, 600));
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    QLabel* label = window->labMessage();
    EXPECT_EQ(label->objectName(), "labMessage");
    EXPECT_EQ(label->text(), "line one\nline two");
    EXPECT_TRUE(label->wordWrap());
    EXPECT_TRUE(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    window->layout()->activate();
    EXPECT_EQ(label->geometry(), QRect(20, 20, 384, 160));

    // The label keeps 20 on every side when the window grows, up to its largest size.
    window->resize(800, 800);
    window->layout()->activate();
    EXPECT_EQ(window->size(), QSize(600, 600));
    EXPECT_EQ(label->geometry(), QRect(20, 20, 560, 560));
}

TEST_F(ReportWindow, ALongReportDoesNotGrowTheWindow) {
    auto* window = new winReportError(std::string(5000, 'x') + "\n" + std::string(40, '\n'));
    window->layout()->activate();
    EXPECT_EQ(window->size(), QSize(424, 200));
}

TEST_F(ReportWindow, ClosingDeletesTheWindow) {
    new winReportError("bye");
    ASSERT_EQ(openReportWindows().size(), 1u);
    openReportWindows()[0]->close();
    EXPECT_TRUE(openReportWindows().empty());
}

TEST_F(ReportWindow, QtServicesShowReportsInTheWindowOnceInstalled) {
    QtServices qt;
    installErrorReportWindow(qt);
    qt.showErrorReport("first");
    ASSERT_EQ(openReportWindows().size(), 1u);
    EXPECT_EQ(openReportWindows()[0]->labMessage()->text(), "first");

    // Report windows never stack: the next report takes the open window's place.
    qt.showErrorReport("second");
    auto windows = openReportWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->labMessage()->text(), "second");

    // Once the window is closed, the next report opens a window again.
    windows[0]->close();
    qt.showErrorReport("third");
    windows = openReportWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->labMessage()->text(), "third");
}

// The reset of every module's state closes the open report window, so the next report opens a
// fresh one rather than writing into a window a previous test left behind.
TEST_F(ReportWindow, TheModuleResetClosesTheOpenReportWindow) {
    presentErrorReport("before the reset");
    ASSERT_EQ(openReportWindows().size(), 1u);
    ModuleState::ResetAll();
    EXPECT_TRUE(openReportWindows().empty());
    presentErrorReport("after the reset");
    const auto windows = openReportWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->labMessage()->text(), "after the reset");
}

TEST_F(ReportWindow, HandleExceptionShowsTheReportText) {
    auto previous = installServices(std::make_unique<WindowReportingServices>());
    const OutOfBoundsException e("index 9", 4);
    EXPECT_TRUE(ErrorHandling::HandleException(&e, "KayakInfo.JSON_SaveKD\n\nCLASS: KayakInfo"));
    installServices(std::move(previous));
    const auto windows = openReportWindows();
    ASSERT_EQ(windows.size(), 1u);
    const std::string type = RuntimeExceptionExtension::Type(e);
    EXPECT_EQ(windows[0]->labMessage()->text().toStdString(),
              type + " in KayakInfo.JSON_SaveKD\n\nCLASS: KayakInfo\nTYPE: " + type +
                  "\nERROR CODE: 4\nERROR MESSAGE: index 9");
}

// Constructed on its own, a failing window reports itself (in a further window) with the
// longer location text that carries the exception's lines twice.
TEST_F(ReportWindow, AConstructorFailureIsReportedWithTheLongerLocation) {
    winReportError::constructionProbe = [] { throw RuntimeException("probe", 7); };
    winReportError window("never shown");
    EXPECT_FALSE(window.built());
    EXPECT_FALSE(window.isVisible());
    const std::string type = RuntimeExceptionExtension::Type(RuntimeException());
    const std::string lines = "\nTYPE: " + type + "\nERROR CODE: 7\nERROR MESSAGE: probe";
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().errorReports[0], type +
                                         " in winReportError.Constructor\n\nWINDOW: "
                                         "winReportError\nMETHOD: Constructor" +
                                         lines + lines);
    EXPECT_EQ(svc().logLines, std::vector<std::string>{"Exception - winReportError.Constructor"});
}

// A window that always fails to build cannot report its failure in another window without end:
// the report of the failure falls back to the message box, and no broken window stays open.
TEST_F(ReportWindow, AFailingWindowCannotRecurse) {
    int constructions = 0;
    winReportError::constructionProbe = [&] {
        ++constructions;
        throw RuntimeException("window broken");
    };
    auto reporting = std::make_unique<WindowReportingServices>();
    WindowReportingServices& s = *reporting;
    auto previous = installServices(std::move(reporting));
    const RuntimeException original("original failure");
    EXPECT_TRUE(ErrorHandling::HandleException(&original, "Module.Method\n\nMODULE: Module"));
    const std::vector<std::string> messages = s.messages;
    const std::vector<std::string> logLines = s.logLines;
    installServices(std::move(previous));

    EXPECT_EQ(constructions, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"HandleException Error"});
    EXPECT_EQ(logLines, std::vector<std::string>{"Exception - winReportError.Constructor"});
    EXPECT_TRUE(openReportWindows().empty());

    // The guard is lifted afterwards: the next report is shown as usual.
    winReportError::constructionProbe = nullptr;
    EXPECT_TRUE(ErrorHandling::HandleException(&original, "Module.Method\n\nMODULE: Module"));
    EXPECT_EQ(svc().errorReports.size(), 1u);
}

}  // namespace
