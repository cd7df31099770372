/*
 * Declares the Qt implementation of the Services interface, overriding each service, plus a hook
 * through which the application installs its error-report window.
 */
#pragma once

#include <functional>
#include <random>

#include "platform/Services.h"

// The desktop services on Qt.
class QtServices : public Services {
public:
    // How an error report is shown; the application installs its report window here.
    using ReportPresenter = std::function<void(const std::string& report)>;

    QtServices();

    void messageBox(const std::string& text) override;
    void beep() override;
    void systemLog(const std::string& line) override;
    void showErrorReport(const std::string& report) override;

    LocalDateTime now() override;
    double randomNumber() override;
    int64_t randomInRange(int64_t low, int64_t high) override;

    bool shiftDown() override;
    bool optionDown() override;

    std::string specialFolder(SpecialFolder folder) override;

    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override;
    bool pageSetupDialog(QPrinter& printer) override;
    bool printDialog(QPrinter& printer) override;

    void runModal(QWidget& window) override;

    ScreenArea availableScreenArea() override;
    TextSize measureText(const std::string& text, const std::string& fontFamily, double pointSize,
                         bool bold) override;

    // Replaces any earlier presenter; an empty one sends reports back to the fallback warning box.
    void setReportPresenter(ReportPresenter presenter) { presenter_ = std::move(presenter); }

private:
    ReportPresenter presenter_;
    // One generator serves both random methods and is seeded in the constructor.
    std::mt19937_64 random_;
};
