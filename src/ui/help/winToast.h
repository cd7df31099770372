#pragma once

#include <QWidget>
#include <string>

#include "ui/help/EdgeLocks.h"
#include "ui/help/ProgramPictures.h"

class QLabel;
class QPainter;
class QTimer;
class PaintCanvas;

// A short message with the program's icon in a small window that does not block its caller,
// placed over a parent window (or low on the main display) and closed by its own timer. Create
// it with new: it deletes itself when it closes.
class winToast : public QWidget {
    Q_OBJECT
  public:
    // The display time is held within these bounds.
    static constexpr double kShortestSeconds = 2;
    static constexpr double kLongestSeconds = 60;
    static constexpr int kLongestMessage = 600;

    winToast();

    QLabel* labMessage() const { return labMessage_; }
    QTimer* HideTimer() const { return HideTimer_; }
    PaintCanvas* cnvIcon() const { return cnvIcon_; }

    // Fits the window to the message, shows or hides the title bar (an empty title hides it),
    // places the window, starts the hide timer and shows the window; returns at once.
    void ShowToast(const std::string& message, const std::string& title, double seconds,
                   QWidget* parent);

    void HideTimer_Action();
    void cnvIcon_Paint(QPainter& g);

    bool hasTitleBar() const;

    // The window height for a message of n characters on a window of this height.
    static int HeightForMessage(int64_t characters, int height);

    double timeoutSeconds = 0;
    SharedPicture iconPic;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void _Layout();
    void _CreateControls0();
    void Event_Opening();

    QLabel* labMessage_ = nullptr;
    QTimer* HideTimer_ = nullptr;
    PaintCanvas* cnvIcon_ = nullptr;
    EdgeLocks locks_;
};
