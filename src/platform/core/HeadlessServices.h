#pragma once

#include <random>

#include "platform/core/Services.h"

// Services without a desktop: notices and logs go to stderr, dialogs answer "cancelled", a modal
// window returns at once, no key is held, and text is measured as fixed-pitch. The clock, chance
// and the user folders are the real ones. The program runs on these until start-up installs the
// desktop services; the desktop and test services build on them.
class HeadlessServices : public Services {
  public:
    HeadlessServices();

    void messageBox(const std::string& text) override;
    void beep() override {}
    void systemLog(const std::string& line) override;
    void showErrorReport(const std::string& report) override;

    LocalDateTime now() override;
    double randomNumber() override;
    int64_t randomInRange(int64_t low, int64_t high) override;

    bool shiftDown() override { return false; }
    bool optionDown() override { return false; }

    std::string specialFolder(SpecialFolder folder) override;

    std::optional<std::string> openFileDialog(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFileDialog(const FileDialogRequest&) override {
        return std::nullopt;
    }
    bool pageSetupDialog(QPrinter&) override { return false; }
    bool printDialog(QPrinter&) override { return false; }

    void runModal(QWidget&) override {}

    ScreenArea availableScreenArea() override { return {0, 0, 1024, 768}; }
    // A fixed-pitch stand-in: every character is 0.6 em wide, a line is 1.2 em high.
    TextSize measureText(const std::string& text, const std::string& fontFamily, double pointSize,
                         bool bold) override;

  private:
    std::mt19937_64 random_;
};
