#pragma once

#include <string>

#include "ui/help/HelpWindowFrame.h"

class QTextEdit;

// The help window for a topic in plain text: a scrolling text area, which the user reads but
// cannot edit, above the Done button.
class winHelpSimple : public HelpWindowFrame {
    Q_OBJECT
  public:
    winHelpSimple();

    QTextEdit* taHelp() const { return taHelp_; }

    // Sizes, titles and fills the window, then shows it modally; returns when it has closed.
    // Width or height 0 sizes the window to the text; topic number -1 shows no number.
    void PrepareAndShowWindowSimple(const std::string& content, const std::string& title,
                                    int64_t width, int64_t height, int64_t topicNumber);

    std::string contentSimpleText;

  private:
    void _CreateControls0();
    void AdjustWindowSizeHelpSimple(int64_t width, int64_t height);

    QTextEdit* taHelp_ = nullptr;
};
