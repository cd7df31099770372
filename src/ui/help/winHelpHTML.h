#pragma once

#include <QFileInfo>
#include <string>

#include "ui/help/HelpWindowFrame.h"

class QTextBrowser;

// The help window for a topic whose content is HTML: a read-only HTML viewer above the Done
// button. It measures the plain text of its HTML when it has to size itself to the text.
class winHelpHTML : public HelpWindowFrame {
    Q_OBJECT
  public:
    winHelpHTML();
    // Builds the window from an HTML file (at most 500000 bytes) or an HTML text and sizes it
    // to the text, without showing it. The help display does not use these.
    winHelpHTML(const std::string& title, const QFileInfo& file);
    winHelpHTML(const std::string& title, const std::string& html);

    QTextBrowser* HV_Help() const { return HV_Help_; }

    // Sizes, titles and fills the window, then shows it modally; returns when it has closed.
    // Width or height 0 sizes the window to the text; topic number -1 shows no number.
    void PrepareAndShowWindowHTML(const std::string& content, const std::string& title,
                                  int64_t width, int64_t height, int64_t topicNumber);

    // The plain text of an HTML text, used to measure it; empty after a failure.
    static std::string RawStringFromHTML(const std::string& html);

    std::string contentHTML;
    std::string justTextHTML;

  private:
    void _CreateControls0();
    void AdjustWindowSizeHelpHTML(const std::string& text, int64_t width, int64_t height);

    QTextBrowser* HV_Help_ = nullptr;
};
