// The timed message and the toast may quote outside text (a design's name, a file's path): a
// reader gets it exactly as written, whatever tags it holds.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <functional>

#include "app/App.h"
#include "support/LabelReading.h"
#include "support/TestEnvironment.h"
#include "ui/help/UI_Help.h"
#include "ui/help/winTimed.h"
#include "ui/help/winToast.h"

namespace {

// Fixture that puts back the two App globals that ShowTimed writes, so each later test starts from
// zero and false.
class MessageText : public ServicesTest {
  protected:
    void TearDown() override {
        App::iGlobalInteger = 0;
        App::fGlobalBoolean = false;
        // Delivers pending deleteLater events, so windows closed during the test are destroyed
        // before the services are torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ServicesTest::TearDown();
    }
};

TEST_F(MessageText, ShortMessagesShowOutsideTextAsWritten) {
    struct Window {
        const char* name;
        std::function<std::string(const std::string&)> shown;
    };
    // Each entry shows a text in one kind of window and returns what its label displayed, which
    // must equal the input exactly.
    const std::vector<Window> windows = {
        {"timed message",
         [this](const std::string& text) {
             // The placeholder makes the check fail if the modal hook never ran.
             std::string seen = "<not shown>";
             svc().onModal = [&](QWidget& w) {
                 seen = readOut(dynamic_cast<winTimed&>(w).labMessage());
             };
             UI_Help::ShowTimed(text, "Title", false, 5);
             svc().onModal = nullptr;
             return seen;
         }},
        {"toast",
         [](const std::string& text) {
             // QPointer turns null if the toast is destroyed meanwhile, so close is only called on
             // a live window.
             QPointer<winToast> toast = new winToast();
             toast->ShowToast(text, "Title", 2, nullptr);
             const std::string seen = readOut(toast->labMessage());
             if (toast) {
                 toast->close();
             }
             return seen;
         }},
    };
    for (const Window& window : windows) {
        for (const std::string& text : kTextsWithTags) {
            EXPECT_EQ(window.shown(text), text) << window.name;
        }
    }
}

}  // namespace
