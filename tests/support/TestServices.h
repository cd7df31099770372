#pragma once

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/HeadlessServices.h"

// Services for tests: records every message, answers dialogs from queues, runs a fixed clock,
// and never blocks. Text is measured as fixed-pitch, as without a desktop.
class TestServices : public HeadlessServices {
  public:
    TestServices();

    void messageBox(const std::string& text) override {
        messages.push_back(text);
        if (onMessage) {
            onMessage(text);
        }
    }
    void beep() override { ++beeps; }
    void systemLog(const std::string& line) override { logLines.push_back(line); }
    void showErrorReport(const std::string& report) override;

    LocalDateTime now() override { return clock; }
    double randomNumber() override;
    int64_t randomInRange(int64_t low, int64_t high) override;

    bool shiftDown() override { return shift; }
    bool optionDown() override { return option; }

    std::string specialFolder(SpecialFolder folder) override;

    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override;
    bool pageSetupDialog(QPrinter& printer) override;
    bool printDialog(QPrinter& printer) override;

    // Records the window and hands it to the window presenter, or to onModal without one.
    void runModal(QWidget& window) override;

    ScreenArea availableScreenArea() override { return screen; }

    // How a test program that links the widgets shows a modal window: show it, call onModal with
    // it while it is shown, then close it. Its test main installs it.
    using WindowPresenter =
        std::function<void(QWidget& window, const std::function<void(QWidget&)>& onModal)>;
    static inline WindowPresenter presentWindow;

    // What happened.
    std::vector<std::string> messages;
    std::vector<std::string> logLines;
    std::vector<std::string> errorReports;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<QWidget*> modalWindows;
    int beeps = 0;
    int printDialogs = 0;
    int pageSetupDialogs = 0;

    // What to answer. An empty queue answers a dialog with "cancelled".
    LocalDateTime clock{2025, 3, 7, 9, 5, 4, 123456789};
    bool shift = false;
    bool option = false;
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    bool pageSetupAnswer = true;
    bool printAnswer = true;
    // When set, a print or page set-up dialog calls it with the printer and answers what it
    // returns; it may change the printer meanwhile as a user would (paper, orientation, a file to
    // print to).
    std::function<bool(QPrinter&)> onPrintDialog;
    std::function<bool(QPrinter&)> onPageSetupDialog;
    ScreenArea screen{0, 25, 1440, 875};
    // Desktop, Documents and the rest live below this folder (set it to a temporary one).
    std::string homeFolder = "/tmp/printvelmorix-test-home";
    // When set, the system gives no Desktop folder (an empty path).
    bool noDesktop = false;
    // Called with each window given to runModal, while it is shown; then the window is closed.
    std::function<void(QWidget&)> onModal;
    // Called with each message as it shows (to look at what else is on screen then).
    std::function<void(const std::string&)> onMessage;
    // When set, showErrorReport throws (to test the fallback).
    bool failErrorReports = false;
    std::mt19937_64 random{12345};
};
