#pragma once

#include <functional>

#include "platform/core/HeadlessServices.h"

// The desktop services on Qt: message boxes, dialogs, modal windows, the keyboard, the screen and
// font metrics; the clock, chance, logs and user folders are the headless ones.
class QtServices : public HeadlessServices {
  public:
    // How an error report is shown; the application installs its report window here.
    using ReportPresenter = std::function<void(const std::string& report)>;

    void messageBox(const std::string& text) override;
    void beep() override;
    void showErrorReport(const std::string& report) override;

    bool shiftDown() override;
    bool optionDown() override;

    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override;
    bool pageSetupDialog(QPrinter& printer) override;
    bool printDialog(QPrinter& printer) override;

    void runModal(QWidget& window) override;

    ScreenArea availableScreenArea() override;
    TextSize measureText(const std::string& text, const std::string& fontFamily, double pointSize,
                         bool bold) override;

    void setReportPresenter(ReportPresenter presenter) { presenter_ = std::move(presenter); }

  private:
    ReportPresenter presenter_;
};
