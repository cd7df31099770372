/*
 * Shows the self-closing message window. It passes the delay and style through application
 * globals, then chooses the label or the text area by message length.
 */
#include "ui/help/UI_Help.h"

#include <QLabel>
#include <QString>
#include <QTextEdit>

#include "app/App.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "ui/help/winTimed.h"

namespace UI_Help {

namespace {
constexpr int64_t kLongMessage = 200;
}  // namespace

int64_t CharacterCount(const std::string& text) {
    // Counts code points: "é" is two UTF-8 bytes but counts as 1.
    return static_cast<int64_t>(QString::fromStdString(text).toUcs4().size());
}

void ShowTimed(const std::string& message, const std::string& title, bool edgeStyle,
               int64_t seconds) {
    guarded(where::moduleMethod("UI_Help", "ShowTimed"), [&] {
        // Both globals are set before the winTimed below is constructed.
        App::iGlobalInteger = seconds;
        App::fGlobalBoolean = edgeStyle;
        winTimed window;
        window.setWindowTitle(QString::fromStdString(title));
        // 199 characters still go in the label; 200 or more go in the text area.
        if (CharacterCount(message) < kLongMessage) {
            window.labMessage()->setText(QString::fromStdString(message));
            window.taMessage()->setVisible(false);
        } else {
            window.taMessage()->setPlainText(QString::fromStdString(message));
            window.labMessage()->setVisible(false);
            window.AdjustWindowSize();
        }
        // The window is a local, so runModal must return before it is destroyed at the end of the
        // lambda.
        services().runModal(window);
    });
}

}  // namespace UI_Help
