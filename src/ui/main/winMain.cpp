#include "ui/main/winMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "app/App.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Services.h"
#include "platform/core/WorkNotice.h"
#include "ui/controls/SliderNoChange.h"
#include "ui/controls/UpDownLimited.h"
#include "ui/controls/labAsk.h"
#include "ui/controls/labInfo.h"
#include "ui/main/RadioGroup.h"

namespace {

QPointer<winMain> implicitInstance;

// The default size of the content area, at which every layout position is given.
constexpr QSize kLayoutSize(1440, 900);

}  // namespace

// --- The single instance --------------------------------------------------------------------

winMain* winMain::Instance() {
    if (!implicitInstance) {
        auto* window = new winMain();
        implicitInstance = window;
        // The work that ran while no window was on screen (the check and opening of the design)
        // ends here, and its notice closes before the window shows.
        WorkNotice::End();
        window->show();
    }
    return implicitInstance;
}

winMain* winMain::ExistingInstance() {
    return implicitInstance;
}

void winMain::ReleaseInstance() {
    delete implicitInstance.data();
    implicitInstance = nullptr;
}

winMain::winMain() : QMainWindow(nullptr), locks_(kLayoutSize), laidOutSize_(kLayoutSize) {
    // The property initialiser has run (the members' initial values); then the frame, the
    // controls with their bindings, the menu handler, the controls' opening handlers and last
    // the window's own opening.
    _Layout();
    CreateControls();
    AddMenuHandlers(this);
    openControls();
    Event_Opening();
}

// The members release themselves; the cached sections, skin outlines and point clouds go with
// the window.
winMain::~winMain() = default;

bool winMain::IsEventImplemented(const std::string& eventName) const {
    return eventName == "Opening" || eventName == "Resized" || eventName == "Resizing";
}

// --- Window events ---------------------------------------------------------------------------

bool winMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize &&
        content_->size() != laidOutSize_) {
        laidOutSize_ = content_->size();
        locks_.apply(laidOutSize_);
        Event_Resizing();
        resizeSettle_->start();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The layout gives the window no close button; should the window manager offer one anyway,
// closing the window ends the program as Quit does.
void winMain::closeEvent(QCloseEvent* event) {
    event->accept();
    pbQuit_Pressed();
}

// --- Helpers ---------------------------------------------------------------------------------

int64_t winMain::designLength() {
    return App::Kavra.riValue("Length");
}

template <class C>
C* winMain::control(const char* name) const {
    QObject* found = findChild<QObject*>(QString::fromLatin1(name));
    if (!found) {
        throw NilObjectException(std::string("The window holds no control named ") + name);
    }
    C* typed = dynamic_cast<C*>(found);
    if (!typed) {
        throw TypeMismatchException(std::string("The control ") + name +
                                    " is not of the expected class");
    }
    return typed;
}

QMenu* winMain::HelpMenu() const {
    return menuBar()->findChild<QMenu*>("HelpMenu");
}

QAction* winMain::miAbout() const {
    return menuBar()->findChild<QAction*>("miAbout");
}

// --- Control accessors -----------------------------------------------------------------------

#define PV_ACCESSOR(Class, name)      \
    Class* winMain::name() const {    \
        return control<Class>(#name); \
    }

PV_ACCESSOR(QPushButton, pbQuit)
PV_ACCESSOR(QPushButton, pbTest)
PV_ACCESSOR(cnIsotropic, cnvCX)
PV_ACCESSOR(cnIsotropic, cnvPosition)
PV_ACCESSOR(labAsk, labPosition)
PV_ACCESSOR(UpDownArrows, udPosition)
PV_ACCESSOR(QLabel, labPosImperial)
PV_ACCESSOR(RadioGroup, rgBirdProfile)
PV_ACCESSOR(QPushButton, pbStart)
PV_ACCESSOR(QPushButton, pbEnd)
PV_ACCESSOR(labAsk, labStart)
PV_ACCESSOR(labAsk, labEnd)
PV_ACCESSOR(labAsk, labInterval)
PV_ACCESSOR(QLabel, labStartVal)
PV_ACCESSOR(QLabel, labEndVal)
PV_ACCESSOR(QLabel, labIntervalVal)
PV_ACCESSOR(UpDownArrows, udStart)
PV_ACCESSOR(QPushButton, pbEntire)
PV_ACCESSOR(UpDownArrows, udEnd)
PV_ACCESSOR(UpDownArrows, udInterval)
PV_ACCESSOR(QTimer, tiDrawPosition)
PV_ACCESSOR(QGroupBox, gbPrintXS)
PV_ACCESSOR(QCheckBox, cbPaperSkin)
PV_ACCESSOR(QPushButton, pbPrintFile)
PV_ACCESSOR(QGroupBox, gbScale)
PV_ACCESSOR(UpDownArrows, udScale)
PV_ACCESSOR(QLabel, labScale)
PV_ACCESSOR(QLabel, labScaleLength)
PV_ACCESSOR(QPushButton, pbLifeSize)
PV_ACCESSOR(QTextEdit, taPrintParam)
PV_ACCESSOR(QPushButton, pbChangePrintPara)
PV_ACCESSOR(QPushButton, pbHelpPrintXS)
PV_ACCESSOR(labAsk, labPositionsSelected)
PV_ACCESSOR(QLabel, labNumSliceVal)
PV_ACCESSOR(QLabel, labNumSlice)
PV_ACCESSOR(labInfo, labInfoPrintParameter)
PV_ACCESSOR(QGroupBox, gbCAD)
PV_ACCESSOR(QPushButton, pbDXF)
PV_ACCESSOR(SliderNoChange, slCAD_Detail)
PV_ACCESSOR(QLabel, labDXF_Small)
PV_ACCESSOR(QLabel, labDXF_Large)
PV_ACCESSOR(QPushButton, pbHelpDXF)
PV_ACCESSOR(QPushButton, pbPLY)
PV_ACCESSOR(QPushButton, pbPLY_Col)
PV_ACCESSOR(QPushButton, pbSTL)
PV_ACCESSOR(QPushButton, pbPLY_Tri)
PV_ACCESSOR(QPushButton, pbXYZ)
PV_ACCESSOR(labAsk, labSkin)
PV_ACCESSOR(QLabel, labSkinNum)
PV_ACCESSOR(QLabel, labSkinImp)
PV_ACCESSOR(UpDownLimited, udSkin)
PV_ACCESSOR(labAsk, labSpecify)
PV_ACCESSOR(QPushButton, pbCmClose)
PV_ACCESSOR(QFrame, sepLocSpec)
PV_ACCESSOR(QPushButton, pbHelpOverview)
PV_ACCESSOR(QLabel, labNumCross)
PV_ACCESSOR(QLabel, labNumCrossVal)
PV_ACCESSOR(QGroupBox, gbGridFile)
PV_ACCESSOR(QPushButton, pbGridFile)
PV_ACCESSOR(QLabel, labGridX)
PV_ACCESSOR(QLabel, labGridX_Num)
PV_ACCESSOR(QLabel, labGridX_Imp)
PV_ACCESSOR(UpDownArrows, udGridX)
PV_ACCESSOR(QGroupBox, gbGridType)
PV_ACCESSOR(RadioGroup, rgGridType)
PV_ACCESSOR(QPushButton, pbHelpGridText)
PV_ACCESSOR(QLabel, Label1)

#undef PV_ACCESSOR
