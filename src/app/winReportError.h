#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QtServices;

// The error-report window: a non-modal window showing the report of an unexpected exception in
// a selectable label. It deletes itself when closed.
class winReportError : public QWidget {
    Q_OBJECT
  public:
    // Builds the window, puts the text into labMessage and shows it. A failure is reported
    // through ErrorHandling::HandleException; the window is then not built (built() is false).
    explicit winReportError(const std::string& text);

    // The report label, found by its name; raises NilObjectException when it is missing.
    QLabel* labMessage() const;

    bool built() const { return built_; }

    // Runs inside the constructor after the controls exist; tests use it to make the
    // construction fail.
    static inline std::function<void()> constructionProbe;

  private:
    void _Layout();
    void CreateControls();
    void _CreateControls0();

    bool built_ = false;
};

// Shows a report in the open winReportError, or in a new one when none is open: report windows
// never stack. A window whose construction failed has already been reported (ErrorHandling keeps
// that report from opening another window) and is discarded.
void presentErrorReport(const std::string& report);

// Makes the error-report window the way the Qt services show unexpected-exception reports.
void installErrorReportWindow(QtServices& services);
