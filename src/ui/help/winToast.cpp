/*
 * Shows a short message beside the program icon in a tool window that closes itself after a
 * bounded time and is deleted on close. The constructor sets up the frame, creates the label, the
 * icon canvas and the hide timer, and loads the icon. ShowToast then fits the height to the
 * trimmed message, sets the title bar, places the window and starts the single-shot timer, whose
 * timeout closes it. The EdgeLocks built for 360 x 100 keep the label stretched with the window
 * and the icon at the top left on every resize.
 */
#include "ui/help/winToast.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "ui/help/MessageLabel.h"
#include "ui/help/PaintCanvas.h"
#include "ui/help/PictureFit.h"

namespace {

constexpr const char* kClass = "winToast";
constexpr QSize kLayoutSize(360, 100);

// Trimmed of white space at both ends, then cut to its first characters.
QString cutMessage(const std::string& message, int longest) {
    // Counting in UCS-4 code points keeps a character outside the Basic Multilingual Plane whole
    // when cutting; for example, 650 code points become the first 600.
    QList<uint> characters = QString::fromStdString(message).trimmed().toUcs4();
    if (characters.size() > longest) {
        characters.resize(longest);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             characters.size());
}

}  // namespace

winToast::winToast() : locks_(kLayoutSize) {
    _Layout();
    _CreateControls0();
    Event_Opening();
}

void winToast::_Layout() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle("Toast Win!");
    // Only the height may change, between 100 and 1000 pixels, and later resize calls are held
    // within these bounds.
    setMinimumSize(360, 100);
    setMaximumSize(360, 1000);
    resize(kLayoutSize);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void winToast::_CreateControls0() {
    labMessage_ = NewMessageLabel("Untitled", this);
    labMessage_->setAutoFillBackground(true);
    // Locked on all edges, the label grows with the window when ShowToast makes it taller.
    locks_.add(labMessage_, QRect(67, 20, 273, 62), EdgeLocks::All);

    HideTimer_ = new QTimer(this);
    HideTimer_->setInterval(1000);
    connect(HideTimer_, &QTimer::timeout, this, &winToast::HideTimer_Action);

    cnvIcon_ = new PaintCanvas(this);
    cnvIcon_->setObjectName("cnvIcon");
    cnvIcon_->setFocusPolicy(Qt::NoFocus);
    cnvIcon_->setAutoFillBackground(true);
    cnvIcon_->onPaint = [this](QPainter& g) { cnvIcon_Paint(g); };
    locks_.add(cnvIcon_, QRect(7, 7, 48, 48), EdgeLocks::Left | EdgeLocks::Top);
}

void winToast::Event_Opening() {
    guarded(where::windowEvent(kClass, "Opening"), [&] { iconPic = appIconVelmoraPrint(); });
}

// Below 100 characters the height stays; otherwise it is multiplied in steps of 100 characters, so
// 250 characters on a 100-pixel window give 100 * 2.2 = 220, and 500 or more give 400.
int winToast::HeightForMessage(int64_t characters, int height) {
    if (characters < 100) {
        return height;
    }
    const double factor = characters < 200   ? 1.6
                          : characters < 300 ? 2.2
                          : characters < 400 ? 2.8
                          : characters < 500 ? 3.4
                                             : 4.0;
    return static_cast<int>(height * factor);
}

void winToast::ShowToast(const std::string& message, const std::string& title, double seconds,
                         QWidget* parent) {
    guarded(where::windowMethod(kClass, "ShowToast"), [&] {
        const QString text = cutMessage(message, kLongestMessage);
        // Counted in code points, as cutMessage cuts, so the count never exceeds kLongestMessage.
        const int64_t characters = text.toUcs4().size();
        if (characters < 100) {
            labMessage_->setAlignment(Qt::AlignCenter);
        }
        resize(width(), HeightForMessage(characters, height()));
        // A hidden window receives its resize event only when shown, so the locks are applied here
        // for the new size at once.
        locks_.apply(size());
        labMessage_->setText(text);

        const QString trimmedTitle = QString::fromStdString(title).trimmed();
        setWindowFlag(Qt::FramelessWindowHint, trimmedTitle.isEmpty());
        if (!trimmedTitle.isEmpty()) {
            setWindowTitle(trimmedTitle);
        }

        // std::clamp returns a NaN unchanged because both of its comparisons are false; the check
        // below catches that case, since a NaN is the only value unequal to itself.
        timeoutSeconds = std::clamp(seconds, kShortestSeconds, kLongestSeconds);
        if (!(timeoutSeconds == timeoutSeconds)) {
            timeoutSeconds = kShortestSeconds;  // not a number
        }

        int left = 0;
        int top = 0;
        if (parent != nullptr) {
            const QRect p = parent->geometry();
            // Centred over the parent's geometry: a parent at x 100 that is 800 wide, with a toast
            // 360 wide, gives left = 100 + 220 = 320.
            left = static_cast<int>(p.x() + (p.width() - width()) / 2.0);
            top = static_cast<int>(p.y() + (p.height() - height()) / 2.0);
        } else {
            const ScreenArea area = services().availableScreenArea();
            left = area.left + (area.width - width()) / 2;
            // Centred across the available area, with the bottom edge 200 pixels above the area's
            // bottom: an area of top 0 and height 1000 puts a 100-high toast at top 700.
            top = area.top + area.height - height() - 200;
        }
        setGeometry(left, top, width(), height());

        HideTimer_->setSingleShot(true);
        // Seconds become milliseconds, so 2.5 gives 2500, and the single shot means one timeout
        // closes the window.
        HideTimer_->start(static_cast<int>(timeoutSeconds * 1000));
        show();
        // Lets the window handle pending events for up to 10 ms, so it appears before ShowToast
        // returns to a caller that may keep the event loop busy.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    });
}

void winToast::HideTimer_Action() {
    // With WA_DeleteOnClose set in _Layout, closing also deletes the window, so nothing may use it
    // after the timeout.
    guarded(where::controlEvent(kClass, "HideTimer", "Action"), [&] { close(); });
}

void winToast::cnvIcon_Paint(QPainter& g) {
    guarded(where::controlEvent(kClass, "cnvIcon", "Paint"),
            [&] { DrawPictureFitted(g, iconPic.get(), cnvIcon_->width(), cnvIcon_->height()); });
}

bool winToast::hasTitleBar() const {
    return !windowFlags().testFlag(Qt::FramelessWindowHint);
}

// Every size change, whether from the user or from ShowToast, moves the locked controls again.
void winToast::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    locks_.apply(size());
}
