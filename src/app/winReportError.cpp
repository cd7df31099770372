#include "app/winReportError.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModuleState.h"
#include "platform/core/Services.h"
#include "platform/widgets/QtServices.h"

namespace {

// The one report window that is open, if any: a report that comes while it is open takes its place
// there, so report windows never stack.
QPointer<winReportError> openWindow;

// Closing the window deletes it.
[[maybe_unused]] const bool registered = ModuleState::Register([] {
    if (openWindow) {
        openWindow->close();
    }
    openWindow = nullptr;
});

// The window-method location with the failing exception's TYPE, ERROR CODE and ERROR MESSAGE
// lines added, as the report of a failed construction carries them.
std::string constructorLocation(const std::exception& e) {
    return where::windowMethod("winReportError", "Constructor").text() +
           "\nTYPE: " + RuntimeExceptionExtension::Type(e) +
           "\nERROR CODE: " + std::to_string(exceptionErrorNumber(e)) +
           "\nERROR MESSAGE: " + exceptionMessage(e);
}

}  // namespace

winReportError::winReportError(const std::string& text) {
    try {
        _Layout();
        CreateControls();
        if (constructionProbe) {
            constructionProbe();
        }
        labMessage()->setText(QString::fromStdString(text));
        built_ = true;
        show();
    } catch (const std::exception& e) {
        // Reported while a report is already being shown, this ends in the message box
        // "HandleException Error" instead of another window, so it cannot recurse.
        if (!ErrorHandling::HandleException(&e, constructorLocation(e))) {
            throw;
        }
        services().systemLog("Exception - winReportError.Constructor");
    }
}

void winReportError::_Layout() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle("Oops! Error Message");
    setMinimumSize(200, 100);
    setMaximumSize(600, 600);
    resize(424, 200);
}

void winReportError::CreateControls() {
    _CreateControls0();
}

void winReportError::_CreateControls0() {
    auto* label = new QLabel("The error message", this);
    label->setObjectName("labMessage");
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setTextFormat(Qt::PlainText);  // a report quotes outside text, such as a design's name
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setMinimumSize(0, 0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);  // long text is cut off
    // Anchored to all four edges, 20 from each.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(label);
}

QLabel* winReportError::labMessage() const {
    return &checked::deref(findChild<QLabel*>("labMessage", Qt::FindDirectChildrenOnly));
}

void presentErrorReport(const std::string& report) {
    if (openWindow && openWindow->isVisible()) {
        openWindow->labMessage()->setText(QString::fromStdString(report));
    } else {
        auto* window = new winReportError(report);
        if (!window->built()) {
            delete window;
            return;
        }
        openWindow = window;
    }
    openWindow->show();  // brings it to the front; the window is not modal
    openWindow->raise();
}

void installErrorReportWindow(QtServices& services) {
    services.setReportPresenter(&presentErrorReport);
}
