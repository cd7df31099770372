/*
 * Shows the program icon and a fixed message in a 360 x 100 dialog-styled window that refuses to
 * close. The constructor sets up the frame, places the icon canvas and the centred label at fixed
 * positions, loads the icon and moves the window onto the main display. cnvIcon_Paint draws the
 * loaded icon each time the canvas paints.
 */
#include "ui/help/winWorkNotice.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "ui/help/MessageLabel.h"
#include "ui/help/PaintCanvas.h"
#include "ui/help/PictureFit.h"

namespace {

constexpr const char* kClass = "winWorkNotice";
constexpr QSize kLayoutSize(360, 100);

}  // namespace

winWorkNotice::winWorkNotice() {
    _Layout();
    _CreateControls0();
    Event_Opening();
}

void winWorkNotice::_Layout() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(kTitle);
    setFixedSize(kLayoutSize);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
}

void winWorkNotice::_CreateControls0() {
    cnvIcon_ = new PaintCanvas(this);
    cnvIcon_->setObjectName("cnvIcon");
    cnvIcon_->setFocusPolicy(Qt::NoFocus);
    cnvIcon_->onPaint = [this](QPainter& g) { cnvIcon_Paint(g); };
    cnvIcon_->setGeometry(20, 26, 48, 48);

    labMessage_ = NewMessageLabel(kMessage, this);
    labMessage_->setAlignment(Qt::AlignCenter);
    labMessage_->setGeometry(84, 20, 256, 60);
}

void winWorkNotice::Event_Opening() {
    guarded(where::windowEvent(kClass, "Opening"), [&] {
        iconPic = appIconVelmoraPrint();
        placeOnMainDisplay();
    });
}

void winWorkNotice::placeOnMainDisplay() {
    const ScreenArea area = services().availableScreenArea();
    // Centred horizontally, with the top at a third of the free height: an area of top 0 and
    // height 900 puts the 100-high window at 266.
    move(area.left + (area.width - width()) / 2, area.top + (area.height - height()) / 3);
}

void winWorkNotice::cnvIcon_Paint(QPainter& g) {
    guarded(where::controlEvent(kClass, "cnvIcon", "Paint"),
            [&] { DrawPictureFitted(g, iconPic.get(), cnvIcon_->width(), cnvIcon_->height()); });
}

void winWorkNotice::closeEvent(QCloseEvent* event) {
    // Ignoring every close event also stops close() called from code, so the window goes away only
    // when it is deleted.
    event->ignore();
}
