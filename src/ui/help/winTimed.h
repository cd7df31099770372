#pragma once

#include <QDialog>
#include <cstdint>

#include "ui/help/DiskShapes.h"
#include "ui/help/EdgeLocks.h"
#include "ui/help/ProgramPictures.h"

class QLabel;
class QPainter;
class QPushButton;
class QTextEdit;
class QTimer;
class PaintCanvas;

// The self-closing message window. It reads the close delay (whole seconds) from
// App::iGlobalInteger and the countdown's drawing style from App::fGlobalBoolean while it is
// created, shows its message beside a countdown disk that fills up as the delay runs out, and
// closes itself when the delay is over. A click on the disk lengthens the delay by 1.4 and
// restarts the countdown; "Done" closes the window at once.
class winTimed : public QDialog {
    Q_OBJECT
  public:
    // The close delay is held within these bounds: a delay of zero or less would make the
    // countdown timer fire without pause, and clicks must not grow it past what a timer holds.
    static constexpr double kShortestCloseDelayMs = 1000;
    static constexpr double kLongestCloseDelayMs = 3'600'000;
    // One countdown step: 128 steps make a full turn.
    static constexpr double kDeltaCircle = 0.0490875;
    static constexpr double kStartAngle = -1.5708;
    static constexpr double kFullTurn = 6.2832;
    static constexpr double kHeldSweep = 6.2732;

    winTimed();
    ~winTimed() override;

    // Controls.
    QPushButton* pbDone() const { return pbDone_; }
    QTextEdit* taMessage() const { return taMessage_; }
    QTimer* tiAutoClose() const { return tiAutoClose_; }
    PaintCanvas* cnvDisk() const { return cnvDisk_; }
    QTimer* tiChangeCanvas() const { return tiChangeCanvas_; }
    QLabel* labMessage() const { return labMessage_; }
    PaintCanvas* cnvIcon() const { return cnvIcon_; }

    // Handlers of the controls.
    void pbDone_Opening();
    void pbDone_Pressed();
    void taMessage_Opening();
    void tiAutoClose_Action();
    void cnvDisk_Paint(QPainter& g);
    bool cnvDisk_MouseDown();
    void cnvDisk_MouseUp();
    void tiChangeCanvas_Action();
    void cnvIcon_Paint(QPainter& g);

    // Sizes the window to a long message in taMessage and places it on the main display.
    void AdjustWindowSize();
    // The window width that gives the message in taMessage a 1.61 : 1 window.
    int64_t BestWidth();

    // True once the window has closed, by its timer or by Done.
    bool isClosed() const { return closed_; }

    CountdownDisk::ArcShape theArc;
    double deltaCircle = 0;
    CountdownDisk::OvalShape theOvalBoundary;
    double howLongMillisecond = 0;
    bool edge = false;
    SharedPicture iconPic;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void _Layout();
    void _CreateControls0();
    void Event_Opening();
    void closeWindow();
    void endTimers();
    // Starts both timers for the present close delay.
    void startCountdown();

    QPushButton* pbDone_ = nullptr;
    QTextEdit* taMessage_ = nullptr;
    QTimer* tiAutoClose_ = nullptr;
    PaintCanvas* cnvDisk_ = nullptr;
    QTimer* tiChangeCanvas_ = nullptr;
    QLabel* labMessage_ = nullptr;
    PaintCanvas* cnvIcon_ = nullptr;
    EdgeLocks locks_;
    bool closed_ = false;
};
