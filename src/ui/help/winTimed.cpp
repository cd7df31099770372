/*
 * A modal message window that closes itself after a countdown. The constructor lays the window out
 * and builds the controls. It then runs the opening handlers, which read the message, the delay
 * and the drawing style from App globals. Two timers share the delay: tiAutoClose fires once to
 * close the window, and tiChangeCanvas ticks 128 times per delay, widening the arc drawn on
 * cnvDisk. endTimers sets closed_ and stops both timers, after which every handler does nothing.
 * locks_ moves the controls on each resize.
 */
#include "ui/help/winTimed.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/App.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "ui/help/PaintCanvas.h"
#include "ui/help/PictureFit.h"
#include "ui/help/WrappedText.h"

namespace {

// Design size of the window: locks_ is built with it, and each control's rectangle below is given
// at this size.
constexpr QSize kLayoutSize(400, 250);
const QColor kOrange(0xFF, 0x93, 0x00);
constexpr QPointF kDiskOffset(20, 20);

// Failure reports name the window "winExplain" on their owner line.
constexpr Location windowEventAt(std::string_view event) {
    return where::make({"winTimed", event}, {{"WINDOW: ", "winExplain"}, {"EVENT NAME: ", event}});
}
constexpr Location methodAt(std::string_view method) {
    return where::make({"winTimed", method}, {{"WINDOW: ", "winExplain"}, {"METHOD: ", method}});
}
constexpr Location controlEventAt(std::string_view control, std::string_view event) {
    return where::make({"winTimed", control, event},
                       {{"WINDOW: ", "winExplain"}, {"CONTROL: ", control}, {"EVENT: ", event}});
}

// The countdown ticks 128 times per close delay, at least once a millisecond.
int tickPeriod(int closePeriod) {
    // For example, a 10000 ms delay ticks every 78 ms and a 1000 ms delay every 7 ms.
    return std::max(1, static_cast<int>(closePeriod / 128.0));
}

}  // namespace

// The opening handlers run after the controls exist. Event_Opening restarts the timers that
// _CreateControls0 started at their default intervals.
winTimed::winTimed() : locks_(kLayoutSize) {
    _Layout();
    _CreateControls0();
    pbDone_Opening();
    taMessage_Opening();
    Event_Opening();
}

winTimed::~winTimed() {
    endTimers();
}

void winTimed::_Layout() {
    // The title bar has no close-button hint, so only Done or the timer closes the window; Escape
    // is blocked in keyPressEvent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMaximizeButtonHint);
    setModal(true);
    setWindowTitle("Explanation");
    setMinimumSize(200, 125);
    setMaximumSize(1000, 800);
    resize(kLayoutSize);
}

void winTimed::_CreateControls0() {
    pbDone_ = new QPushButton("Done", this);
    pbDone_->setObjectName("pbDone");
    pbDone_->setDefault(true);
    QFont doneFont = pbDone_->font();
    doneFont.setPointSize(12);
    pbDone_->setFont(doneFont);
    // Each control is registered with its design rectangle and the edges it keeps its distance to;
    // Done stays at the bottom right.
    locks_.add(pbDone_, QRect(311, 210, 69, 20), EdgeLocks::Right | EdgeLocks::Bottom);
    connect(pbDone_, &QPushButton::clicked, this, &winTimed::pbDone_Pressed);

    taMessage_ = new QTextEdit(this);
    taMessage_->setObjectName("taMessage");
    QPalette colours = taMessage_->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    taMessage_->setPalette(colours);
    taMessage_->setReadOnly(true);
    taMessage_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    taMessage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont messageFont = taMessage_->font();
    messageFont.setPointSize(18);
    taMessage_->setFont(messageFont);
    taMessage_->setToolTip("Provided Explanation. This area will scroll.");
    // Locked on all edges, so the message area grows with the window.
    locks_.add(taMessage_, QRect(90, 20, 285, 170), EdgeLocks::All);

    tiAutoClose_ = new QTimer(this);
    tiAutoClose_->setSingleShot(true);
    tiAutoClose_->setTimerType(Qt::PreciseTimer);
    // A 10-second default that Event_Opening replaces.
    tiAutoClose_->setInterval(10000);
    connect(tiAutoClose_, &QTimer::timeout, this, &winTimed::tiAutoClose_Action);

    cnvDisk_ = new PaintCanvas(this);
    cnvDisk_->setObjectName("cnvDisk");
    cnvDisk_->setFocusPolicy(Qt::NoFocus);
    cnvDisk_->setToolTip("You can restart the close window timer by clicking here.");
    cnvDisk_->onPaint = [this](QPainter& g) { cnvDisk_Paint(g); };
    cnvDisk_->onMouseDown = [this] { return cnvDisk_MouseDown(); };
    cnvDisk_->onMouseUp = [this] { cnvDisk_MouseUp(); };
    locks_.add(cnvDisk_, QRect(20, 88, 48, 48), EdgeLocks::Left | EdgeLocks::Top);

    tiChangeCanvas_ = new QTimer(this);
    tiChangeCanvas_->setSingleShot(false);
    tiChangeCanvas_->setTimerType(Qt::PreciseTimer);
    tiChangeCanvas_->setInterval(1000);
    connect(tiChangeCanvas_, &QTimer::timeout, this, &winTimed::tiChangeCanvas_Action);

    labMessage_ = new QLabel("labMessage text", this);
    labMessage_->setObjectName("labMessage");
    QPalette labelColours = labMessage_->palette();
    labelColours.setColor(QPalette::WindowText, Qt::black);
    labMessage_->setPalette(labelColours);
    labMessage_->setAutoFillBackground(true);
    labMessage_->setTextFormat(Qt::PlainText);  // as the long form's text area shows it
    labMessage_->setWordWrap(true);
    labMessage_->setAlignment(Qt::AlignCenter);
    QFont labelFont = labMessage_->font();
    labelFont.setBold(true);
    labMessage_->setFont(labelFont);
    labMessage_->setTextInteractionFlags(Qt::NoTextInteraction);
    locks_.add(labMessage_, QRect(80, 40, 295, 160), EdgeLocks::All);

    cnvIcon_ = new PaintCanvas(this);
    cnvIcon_->setObjectName("cnvIcon");
    cnvIcon_->setFocusPolicy(Qt::NoFocus);
    cnvIcon_->setAutoFillBackground(true);
    cnvIcon_->onPaint = [this](QPainter& g) { cnvIcon_Paint(g); };
    locks_.add(cnvIcon_, QRect(20, 20, 48, 48), EdgeLocks::Left | EdgeLocks::Top);

    // Both timers start at their default intervals.
    tiAutoClose_->start();
    tiChangeCanvas_->start();
}

void winTimed::Event_Opening() {
    guarded(windowEventAt("Opening"), [&] {
        // Whole seconds are clamped to the delay bounds, so 0 becomes 1 s, 5000 becomes 3600 s and
        // 7 gives 7000 ms.
        const int64_t seconds = std::clamp<int64_t>(
            App::iGlobalInteger, static_cast<int64_t>(kShortestCloseDelayMs / 1000),
            static_cast<int64_t>(kLongestCloseDelayMs / 1000));
        howLongMillisecond = static_cast<double>(seconds * 1000);
        edge = App::fGlobalBoolean;
        startCountdown();
        deltaCircle = kDeltaCircle;
        theArc = CountdownDisk::ArcShape{};
        theArc.startAngle = kStartAngle;
        theArc.arcAngle = deltaCircle;
        theArc.width = theArc.height = 35;
        theOvalBoundary = CountdownDisk::OvalShape{};
        theOvalBoundary.width = theOvalBoundary.height = 35;
        theOvalBoundary.borderColor = kOrange;
        theOvalBoundary.fillOpacity = 0;
        theOvalBoundary.segments = 32;
        // With edge set, the arc is a thick orange outline on a faint ring. Otherwise the arc is
        // filled orange without a border, on a stronger ring.
        if (edge) {
            theArc.fillOpacity = 0;
            theArc.borderColor = kOrange;
            theArc.borderWidth = 4;
            theArc.borderOpacity = 100;
            theOvalBoundary.borderWidth = 3;
            theOvalBoundary.borderOpacity = 25;
        } else {
            theArc.fillColor = kOrange;
            theArc.borderOpacity = 0;
            theOvalBoundary.borderWidth = 2;
            theOvalBoundary.borderOpacity = 50;
        }
        iconPic = appIconVelmoraPrint();
    });
}

void winTimed::startCountdown() {
    tiAutoClose_->start(static_cast<int>(howLongMillisecond));
    // The tick period is computed from the interval just set, so the 128 ticks span the new delay.
    tiChangeCanvas_->start(tickPeriod(tiAutoClose_->interval()));
}

void winTimed::pbDone_Opening() {
    guarded(controlEventAt("pbDone", "Opening"), [&] {
        if (App::iGlobalInteger == 1) {
            pbDone_->setDefault(true);
        }
    });
}

void winTimed::pbDone_Pressed() {
    guarded(controlEventAt("pbDone", "Pressed"), [&] {
        // Presses that arrive after the window has closed are ignored.
        if (closed_) {
            return;
        }
        // Unlike the timer, Done sets App::fGlobalBoolean before closing.
        App::fGlobalBoolean = true;
        closeWindow();
    });
}

void winTimed::taMessage_Opening() {
    guarded(controlEventAt("taMessage", "Opening"),
            [&] { taMessage_->setPlainText(QString::fromStdString(App::sGlobalMessage)); });
}

void winTimed::tiAutoClose_Action() {
    guarded(controlEventAt("tiAutoClose", "Action"), [&] {
        if (!closed_) {
            closeWindow();
        }
    });
}

void winTimed::tiChangeCanvas_Action() {
    guarded(controlEventAt("tiChangeCanvas", "Action"), [&] {
        if (closed_) {
            return;
        }
        // The arc starts one step wide and grows one step per tick. After 125 ticks it would be
        // 126 × 0.0490875 ≈ 6.1850, within 0.1 of a full turn, so it is set to kHeldSweep. Every
        // later tick resets it there, leaving the disk just short of closed.
        theArc.arcAngle += deltaCircle;
        if (kFullTurn - theArc.arcAngle < 0.1) {
            theArc.arcAngle = kHeldSweep;
        }
        cnvDisk_->update();
    });
}

void winTimed::cnvDisk_Paint(QPainter& g) {
    guarded(controlEventAt("cnvDisk", "Paint"), [&] {
        // The arc is drawn first, so the ring lies over it.
        DrawArc(g, theArc, kDiskOffset);
        DrawOval(g, theOvalBoundary, kDiskOffset);
    });
}

bool winTimed::cnvDisk_MouseDown() {
    return true;
}

void winTimed::cnvDisk_MouseUp() {
    guarded(controlEventAt("cnvDisk", "MouseUp"), [&] {
        if (closed_) {
            return;
        }
        // Lengthens the delay by 1.4 and rounds it: 10000 becomes 14000, and 3000000 becomes
        // 4200000, which is capped at 3600000.
        howLongMillisecond = std::min(std::round(howLongMillisecond * 1.4), kLongestCloseDelayMs);
        howLongMillisecond = std::max(howLongMillisecond, kShortestCloseDelayMs);
        // Both timers restart from the new delay, and the arc shrinks back to one step, so the
        // disk empties.
        startCountdown();
        deltaCircle = kDeltaCircle;
        theArc.arcAngle = deltaCircle;
    });
}

void winTimed::cnvIcon_Paint(QPainter& g) {
    guarded(controlEventAt("cnvIcon", "Paint"),
            [&] { DrawPictureFitted(g, iconPic.get(), cnvIcon_->width(), cnvIcon_->height()); });
}

int64_t winTimed::BestWidth() {
    return guarded(methodAt("BestWidth"), [&]() -> int64_t {
        std::vector<double> wraps;
        // Tries 14 wrap widths from 150 to 800 and measures the message at each in Helvetica 18,
        // the size taMessage uses.
        for (int w = 150; w <= 800; w += 50) {
            wraps.push_back(w);
        }
        const std::vector<int64_t> heights =
            WrappedTextHeights(taMessage_->toPlainText().toStdString(), "Helvetica", 18, wraps);
        double smallest = 100;
        int64_t bestWidth = 0;
        int64_t bestHeight = 0;
        for (std::size_t i = 0; i < wraps.size(); ++i) {
            // Keeps the candidate whose ratio is nearest 1.61; the strict comparison keeps the
            // narrower of two equal candidates.
            const double ratio = (wraps[i] + 115) / static_cast<double>(heights[i] + 102);
            if (std::abs(1.61 - ratio) < smallest) {
                smallest = std::abs(1.61 - ratio);
                bestWidth = static_cast<int64_t>(wraps[i]);
                bestHeight = heights[i];
            }
        }
        int64_t width = bestWidth + 115;
        // Widens by 10% when the text would overflow. For a 400 wrap with 200 text height, the
        // width is 515 and the height room is 319 − 102 = 217. Since 220 > 217, the width becomes
        // 566.
        if (bestHeight * 1.1 > static_cast<double>(static_cast<int64_t>(width / 1.61) - 102)) {
            width = static_cast<int64_t>(width * 1.1);
        }
        return width;
    });
}

void winTimed::AdjustWindowSize() {
    guarded(methodAt("AdjustWindowSize"), [&] {
        const int64_t best = BestWidth();
        int64_t height = static_cast<int64_t>(best / 1.61);
        // Windows narrower than 300 widen by 10% after the height is fixed: a best width of 280
        // gives 173 high and 308 wide.
        int64_t width = best < 300 ? static_cast<int64_t>(best * 1.1) : best;
        const ScreenArea area = services().availableScreenArea();
        // Neither side may exceed 80% of the available screen.
        height = std::min(height, static_cast<int64_t>(0.8 * area.height));
        width = std::min(width, static_cast<int64_t>(0.8 * area.width));
        resize(static_cast<int>(width), static_cast<int>(height));
        // Uses the size actually set, which the window's minimum and maximum sizes may have
        // changed. The window is centred across and placed a third of the way down the free space.
        const int top = area.top + (area.height - this->height()) / 3;
        const int left = area.left + (area.width - this->width()) / 2;
        setGeometry(left, top, this->width(), this->height());
        locks_.apply(size());
    });
}

void winTimed::closeWindow() {
    // Timers stop before closing, so no tick or second close runs during shutdown.
    endTimers();
    close();
}

void winTimed::endTimers() {
    // Can run more than once: from Done or the timer, again from closeEvent, and from the
    // destructor.
    closed_ = true;
    if (tiAutoClose_ != nullptr) {
        tiAutoClose_->stop();
    }
    if (tiChangeCanvas_ != nullptr) {
        tiChangeCanvas_->stop();
    }
}

void winTimed::keyPressEvent(QKeyEvent* event) {
    // No close button: Escape does not close the window either.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void winTimed::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // After every resize, each control moves to keep its locked edges.
    locks_.apply(size());
}

void winTimed::closeEvent(QCloseEvent* event) {
    // Any close, by whatever path, stops the countdown.
    endTimers();
    QDialog::closeEvent(event);
}
