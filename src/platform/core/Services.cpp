/*
 * Holds the installed services in a function-local slot that starts out headless, and hands every
 * caller the same static ShownOnce wrapper. The wrapper looks up the slot on each call, so
 * references kept from services() stay valid after installServices swaps the implementation.
 * Message boxes and error reports pass through OneComputation: only the first showing reaches the
 * screen and repeats go to the system log. Every other call goes straight through to whatever is
 * installed at that moment.
 */
#include "platform/core/Services.h"

#include "platform/core/HeadlessServices.h"
#include "platform/core/OneComputation.h"

namespace {

std::unique_ptr<Services>& slot() {
    // The static is built on first use, so calls made before any install already find the headless
    // services.
    static std::unique_ptr<Services> installed = std::make_unique<HeadlessServices>();
    return installed;
}

// What services() hands out: the installed services behind the one-computation filter, so that
// no caller can flood the screen with a repeated message or stacked error reports.
class ShownOnce final : public Services {
  public:
    void messageBox(const std::string& text) override {
        // A text that OneComputation reports as already shown is written to the system log instead
        // of opening another box.
        if (OneComputation::FirstShowing(text)) {
            inner().messageBox(text);
        } else {
            inner().systemLog(text);
        }
    }
    void showErrorReport(const std::string& report) override {
        // FirstReport takes no text, so the first report goes to the screen and any further one
        // goes to the log, whatever its contents.
        if (OneComputation::FirstReport()) {
            inner().showErrorReport(report);
        } else {
            inner().systemLog(report);
        }
    }

    void beep() override { inner().beep(); }
    void systemLog(const std::string& line) override { inner().systemLog(line); }
    LocalDateTime now() override { return inner().now(); }
    double randomNumber() override { return inner().randomNumber(); }
    int64_t randomInRange(int64_t low, int64_t high) override {
        return inner().randomInRange(low, high);
    }
    bool shiftDown() override { return inner().shiftDown(); }
    bool optionDown() override { return inner().optionDown(); }
    std::string specialFolder(SpecialFolder folder) override {
        return inner().specialFolder(folder);
    }
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override {
        return inner().openFileDialog(request);
    }
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override {
        return inner().saveFileDialog(request);
    }
    bool pageSetupDialog(QPrinter& printer) override { return inner().pageSetupDialog(printer); }
    bool printDialog(QPrinter& printer) override { return inner().printDialog(printer); }
    void runModal(QWidget& window) override { inner().runModal(window); }
    ScreenArea availableScreenArea() override { return inner().availableScreenArea(); }
    TextSize measureText(const std::string& text, const std::string& fontFamily, double pointSize,
                         bool bold) override {
        return inner().measureText(text, fontFamily, pointSize, bold);
    }

  private:
    // This reads the slot on every call instead of keeping a reference, so a swap by
    // installServices takes effect on the very next call.
    static Services& inner() { return *slot(); }
};

}  // namespace

Services& services() {
    static ShownOnce filtered;
    return filtered;
}

std::unique_ptr<Services> installServices(std::unique_ptr<Services> next) {
    // After the swap, the slot owns the new services and `next` owns the old ones, which are
    // handed back to the caller.
    std::swap(slot(), next);
    return next;
}
