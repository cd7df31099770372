#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

// Everything the program needs from the desktop beyond its own windows: one small interface,
// installed at start-up (QtServices) and replaced in tests (TestServices).

struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t nanosecond = 0;  // within the second
};

enum class SpecialFolder { Desktop, Documents, ApplicationData, Home, Movies, Music, Pictures };

struct FileDialogRequest {
    std::string title;
    std::string prompt;
    std::string suggestedName;
    std::string initialFolder;
    std::string nameFilter;  // for example "Velmorix Design (*.txt *.text)"
};

struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TextSize {
    double width = 0;
    double height = 0;
};

class Services {
  public:
    virtual ~Services() = default;

    // Notices and diagnostics.
    virtual void messageBox(const std::string& text) = 0;
    virtual void beep() = 0;
    virtual void systemLog(const std::string& line) = 0;
    // Shows an unexpected-exception report in a new, non-modal report window.
    virtual void showErrorReport(const std::string& report) = 0;

    // Clock and chance.
    virtual LocalDateTime now() = 0;
    virtual double randomNumber() = 0;                             // uniform in [0, 1)
    virtual int64_t randomInRange(int64_t low, int64_t high) = 0;  // both ends included

    // Keyboard state at the moment of the call. Option is Alt, or Ctrl on desktops that keep
    // Alt+click for themselves.
    virtual bool shiftDown() = 0;
    virtual bool optionDown() = 0;

    // Absolute path of a user folder, without a final "/"; empty when there is none.
    virtual std::string specialFolder(SpecialFolder folder) = 0;

    // Dialogs: the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFileDialog(const FileDialogRequest& request) = 0;
    virtual bool pageSetupDialog(QPrinter& printer) = 0;
    virtual bool printDialog(QPrinter& printer) = 0;

    // Shows a window modally and returns when it closes (tests: returns at once).
    virtual void runModal(QWidget& window) = 0;

    // Screen and text metrics.
    virtual ScreenArea availableScreenArea() = 0;
    virtual TextSize measureText(const std::string& text, const std::string& fontFamily,
                                 double pointSize, bool bold) = 0;
};

// The installed services, seen through the filter of OneComputation (a message repeated within one
// computation is logged instead of shown again). Before anything is installed, a headless
// fallback.
Services& services();
// Installs new services and returns the previous ones (so tests can restore them).
std::unique_ptr<Services> installServices(std::unique_ptr<Services> next);
