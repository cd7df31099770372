#pragma once

#include <QDialog>
#include <string>

#include "ui/help/EdgeLocks.h"
#include "ui/help/HelpWindowSizing.h"

class QPushButton;

// What the two help windows share: a movable modal window of 414 x 446 (200 x 200 to
// 1500 x 3000) with a content control 20 points inside its edges and the "Done" button at its
// lower right, the sizing and placing of the window, its title and the Done button.
class HelpWindowFrame : public QDialog {
    Q_OBJECT
  public:
    QPushButton* pbDone() const { return pbDone_; }

    // Done: with Option held, a "WindowSizeInfo" note on the Desktop first; then the window
    // closes.
    void pbDone_Pressed();

  protected:
    // className names the window in failure reports; layoutTitle is the title before sizing.
    HelpWindowFrame(const char* className, const std::string& layoutTitle);

    // Adds the content control (created first, so first in tab order) and then the Done button.
    void _CreateControls0(QWidget* content);
    // Sets width, height, top and left from the sizing rule for this text and preferred size.
    void AdjustWindowSize(const std::string& text, const std::string& fontFamily, int64_t width,
                          int64_t height, const char* methodName);
    // The title for the window's present size.
    void SetHelpTitle(const std::string& title, int64_t topicNumber);

    void resizeEvent(QResizeEvent* event) override;

    const char* className_;

  private:
    void _Layout(const std::string& layoutTitle);

    QPushButton* pbDone_ = nullptr;
    EdgeLocks locks_;
};
