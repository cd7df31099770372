/*
 * Gives the test services their answers. Dialogs pop queued answers or report cancellation, random
 * draws come from the seeded member engine so runs repeat, special folders are built under
 * homeFolder, and each dialog and modal window is recorded before it is answered.
 */
#include "support/TestServices.h"

#include "platform/core/Exceptions.h"

TestServices::TestServices() = default;

void TestServices::showErrorReport(const std::string& report) {
    // Throwing before the push means a failed report never appears in errorReports.
    if (failErrorReports) {
        throw RuntimeException("report window failed");
    }
    errorReports.push_back(report);
}

double TestServices::randomNumber() {
    // Draws from [0, 1) with the engine seeded in the header, so each fresh services object gives
    // the same sequence.
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

int64_t TestServices::randomInRange(int64_t low, int64_t high) {
    return std::uniform_int_distribution<int64_t>(low, high)(random);
}

std::string TestServices::specialFolder(SpecialFolder folder) {
    switch (folder) {
        case SpecialFolder::Home:
            return homeFolder;
        case SpecialFolder::Desktop:
            // With noDesktop set, the empty path is what callers get for the Desktop.
            return noDesktop ? std::string() : homeFolder + "/Desktop";
        case SpecialFolder::Documents:
            return homeFolder + "/Documents";
        case SpecialFolder::ApplicationData:
            return homeFolder + "/.local/share/PrintVelmorix";
        case SpecialFolder::Movies:
            return homeFolder + "/Movies";
        case SpecialFolder::Music:
            return homeFolder + "/Music";
        case SpecialFolder::Pictures:
            return homeFolder + "/Pictures";
    }
    // Reached only for a value outside the named cases, which answers an empty path.
    return {};
}

namespace {
// Each queued answer is used once, front first; an empty queue gives nullopt, the same as a
// cancelled dialog.
std::optional<std::string> nextAnswer(std::deque<std::optional<std::string>>& answers) {
    if (answers.empty()) {
        return std::nullopt;
    }
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}
}  // namespace

std::optional<std::string> TestServices::openFileDialog(const FileDialogRequest& request) {
    openRequests.push_back(request);
    return nextAnswer(openAnswers);
}

std::optional<std::string> TestServices::saveFileDialog(const FileDialogRequest& request) {
    saveRequests.push_back(request);
    return nextAnswer(saveAnswers);
}

bool TestServices::pageSetupDialog(QPrinter& printer) {
    ++pageSetupDialogs;
    return onPageSetupDialog ? onPageSetupDialog(printer) : pageSetupAnswer;
}

bool TestServices::printDialog(QPrinter& printer) {
    ++printDialogs;
    return onPrintDialog ? onPrintDialog(printer) : printAnswer;
}

void TestServices::runModal(QWidget& window) {
    modalWindows.push_back(&window);
    if (presentWindow) {
        // An installed presenter takes onModal along and calls it while the window is shown;
        // without one, onModal runs on a window never shown.
        presentWindow(window, onModal);
    } else if (onModal) {
        onModal(window);
    }
}
