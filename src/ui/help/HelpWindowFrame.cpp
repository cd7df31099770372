/*
 * Builds the modal dialog that both help windows share and keeps its controls placed as it changes
 * size. A subclass passes its content control to _CreateControls0, then calls AdjustWindowSize and
 * SetHelpTitle. Every layout rectangle is registered with locks_, and locks_.apply is rerun after
 * each size change. The Done handler can write a size note before it closes the window.
 */
#include "ui/help/HelpWindowFrame.h"

#include <QPushButton>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "ui/help/HelpWindowTitle.h"

namespace {
// locks_ is given the same size that _Layout resizes to, so the rectangles in _CreateControls0 are
// in this 414 x 446 frame. The content at 20,20,374,379 leaves 20 points on the left and right (20
// + 374 + 20 = 414) and 47 at the bottom (446 - 399). Done at 314,411,80,20 leaves 20 on the right
// and 15 at the bottom.
constexpr QSize kLayoutSize(414, 446);
}  // namespace

HelpWindowFrame::HelpWindowFrame(const char* className, const std::string& layoutTitle)
    : className_(className), locks_(kLayoutSize) {
    _Layout(layoutTitle);
}

void HelpWindowFrame::_Layout(const std::string& layoutTitle) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(QString::fromStdString(layoutTitle));
    setMinimumSize(200, 200);
    setMaximumSize(1500, 3000);
    resize(kLayoutSize);
}

void HelpWindowFrame::_CreateControls0(QWidget* content) {
    content->setParent(this);
    locks_.add(content, QRect(20, 20, 374, 379), EdgeLocks::All);

    pbDone_ = new QPushButton("Done", this);
    pbDone_->setObjectName("pbDone");
    pbDone_->setDefault(true);
    locks_.add(pbDone_, QRect(314, 411, 80, 20), EdgeLocks::Right | EdgeLocks::Bottom);
    connect(pbDone_, &QPushButton::clicked, this, &HelpWindowFrame::pbDone_Pressed);
    // Places the controls for the size the window has now, before any resize event has arrived.
    locks_.apply(size());
}

void HelpWindowFrame::AdjustWindowSize(const std::string& text, const std::string& fontFamily,
                                       int64_t width, int64_t height, const char* methodName) {
    guarded(where::windowMethod(className_, methodName), [&] {
        HelpWindowSizing::WindowRect rect = HelpWindowSizing::HelpWindowRect(
            text, fontFamily, width, height, services().availableScreenArea());
        // resize bounds the size by the 200 x 200 to 1500 x 3000 limits from _Layout, so
        // setGeometry reads the resulting width() and height() and takes only left and top from
        // rect.
        resize(static_cast<int>(rect.width), static_cast<int>(rect.height));
        setGeometry(static_cast<int>(rect.left), static_cast<int>(rect.top), this->width(),
                    this->height());
        locks_.apply(size());
    });
}

void HelpWindowFrame::SetHelpTitle(const std::string& title, int64_t topicNumber) {
    // The development title shows the current size, so this belongs after AdjustWindowSize.
    setWindowTitle(QString::fromStdString(HelpWindowTitle(title, topicNumber, width(), height())));
}

void HelpWindowFrame::pbDone_Pressed() {
    guarded(where::controlEvent(className_, "pbDone", "Pressed"), [&] {
        if (services().optionDown()) {
            // Records the size the user has dragged the window to, with the current title, before
            // the window closes.
            WriteWindowSizeNote(width(), height(), windowTitle().toStdString());
        }
        close();
    });
}

void HelpWindowFrame::resizeEvent(QResizeEvent* event) {
    // The base handler runs first; the locks are then reapplied for the new size.
    QDialog::resizeEvent(event);
    locks_.apply(size());
}
