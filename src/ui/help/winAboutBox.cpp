/*
 * Builds and runs the About box, a single fixed-size instance. Instance creates it the first time,
 * and WA_DeleteOnClose with a QPointer means a closed box is deleted and the next call builds a
 * new one. The constructor lays out the window, creates the controls with placeholder texts, and
 * then runs each control's Opening handler to fill in the real texts. controls_ keeps the controls
 * in creation order, which HideControl relies on to move the following controls up and shorten the
 * window.
 */
#include "ui/help/winAboutBox.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "platform/core/Checked.h"
#include "platform/core/Color.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "ui/controls/StaticURL.h"
#include "ui/help/AboutTexts.h"
#include "ui/help/AboutVersionData.h"
#include "ui/help/PaintCanvas.h"
#include "ui/help/ProgramPictures.h"

namespace {

constexpr const char* kClass = "winAboutBox";

QPointer<winAboutBox>& theInstance() {
    // A QPointer turns null when the box it points to is deleted, so Instance never returns a
    // deleted box.
    static QPointer<winAboutBox> instance;
    return instance;
}

QFont systemFont(bool bold) {
    QFont font;
    font.setBold(bold);
    return font;
}

QFont smallSystemFont() {
    QFont font;
    // Two points under the default size, but never below 8.
    font.setPointSizeF(std::max(8.0, font.pointSizeF() - 2));
    return font;
}

void setTextColour(QWidget* control, QColor colour) {
    QPalette colours = control->palette();
    colours.setColor(QPalette::WindowText, colour);
    // Both roles are set so the colour applies to labels and text controls alike.
    colours.setColor(QPalette::Text, colour);
    control->setPalette(colours);
}

}  // namespace

winAboutBox* winAboutBox::Instance() {
    QPointer<winAboutBox>& instance = theInstance();
    if (!instance) {
        instance = new winAboutBox();
    }
    return instance;
}

winAboutBox::winAboutBox() {
    _Layout();
    _CreateControls0();
    openControls();
}

void winAboutBox::_Layout() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(QString());
    // The size is fixed; only HideControl changes it, through setFixedHeight.
    setFixedSize(320, 400);
}

QLabel* winAboutBox::addLabel(const char* name, QRect place, const QFont& font,
                              const char* layoutText, bool multiline) {
    // layoutText is a placeholder that the control's Opening handler replaces.
    auto* label = new QLabel(layoutText, this);
    label->setObjectName(name);
    setTextColour(label, Qt::black);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(multiline);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAutoFillBackground(true);
    // Order in controls_ is creation order, and HideControl works from that order.
    controls_.push_back(label);
    return label;
}

void winAboutBox::_CreateControls0() {
    Icon64_ = new PaintCanvas(this);
    Icon64_->setObjectName("Icon64");
    Icon64_->setGeometry(128, 8, 64, 64);
    Icon64_->setFocusPolicy(Qt::NoFocus);
    // The backdrop: the picture at the canvas's top-left corner, at its own size.
    Icon64_->onPaint = [picture = ::Icon64()](QPainter& g) {
        if (picture) {
            g.drawImage(QPointF(0, 0), *picture);
        }
    };
    controls_.push_back(Icon64_);

    labName_ = addLabel("labName", {20, 84, 280, 19}, systemFont(true), "APP_NAME", false);
    labVersion_ =
        addLabel("labVersion", {20, 115, 280, 30}, smallSystemFont(), "App.Version", true);
    labDescription_ = addLabel("labDescription", {24, 150, 280, 39}, smallSystemFont(),
                               "ABOUT_BOX_DESCRIPTION", true);

    taCredits_ = new QPlainTextEdit("ABOUT_BOX_CREDITS", this);
    taCredits_->setObjectName("taCredits");
    QPalette colours = taCredits_->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    taCredits_->setPalette(colours);
    taCredits_->setGeometry(20, 200, 280, 96);
    taCredits_->setFont(smallSystemFont());
    taCredits_->setReadOnly(true);
    // Tab moves focus out of the read-only credits instead of typing a tab.
    taCredits_->setTabChangesFocus(true);
    taCredits_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    taCredits_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    controls_.push_back(taCredits_);

    labCopyright_ = addLabel("labCopyright", {20, 340, 280, 14}, smallSystemFont(),
                             "COPYRIGHT_PREFIX + AUTHOR_NAME", true);

    suHomePage_ = new StaticURL(this);
    suHomePage_->setObjectName("suHomePage");
    suHomePage_->setTextColor(Color::fromHex(0x0000CC));
    suHomePage_->setGeometry(24, 363, 267, 17);
    suHomePage_->setFont(systemFont(false));
    suHomePage_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    suHomePage_->setText("APP_HOME_PAGE_STRING");
    // The link's callback is routed to this window's handler.
    suHomePage_->OpenStaticURL = [this](StaticURL& link) { suHomePage_OpenStaticURL(&link); };
    controls_.push_back(suHomePage_);

    labReleaseDate_ = addLabel("labReleaseDate", {20, 310, 280, 20}, smallSystemFont(),
                               "RELEASE_DATE_TITLE + RELEASE_DATE", false);

    pbDone_ = new QPushButton("Done", this);
    pbDone_->setObjectName("pbDone");
    pbDone_->setGeometry(270, 8, 40, 17);
    pbDone_->setFont(smallSystemFont());
    pbDone_->setDefault(true);
    connect(pbDone_, &QPushButton::clicked, this, &winAboutBox::pbDone_Pressed);
    controls_.push_back(pbDone_);
}

void winAboutBox::openControls() {
    // The handlers run only after every control exists; each writes its own control's text.
    labName_Opening(labName_);
    labVersion_Opening(labVersion_);
    labDescription_Opening(labDescription_);
    taCredits_Opening(taCredits_);
    labCopyright_Opening(labCopyright_);
    // The link turns blue and underlined, then hands over to suHomePage_OpenStaticURL.
    suHomePage_->Event_Opening();
    labReleaseDate_Opening(labReleaseDate_);
}

void winAboutBox::labName_Opening(QLabel* label) {
    guarded(where::controlEvent(kClass, "labName", "Opening"),
            [&] { label->setText(QString::fromUtf8(AboutTexts::kProgramName)); });
}

void winAboutBox::labVersion_Opening(QLabel* label) {
    guarded(where::controlEvent(kClass, "labVersion", "Opening"), [&] {
        const AboutVersionData& app = aboutVersionData();
        label->setText(QString::fromStdString(
            AboutTexts::VersionLine(app.MajorVersion, app.MinorVersion, app.Version)));
    });
}

void winAboutBox::labDescription_Opening(QLabel* label) {
    guarded(where::controlEvent(kClass, "labDescription", "Opening"), [&] {
        label->setText(
            QString::fromStdString(AboutTexts::DescriptionText(aboutVersionData().Description)));
    });
}

void winAboutBox::taCredits_Opening(QPlainTextEdit* area) {
    guarded(where::controlEvent(kClass, "taCredits", "Opening"), [&] {
        const std::string credits = AboutTexts::CreditsText();
        // Empty credits hide the area in place; HideControl is not called, so nothing moves and
        // the height stays the same.
        if (credits.empty()) {
            area->setVisible(false);
        } else {
            area->setPlainText(QString::fromStdString(credits));
        }
    });
}

void winAboutBox::labCopyright_Opening(QLabel* label) {
    guarded(where::controlEvent(kClass, "labCopyright", "Opening"), [&] {
        label->setText(
            QString::fromStdString(AboutTexts::CopyrightLine(aboutVersionData().Copyright)));
    });
}

void winAboutBox::suHomePage_OpenStaticURL(StaticURL* link) {
    guarded(where::controlEvent(kClass, "suHomePage", "OpenStaticURL"), [&] {
        link->setText(QString::fromUtf8(AboutTexts::kHomePageCaption));
        link->URL = std::string(AboutTexts::kHomePageAddress);
        // The caption is set first; an empty caption falls back to the address.
        if (link->text().isEmpty()) {
            link->setText(QString::fromStdString(link->URL));
        }
        if (link->URL.empty()) {
            // Without an address the link is hidden, whatever caption it had.
            link->setVisible(false);
        }
    });
}

void winAboutBox::labReleaseDate_Opening(QLabel* label) {
    guarded(where::controlEvent(kClass, "labReleaseDate", "Opening"), [&] {
        // Only the date of the build date-time is used, formatted for the default locale.
        const QDate built = aboutVersionData().BuildDateTime().date();
        label->setText(QString::fromStdString(AboutTexts::ReleaseDateLine(built, QLocale())));
    });
}

void winAboutBox::pbDone_Pressed() {
    guarded(where::controlEvent(kClass, "pbDone", "Pressed"), [&] { close(); });
}

QWidget* winAboutBox::ControlAt(int64_t index) const {
    // The index is checked by checked::at.
    return checked::at(controls_, index);
}

void winAboutBox::HideControl(QWidget* control) {
    guarded(where::windowMethod(kClass, "HideControl"), [&] {
        if (checked::deref(control).isHidden()) {
            // An already hidden control returns early, so it is never moved up a second time.
            return;
        }
        int64_t index = 0;
        // Finds the control's position in controls_ by comparing pointers.
        while (ControlAt(index) != control) {
            ++index;
        }
        // The gap is measured to the next control in creation order. Hiding taCredits (y 200),
        // whose next control is labCopyright (y 340), gives 140. Every control from taCredits
        // onward then moves up 140 and the window goes from 400 to 260.
        const int distance = ControlAt(index + 1)->y() - control->y();
        control->setVisible(false);
        for (int64_t i = index; i < ControlCount(); ++i) {
            QWidget* moved = ControlAt(i);
            moved->move(moved->x(), moved->y() - distance);
        }
        setFixedHeight(height() - distance);
    });
}

void ShowAboutBox() {
    // Instance reuses a box that is still open, or builds a new one.
    services().runModal(*winAboutBox::Instance());
}
