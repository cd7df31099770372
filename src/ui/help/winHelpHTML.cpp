/*
 * Shows a help topic written in HTML in a read-only text browser, and reduces HTML to plain text
 * so that the shared frame can size the window to its words. The default constructor builds the
 * browser and hands it to HelpWindowFrame, and each other entry point fills that browser.
 * PrepareAndShowWindowHTML keeps the content in contentHTML and its plain text in justTextHTML. It
 * then sizes the window, titles it, loads the HTML and runs the window modally. Each entry point
 * runs its body inside guarded, with a location that names the class and the method.
 */
#include "ui/help/winHelpHTML.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"

namespace {

constexpr const char* kClass = "winHelpHTML";
// Byte limit for the file constructor; a larger file is refused with its size in kilobytes, so
// 612000 bytes is reported as 612.
constexpr qint64 kLargestFile = 500000;

QString reduceHtml(QString text) {
    const qsizetype bodyStart = text.indexOf("<body>");
    const qsizetype bodyEnd = text.indexOf("</body>");
    // 6 is the length of "<body>": the text is cut down to the body only when both tags exist and
    // something lies between them. For example, "<html><body>Hi</body>" gives start 6 and end 14,
    // and mid(12, 2) leaves "Hi".
    if (bodyStart >= 0 && bodyEnd >= 0 && bodyEnd - bodyStart > 6) {
        text = text.mid(bodyStart + 6, bodyEnd - bodyStart - 6);
    }
    // When paragraphs are tagged, source line breaks are only layout, so they become spaces before
    // each <p> becomes a line break. Doing it the other way round would erase the paragraph
    // breaks.
    if (text.contains("<p>")) {
        text.replace('\n', ' ');
        text.replace("<p>", "\n");
    }
    text.replace("&nbsp", " ");
    // Breaks and paragraph ends become newlines before the tag pass, which would otherwise delete
    // them without a trace.
    text.replace("<br/>", "\n");
    text.replace("</p>", "\n");
    // Removes every remaining tag, from "<" to ">" with no angle bracket inside, together with its
    // attributes.
    static const QRegularExpression tag("<[^<>]+>");
    text.replace(tag, QString());
    text = text.trimmed();
    // Cuts each run of three whitespace characters to its first two, so a paragraph break "\n\n"
    // survives but wider gaps shrink.
    static const QRegularExpression longRun("(\\s\\s)\\s",
                                            QRegularExpression::UseUnicodePropertiesOption);
    // One pass removes only one character per match, so it repeats: six spaces become four, then
    // three, then two.
    while (text.contains(longRun)) {
        text.replace(longRun, "\\1");
    }
    return text;
}

}  // namespace

winHelpHTML::winHelpHTML() : HelpWindowFrame(kClass, "Show HTML Help") {
    _CreateControls0();
}

void winHelpHTML::_CreateControls0() {
    HV_Help_ = new QTextBrowser();
    HV_Help_->setObjectName("HV_Help");
    HV_Help_->setReadOnly(true);
    // Links lead nowhere: the help is one page per topic.
    HV_Help_->setOpenLinks(false);
    HV_Help_->setOpenExternalLinks(false);
    // The frame takes the browser and places it above the Done button.
    HelpWindowFrame::_CreateControls0(HV_Help_);
}

// Delegates to the default constructor so the browser exists before the body uses it; the title
// gets a "HELP: " prefix.
winHelpHTML::winHelpHTML(const std::string& title, const QFileInfo& file) : winHelpHTML() {
    guarded(where::windowMethod(kClass, "Constructor"), [&] {
        services().messageBox("I do not think this code is ever called. Am I wrong?");
        setWindowTitle(QString::fromStdString("HELP: " + title));
        if (file.filePath().isEmpty()) {
            throw NilObjectException("No file item given.");
        }
        // A missing path, a folder or an oversized file only shows a message and returns, leaving
        // the window empty and unsized.
        if (!file.exists() || file.isDir()) {
            services().messageBox(
                "winHelpHTML.Constructor passed a FolderItem that does not work. Your code should "
                "not do this.");
            return;
        }
        if (file.size() > kLargestFile) {
            services().messageBox("Files of this size " +
                                  plainText(static_cast<double>(file.size()) / 1000.0) +
                                  " (kilobytes) not expected by Constructor of the winHelpHTML "
                                  "window");
            return;
        }
        QFile in(file.filePath());
        if (!in.open(QIODevice::ReadOnly)) {
            throw IOException("Cannot read " + file.filePath().toStdString());
        }
        const std::string html = QString::fromUtf8(in.readAll()).toStdString();
        in.close();
        // Relative images and style sheets in the HTML are looked up in the file's own folder.
        HV_Help_->setSearchPaths({file.absolutePath()});
        HV_Help_->setHtml(QString::fromStdString(html));
        // Width and height 0 make the frame size the window to the text.
        AdjustWindowSizeHelpHTML(RawStringFromHTML(html), 0, 0);
    });
}

// Unlike the file constructor, uses the title exactly as given.
winHelpHTML::winHelpHTML(const std::string& title, const std::string& html) : winHelpHTML() {
    guarded(where::windowMethod(kClass, "Constructor"), [&] {
        services().messageBox("I do not think this code is ever called. Am I wrong?");
        setWindowTitle(QString::fromStdString(title));
        HV_Help_->setHtml(QString::fromStdString(html));
        AdjustWindowSizeHelpHTML(RawStringFromHTML(html), 0, 0);
    });
}

void winHelpHTML::PrepareAndShowWindowHTML(const std::string& content, const std::string& title,
                                           int64_t width, int64_t height, int64_t topicNumber) {
    guarded(where::windowMethod(kClass, "PrepareAndShowWindowHTML"), [&] {
        contentHTML = content;
        // The plain text is worked out once, kept for later use, and measured before the window is
        // shown.
        justTextHTML = RawStringFromHTML(contentHTML);
        AdjustWindowSizeHelpHTML(justTextHTML, width, height);
        SetHelpTitle(title, topicNumber);
        HV_Help_->setHtml(QString::fromStdString(contentHTML));
        // Blocks until the window closes.
        services().runModal(*this);
    });
}

std::string winHelpHTML::RawStringFromHTML(const std::string& html) {
    return guarded(where::windowMethod(kClass, "RawStringFromHTML"),
                   [&] { return reduceHtml(QString::fromStdString(html)).toStdString(); });
}

void winHelpHTML::AdjustWindowSizeHelpHTML(const std::string& text, int64_t width, int64_t height) {
    // Measures the text in Helvetica and passes this method's name along with it.
    AdjustWindowSize(text, "Helvetica", width, height, "AdjustWindowSizeHelpHTML");
}
