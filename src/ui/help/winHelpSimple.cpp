/*
 * Shows a plain-text help topic in a scrolling, read-only text area. The default constructor
 * builds the area and hands it to HelpWindowFrame. PrepareAndShowWindowSimple stores the text,
 * sizes the window from it, sets the title, fills the area and runs the window modally.
 */
#include "ui/help/winHelpSimple.h"

#include <QTextEdit>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace {
constexpr const char* kClass = "winHelpSimple";
}  // namespace

winHelpSimple::winHelpSimple() : HelpWindowFrame(kClass, "Show Text Help") {
    _CreateControls0();
}

void winHelpSimple::_CreateControls0() {
    taHelp_ = new QTextEdit();
    taHelp_->setObjectName("taHelp");
    // White background and black text, whatever the theme's palette.
    QPalette colours = taHelp_->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    taHelp_->setPalette(colours);
    // Read-only rather than disabled, so that a long text can still be scrolled and copied.
    taHelp_->setReadOnly(true);
    // Tab moves focus on, so the keyboard can reach Done.
    taHelp_->setTabChangesFocus(true);
    taHelp_->setLineWrapMode(QTextEdit::WidgetWidth);
    // Text wraps at the area's width, so only vertical scrolling is needed. Keeping that bar
    // always on stops the text from reflowing when it first overflows.
    taHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    taHelp_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HelpWindowFrame::_CreateControls0(taHelp_);
}

void winHelpSimple::PrepareAndShowWindowSimple(const std::string& content, const std::string& title,
                                               int64_t width, int64_t height, int64_t topicNumber) {
    guarded(where::windowMethod(kClass, "PrepareAndShowWindowSimple"), [&] {
        contentSimpleText = content;
        // Sizing reads contentSimpleText, so the text must be stored first.
        AdjustWindowSizeHelpSimple(width, height);
        SetHelpTitle(title, topicNumber);
        taHelp_->setPlainText(QString::fromStdString(contentSimpleText));
        services().runModal(*this);
    });
}

void winHelpSimple::AdjustWindowSizeHelpSimple(int64_t width, int64_t height) {
    AdjustWindowSize(contentSimpleText, "System", width, height, "AdjustWindowSizeHelpSimple");
}
