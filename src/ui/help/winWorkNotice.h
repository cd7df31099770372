#pragma once

#include <QWidget>

#include "ui/help/ProgramPictures.h"

class QCloseEvent;
class QLabel;
class QPainter;
class PaintCanvas;

// The notice that the program is at work while none of its other windows is on screen: the
// program's icon and a short text under the title "Be Patient", as the self-closing "Be Patient"
// message shows them, without a button or a countdown. It blocks nothing and stays until the work
// ends and its owner deletes it: a close request from the window manager is refused meanwhile.
class winWorkNotice : public QWidget {
  public:
    static constexpr const char* kTitle = "Be Patient";
    static constexpr const char* kMessage = "Checking and opening the design.";

    winWorkNotice();

    QLabel* labMessage() const { return labMessage_; }
    PaintCanvas* cnvIcon() const { return cnvIcon_; }

    void cnvIcon_Paint(QPainter& g);

    SharedPicture iconPic;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void _Layout();
    void _CreateControls0();
    void Event_Opening();
    // In the upper third of the main display, centred across it, where the self-closing message
    // shows.
    void placeOnMainDisplay();

    QLabel* labMessage_ = nullptr;
    PaintCanvas* cnvIcon_ = nullptr;
};
