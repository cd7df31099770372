// The window's frame and its 67 controls, created in a fixed order; each control gets its
// settings and its event bindings before the next one is created.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <map>

#include "app/MainMenuBar.h"
#include "canvas/cnIsotropic.h"
#include "ui/controls/SliderNoChange.h"
#include "ui/controls/UpDownLimited.h"
#include "ui/controls/labAsk.h"
#include "ui/controls/labInfo.h"
#include "ui/main/ControlStyle.h"
#include "ui/main/RadioGroup.h"
#include "ui/main/winMain.h"

namespace {

// One-letter aliases for the edge locks; OR them together to form the locks argument of place.
constexpr int L = EdgeLocks::Left;
constexpr int T = EdgeLocks::Top;
constexpr int R = EdgeLocks::Right;
constexpr int B = EdgeLocks::Bottom;

// How long the size must stay unchanged before a resize counts as finished.
constexpr int kResizeSettleMs = 200;

// The text colour of a help label while the pointer is over it; it returns to black when the
// pointer leaves.
constexpr Color kHelpLabelEnter = Color::fromHex(0x0433FF);
constexpr Color kVersionColor = Color::fromHex(0x7A81FF);
constexpr Color kInfoColor = Color::fromHex(0x011993);

// Tooltip for the cbPaperSkin check box.
const char* const kSkinTip =
    "Will draw an additional line on the cross-section images positioned the specified number of "
    "mm deep to the surface. This will allow the appropriate space to accommodate the thickness "
    "of the strips used to span the distance between the cross-sections.";
// Tooltip for the pbDXF button.
const char* const kDXFTip =
    "DXF files are an exchange format that can move your design to many other CAD programs, DXF "
    "was developed for AutoCAD, but many other CAD programs can read DXF files.";

// Gives the widget its control name as its object name and returns the same pointer, so a control
// can be created and named in one expression.
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* pushButton(const char* name, const char* caption) {
    return named(new QPushButton(QString::fromUtf8(caption)), name);
}

// Used for the Start, End, Entire, Lifesize and closest-cm buttons.
QPushButton* smallPushButton(const char* name, const char* caption) {
    QPushButton* button = pushButton(name, caption);
    button->setFont(ControlStyle::SmallSystemFont());
    return button;
}

QPushButton* helpButton(const char* name) {
    // Help buttons have no caption; MakeHelpButton gives them their appearance.
    QPushButton* button = pushButton(name, "");
    ControlStyle::MakeHelpButton(*button);
    button->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
    return button;
}

QLabel* label(const char* name, const char* text, Qt::Alignment alignment = {}) {
    auto* l = named(new QLabel(QString::fromUtf8(text)), name);
    ControlStyle::SetTextColor(*l, Colors::Black);
    // With no alignment given, the label keeps its default. Any alignment that is given is always
    // paired with vertical centring.
    if (alignment) {
        l->setAlignment(alignment | Qt::AlignVCenter);
    }
    return l;
}

QLabel* smallLabel(const char* name, const char* text, Qt::Alignment alignment = {}) {
    QLabel* l = label(name, text, alignment);
    l->setFont(ControlStyle::SmallSystemFont());
    return l;
}

// A clickable label whose id is set by the caller; the ids used here are 2 to 7 and 11.
labAsk* helpLabel(const char* name, const char* text, Qt::Alignment alignment, int64_t id) {
    auto* l = named(new labAsk(), name);
    l->setTextColor(Colors::Black);
    l->setText(QString::fromUtf8(text));
    if (alignment) {
        l->setAlignment(alignment | Qt::AlignVCenter);
    }
    l->enterColor = kHelpLabelEnter;
    l->exitColor = Colors::Black;
    l->turnBold = false;
    l->requireModifierKey = 0;
    l->ID = id;
    return l;
}

template <class Arrows>
Arrows* arrows(const char* name) {
    auto* a = named(new Arrows(), name);
    // Arrows never take keyboard focus, so applyTabOrder leaves them out.
    a->setFocusPolicy(Qt::NoFocus);
    return a;
}

cnIsotropic* canvas(const char* name) {
    auto* c = named(new cnIsotropic(), name);
    c->setFocusPolicy(Qt::NoFocus);
    // Canvases start with a black background and no focus, and their nameInstance is cleared.
    c->backgroundColor = Colors::Black;
    c->nameInstance.clear();
    return c;
}

QGroupBox* groupBox(const char* name, const char* title) {
    return named(new QGroupBox(QString::fromUtf8(title)), name);
}

}  // namespace

// --- Frame -----------------------------------------------------------------------------------

void winMain::_Layout() {
    setObjectName("winMain");
    // The window keeps the system's standard background (the layout's white is switched off).
    setMenuBar(MainMenuBar::Instance());
    content_ = new QWidget(this);
    content_->setObjectName("winMainContent");
    setCentralWidget(content_);
    // The content starts at its minimum size, 1440 by 900, and can grow to at most 2200 by 2000.
    content_->setMinimumSize(1440, 900);
    content_->setMaximumSize(2200, 2000);
    content_->resize(1440, 900);
    // The window filters the content widget's events.
    content_->installEventFilter(this);
    // Only the title, minimize and maximize hints are requested, together with
    // CustomizeWindowHint; no close-button hint is given.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle("winMain");
    // Activating the layout first makes minimumSizeHint reflect the content's minimum before the
    // resize on the next line.
    if (layout()) {
        layout()->activate();
    }
    resize(minimumSize().expandedTo(minimumSizeHint()));

    // A single-shot timer: when it runs out after 200 ms it calls Event_Resized once.
    resizeSettle_ = new QTimer(this);
    resizeSettle_->setSingleShot(true);
    resizeSettle_->setInterval(kResizeSettleMs);
    connect(resizeSettle_, &QTimer::timeout, this, [this] { Event_Resized(); });
}

// --- Placing controls ------------------------------------------------------------------------

winMain::Container winMain::inWindow() const {
    // Controls placed in the window use origin (0, 0), so their rectangles are content_
    // coordinates.
    return {content_, QPoint(0, 0)};
}

winMain::Container winMain::inGroup(QGroupBox* group) const {
    // The group's top-left corner is mapped into content_ coordinates. If the group sits at (670,
    // 370), a control laid out at (690, 570) lands at (20, 200) inside it.
    return {group, group->mapTo(content_, QPoint(0, 0))};
}

// Layout rectangles are always given in window coordinates, even for controls inside group boxes,
// nested groups included.
void winMain::place(QWidget* control, const Container& in, QRect layout, int locks, int tab) {
    control->setParent(in.widget);
    // Only controls placed directly in content_ follow their edge locks; inside a group box the
    // locks argument has no effect.
    if (in.widget == content_) {
        locks_.add(control, layout, locks);
    } else {
        // A group box never changes size, so what it holds keeps its place in it.
        control->setGeometry(layout.translated(-in.origin));
    }
    // Every control is recorded with its container and tab number, so applyTabOrder can run after
    // all controls exist.
    tabStops_.push_back({in.widget, tab, control});
}

void winMain::CreateControls() {
    // The order matters: later passes look up groups made in earlier ones (gbPrintXS, gbGridFile),
    // and tab order is applied only after all three passes.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    applyTabOrder();
}

// The keyboard order within each container follows the layout's tab numbers.
void winMain::applyTabOrder() {
    // Tab numbers are compared only within one container, so the same number can appear in
    // different containers.
    std::map<QWidget*, std::vector<TabStop>> byContainer;
    for (const TabStop& stop : tabStops_) {
        // Controls without Tab focus are dropped here. These are the help buttons, pbQuit, the
        // arrows, the canvases and, by its default policy, the QFrame separator.
        if (stop.control->focusPolicy() & Qt::TabFocus) {
            byContainer[stop.container].push_back(stop);
        }
    }
    for (auto& [container, stops] : byContainer) {
        // stable_sort keeps creation order between controls that share a tab number.
        std::stable_sort(stops.begin(), stops.end(),
                         [](const TabStop& a, const TabStop& b) { return a.tab < b.tab; });
        // Links each stop to the next; a container with a single stop gets no links.
        for (std::size_t i = 1; i < stops.size(); ++i) {
            QWidget::setTabOrder(stops[i - 1].control, stops[i].control);
        }
    }
}

// --- Rows 1 to 30 ----------------------------------------------------------------------------

void winMain::_CreateControls0() {
    const Container window = inWindow();

    QPushButton* quit = pushButton("pbQuit", "Quit");
    quit->setFocusPolicy(Qt::ClickFocus);
    // Locked right and bottom, so Quit keeps its distance from the lower-right corner.
    place(quit, window, {1360, 860, 60, 20}, R | B, 1);
    connect(quit, &QPushButton::clicked, this, [this] { pbQuit_Pressed(); });

    QPushButton* test = pushButton("pbTest", "Test");
    place(test, window, {667, 860, 80, 20}, T | R, 4);
    // Created and wired but hidden.
    test->setVisible(false);
    connect(test, &QPushButton::clicked, this, [this] { pbTest_Pressed(); });

    cnIsotropic* cx = canvas("cnvCX");
    // Locked on all four edges, so the cross-section canvas stretches with the window.
    place(cx, window, {20, 370, 620, 509}, L | T | R | B, 21);
    // Set now and raised later by openControls through Event_Opening.
    cx->Open_Instance = [this](cnIsotropic& c) { cnvCX_Open_Instance(c); };

    cnIsotropic* position = canvas("cnvPosition");
    place(position, window, {20, 68, 1080, 262}, L | T | R, 22);
    position->Open_Instance = [this](cnIsotropic& c) { cnvPosition_Open_Instance(c); };
    position->MouseDown = [this](cnIsotropic& c, int64_t x, int64_t y) {
        // The mouse-down handler's result is passed back to the canvas.
        return cnvPosition_MouseDown(c, x, y);
    };
    position->MouseUp = [this](cnIsotropic& c, int64_t x, int64_t y) {
        cnvPosition_MouseUp(c, x, y);
    };

    labAsk* labPos = helpLabel("labPosition", "position", Qt::AlignRight, 3);
    labPos->setToolTip("Current Location");
    // Wide enough for "19999 mm", the last station of the longest design, in the font the set-up
    // installs, short of the arrows.
    place(labPos, window, {124, 25, 65, 20}, L | T, 23);

    auto* udPos = arrows<UpDownArrows>("udPosition");
    place(udPos, window, {192, 25, 13, 23}, L | T, 24);
    udPos->DownPressed = [this](UpDownArrows&) { udPosition_DownPressed(); };
    udPos->UpPressed = [this](UpDownArrows&) { udPosition_UpPressed(); };

    place(label("labPosImperial", "imperial", Qt::AlignLeft), window, {217, 25, 80, 20}, L | T, 25);

    // Radio item order sets the selection index: 0 is Birdview and 1 is Profile.
    auto* birdProfile = named(new RadioGroup({"Birdview", "Profile"}), "rgBirdProfile");
    place(birdProfile, window, {38, 11, 84, 45}, L | T, 27);
    birdProfile->SelectionChanged = [this](RadioGroup&, QRadioButton& chosen) {
        rgBirdProfile_SelectionChanged(chosen);
    };
    birdProfile->Opening = [this](RadioGroup&) { rgBirdProfile_Opening(); };

    QPushButton* start = smallPushButton("pbStart", "Start");
    place(start, window, {290, 11, 50, 15}, L | T, 28);
    connect(start, &QPushButton::clicked, this, [this] { pbStart_Pressed(); });

    QPushButton* end = smallPushButton("pbEnd", "End");
    place(end, window, {290, 38, 50, 15}, L | T, 29);
    connect(end, &QPushButton::clicked, this, [this] { pbEnd_Pressed(); });

    place(helpLabel("labStart", "Start", Qt::AlignHCenter, 4), window, {398, 0, 60, 20}, L | T, 30);
    place(helpLabel("labEnd", "End", Qt::AlignHCenter, 5), window, {508, 0, 60, 20}, L | T, 31);
    place(helpLabel("labInterval", "Interval", Qt::AlignHCenter, 6), window, {618, 0, 60, 20},
          L | T, 32);
    // Wide enough for "19999 mm", as the position, short of their arrows.
    place(label("labStartVal", "S Val", Qt::AlignRight), window, {378, 25, 65, 20}, L | T, 33);
    place(label("labEndVal", "E Val", Qt::AlignRight), window, {493, 25, 65, 20}, L | T, 34);
    place(label("labIntervalVal", "I Val", Qt::AlignRight), window, {603, 25, 60, 20}, L | T, 35);

    auto* udSt = arrows<UpDownArrows>("udStart");
    place(udSt, window, {453, 25, 13, 23}, L | T, 36);
    udSt->DownPressed = [this](UpDownArrows&) { udStart_DownPressed(); };
    udSt->UpPressed = [this](UpDownArrows&) { udStart_UpPressed(); };

    QPushButton* entire = smallPushButton("pbEntire", "Entire");
    place(entire, window, {711, 20, 50, 15}, L | T, 37);
    connect(entire, &QPushButton::clicked, this, [this] { pbEntire_Pressed(); });

    auto* udE = arrows<UpDownArrows>("udEnd");
    place(udE, window, {562, 25, 13, 23}, L | T, 38);
    udE->DownPressed = [this](UpDownArrows&) { udEnd_DownPressed(); };
    udE->UpPressed = [this](UpDownArrows&) { udEnd_UpPressed(); };

    auto* udI = arrows<UpDownArrows>("udInterval");
    place(udI, window, {675, 25, 13, 23}, L | T, 39);
    udI->DownPressed = [this](UpDownArrows&) { udInterval_DownPressed(); };
    udI->UpPressed = [this](UpDownArrows&) { udInterval_UpPressed(); };

    // Started during creation, it fires once, 1000 ms later, and calls tiDrawPosition_Action.
    auto* drawTimer = named(new QTimer(this), "tiDrawPosition");
    drawTimer->setSingleShot(true);
    drawTimer->setInterval(1000);
    connect(drawTimer, &QTimer::timeout, this, [this] { tiDrawPosition_Action(); });
    drawTimer->start();

    QGroupBox* print = groupBox("gbPrintXS", "Print Cross-Section");
    place(print, window, {670, 370, 750, 470}, T | R, 43);
    // gbPrintXS is looked up again through gbPrintXS() in _CreateControls1.
    const Container inPrint = inGroup(print);

    auto* skin = named(new QCheckBox("Skin"), "cbPaperSkin");
    skin->setToolTip(QString::fromUtf8(kSkinTip));
    // Tab 0 makes the check box first in the print group's keyboard order.
    place(skin, inPrint, {690, 570, 60, 20}, T | R, 0);
    connect(skin, &QCheckBox::stateChanged, this, [this](int) { cbPaperSkin_ValueChanged(); });

    QPushButton* printFile = pushButton("pbPrintFile", "Print Cross-Sections");
    place(printFile, inPrint, {1253, 800, 140, 20}, L | T | R, 1);
    connect(printFile, &QPushButton::clicked, this, [this] { pbPrintFile_Pressed(); });

    QGroupBox* scale = groupBox("gbScale", "Scale");
    place(scale, inPrint, {690, 452, 250, 100}, T | R, 2);
    // gbScale is nested in gbPrintXS. Its origin is mapped straight to content_, so its contents
    // still use window coordinates.
    const Container inScale = inGroup(scale);

    auto* udSc = arrows<UpDownArrows>("udScale");
    place(udSc, inScale, {710, 487, 13, 23}, L | T | R, 0);
    udSc->DownPressed = [this](UpDownArrows&) { udScale_DownPressed(); };
    udSc->UpPressed = [this](UpDownArrows&) { udScale_UpPressed(); };
    udSc->Opening = [this](UpDownArrows&) { udScale_Opening(); };

    place(label("labScale", "Lifesize", Qt::AlignLeft), inScale, {735, 488, 130, 20}, L | T | R, 1);
    place(smallLabel("labScaleLength", "Length"), inScale, {711, 522, 140, 20}, L | T | R, 2);

    QPushButton* lifeSize = smallPushButton("pbLifeSize", "Lifesize");
    place(lifeSize, inScale, {870, 487, 60, 17}, T | R, 3);
    // The Lifesize button starts disabled.
    lifeSize->setEnabled(false);
    connect(lifeSize, &QPushButton::clicked, this, [this] { pbLifeSize_Pressed(); });

    auto* report = named(new QTextEdit(), "taPrintParam");
    {
        QPalette palette = report->palette();
        // A yellow base with alpha 243, and black text.
        palette.setColor(QPalette::Base, Color(0xFF, 0xFB, 0x00, 243).toQColor());
        palette.setColor(QPalette::Text, Colors::Black.toQColor());
        // Disabled text is also set to black, so the report stays readable after it is disabled at
        // the end of this pass.
        palette.setColor(QPalette::Disabled, QPalette::Text, Colors::Black.toQColor());
        report->setPalette(palette);
    }
    report->setFont(ControlStyle::SmallSystemFont());
    report->setAcceptRichText(true);
    report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    report->setLineWrapMode(QTextEdit::WidgetWidth);
    report->setPlainText(QString());
    place(report, inPrint, {1015, 438, 385, 340}, T | R, 3);
    report->setEnabled(false);
}

// --- Rows 31 to 60 ---------------------------------------------------------------------------

void winMain::_CreateControls1() {
    const Container window = inWindow();
    // Depends on gbPrintXS having been created in _CreateControls0.
    const Container inPrint = inGroup(gbPrintXS());

    QPushButton* changePrint = pushButton("pbChangePrintPara", "Change Printer Parameters");
    place(changePrint, inPrint, {1050, 800, 190, 20}, L | T | R, 4);
    connect(changePrint, &QPushButton::clicked, this, [this] { pbChangePrintPara_Pressed(); });

    QPushButton* helpPrint = helpButton("pbHelpPrintXS");
    place(helpPrint, inPrint, {1393, 391, 25, 22}, L | T | R, 5);
    connect(helpPrint, &QPushButton::clicked, this, [this] { pbHelpPrintXS_Pressed(); });

    // Wide enough for seven stations of five digits (seven are listed whole) in the font the
    // set-up installs; the count beside it keeps its distance.
    place(helpLabel("labPositionsSelected", "Position List", {}, 11), inPrint, {685, 406, 410, 20},
          T | R, 6);
    // The count is numbered 7, ahead of its caption at 8, although it sits to the caption's right.
    place(label("labNumSliceVal", "0", Qt::AlignLeft), inPrint, {1230, 407, 50, 20}, T | R, 7);
    place(label("labNumSlice", "# Cross-Sections", Qt::AlignRight), inPrint, {1110, 407, 110, 20},
          T | R, 8);

    auto* info = named(new labInfo(), "labInfoPrintParameter");
    // U+2139 INFORMATION SOURCE: a glyph of DejaVu Sans, the font the set-up installs (the
    // circled i, U+24D8, has none there and would show as an empty box).
    info->setText(QString::fromUtf8("\u2139"));
    info->setAlignment(Qt::AlignCenter);
    info->setTextColor(kInfoColor);
    // Info id 12 follows the help label ids used in this window.
    info->ID = 12;
    place(info, inPrint, {1020, 800, 20, 20}, L | T | R, 9);

    QGroupBox* cad = groupBox("gbCAD", "Export 3D: CAD");
    place(cad, window, {1112, 20, 308, 150}, T | R, 44);
    const Container inCAD = inGroup(cad);

    QPushButton* dxf = pushButton("pbDXF", "DXF Mesh");
    dxf->setToolTip(QString::fromUtf8(kDXFTip));
    place(dxf, inCAD, {1330, 140, 80, 20}, T | R, 1);
    connect(dxf, &QPushButton::clicked, this, [this] { pbDXF_Pressed(); });

    auto* detail = named(new SliderNoChange(), "slCAD_Detail");
    // Range 0 to 100, starting at 0 with changes ignored. Its opening handler later sets it to 50,
    // still ignoring the change.
    detail->setRange(0, 100);
    detail->setValue(0);
    detail->setSingleStep(1);
    detail->setPageStep(20);
    detail->setTracking(true);
    detail->setTickPosition(QSlider::NoTicks);
    detail->respondToChange = false;
    detail->value2Real = 0;
    place(detail, inCAD, {1160, 50, 200, 30}, T | R, 2);
    detail->Instance_Opening = [this](SliderNoChange& s) { slCAD_Detail_Instance_Opening(s); };
    detail->Instance_ValueChanged = [this](SliderNoChange& s) {
        slCAD_Detail_Instance_ValueChanged(s);
    };

    place(smallLabel("labDXF_Small", "Smaller, Less Detailed", Qt::AlignLeft), inCAD,
          {1135, 80, 140, 20}, T | R, 3);
    place(smallLabel("labDXF_Large", "Larger, More Detailed", Qt::AlignLeft), inCAD,
          {1285, 80, 130, 20}, T | R, 4);

    QPushButton* helpDXF = helpButton("pbHelpDXF");
    place(helpDXF, inCAD, {1390, 40, 25, 22}, T | R, 7);
    connect(helpDXF, &QPushButton::clicked, this, [this] { pbHelpDXF_Pressed(); });

    // One row per 3-D export button: name, caption, window rectangle, tab number, tooltip and
    // handler.
    struct ExportButton {
        const char* name;
        const char* caption;
        QRect layout;
        int tab;
        const char* tip;
        void (winMain::*handler)();
    };
    const ExportButton exports[] = {
        {"pbPLY",
         "PLY",
         {1230, 110, 80, 20},
         9,
         "PLY (Polygon File Format). Produces a point cloud.",
         &winMain::pbPLY_Pressed},
        {"pbPLY_Col",
         "PLY Color",
         {1330, 110, 80, 20},
         10,
         "PLY (Polygon File Format) Produces a point cloud with different elements having "
         "different colors.",
         &winMain::pbPLY_Col_Pressed},
        {"pbSTL",
         "STL Mesh",
         {1230, 140, 80, 20},
         11,
         "STL (Stereolithography format) files are commonly used for 3D Printing. Produces a "
         "triangular mesh.",
         &winMain::pbSTL_Pressed},
        {"pbPLY_Tri",
         "PLY Mesh",
         {1125, 140, 80, 20},
         12,
         "PLY (Polygon File Format) Produces a triangular mesh.",
         &winMain::pbPLY_Tri_Pressed},
        {"pbXYZ",
         "XYZ",
         {1125, 110, 80, 20},
         13,
         "XYZ files are simple point clouds with the points in 3D space specified by a list of X, "
         "Y, Z values.",
         &winMain::pbXYZ_Pressed},
    };
    for (const ExportButton& e : exports) {
        QPushButton* button = pushButton(e.name, e.caption);
        button->setToolTip(QString::fromUtf8(e.tip));
        place(button, inCAD, e.layout, T | R, e.tab);
        // Each lambda keeps its own copy of the member-function pointer and calls it on this
        // window.
        connect(button, &QPushButton::clicked, this, [this, h = e.handler] { (this->*h)(); });
    }

    // Help label with id 7.
    labAsk* skinTitle = helpLabel("labSkin", "Skin Thickness", Qt::AlignHCenter, 7);
    skinTitle->setToolTip("Specify in mm the thickness of the skin");
    place(skinTitle, window, {20, 341, 95, 20}, L | T, 45);
    // Wide enough for "35 mm" in the font the set-up installs, up to the arrows.
    place(label("labSkinNum", "SkinVal", Qt::AlignRight), window, {120, 341, 48, 20}, L | T, 46);
    place(label("labSkinImp", "Imp", Qt::AlignLeft), window, {195, 341, 40, 20}, L | T, 47);

    auto* udSk = arrows<UpDownLimited>("udSkin");
    // Holds 0 until the opening handler sets the starting value of 10.
    udSk->udValue = 0;
    place(udSk, window, {170, 341, 13, 23}, L | T, 48);
    // The opening hook takes the base UpDownArrows, while the click hook takes UpDownLimited.
    udSk->Opening = [this](UpDownArrows&) { udSkin_Opening(); };
    udSk->Click = [this](UpDownLimited& a) { udSkin_Click(a); };

    place(helpLabel("labSpecify", "Location Specifier", Qt::AlignHCenter, 2), window,
          {135, 0, 120, 20}, L | T, 49);

    QPushButton* cmClose = smallPushButton("pbCmClose", "closest cm");
    cmClose->setToolTip("Give the location selection the value of the nearest exact centimeter.");
    place(cmClose, window, {158, 52, 70, 15}, L | T, 50);
    // Created and wired but hidden.
    cmClose->setVisible(false);
    connect(cmClose, &QPushButton::clicked, this, [this] { pbCmClose_Pressed(); });

    auto* separator = named(new QFrame(), "sepLocSpec");
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    // A sunken vertical line between the location controls and the range controls.
    place(separator, window, {358, 0, 10, 60}, L | T, 52);

    QPushButton* helpOverview = helpButton("pbHelpOverview");
    place(helpOverview, window, {0, 0, 25, 22}, L | T, 55);
    connect(helpOverview, &QPushButton::clicked, this, [this] { pbHelpOverview_Pressed(); });

    place(label("labNumCross", "# Cross-Sections", Qt::AlignRight), window, {845, 25, 110, 20},
          L | T, 57);
    place(label("labNumCrossVal", "0", Qt::AlignLeft), window, {965, 25, 50, 20}, L | T, 58);

    QGroupBox* grid = groupBox("gbGridFile", "Grid Text Files");
    place(grid, window, {1112, 190, 308, 185}, T | R, 59);
    // gbGridFile is looked up again through gbGridFile() in _CreateControls2.
    const Container inGrid = inGroup(grid);

    QPushButton* gridFile = pushButton("pbGridFile", "Create FIle");
    place(gridFile, inGrid, {1310, 340, 80, 20}, T | R, 1);
    connect(gridFile, &QPushButton::clicked, this, [this] { pbGridFile_Pressed(); });

    place(label("labGridX", "Grid: Size Interval", Qt::AlignRight), inGrid, {1122, 220, 133, 20},
          L | T | R, 2);
}

// --- Rows 61 to 67 ---------------------------------------------------------------------------

void winMain::_CreateControls2() {
    const Container window = inWindow();
    // Depends on gbGridFile having been created in _CreateControls1.
    const Container inGrid = inGroup(gbGridFile());

    // "10 mm" is the starting text; showGridStep rewrites both grid-step labels after each arrow
    // press.
    place(label("labGridX_Num", "10 mm", Qt::AlignRight), inGrid, {1261, 220, 42, 20}, T | R, 3);
    place(label("labGridX_Imp", "Imp", Qt::AlignLeft), inGrid, {1346, 215, 27, 20}, R | B, 4);

    auto* udGrid = arrows<UpDownArrows>("udGridX");
    // Inside a group box the R | B locks have no effect.
    place(udGrid, inGrid, {1319, 214, 7, 23}, R | B, 5);
    udGrid->UpPressed = [this](UpDownArrows&) { udGridX_UpPressed(); };
    udGrid->DownPressed = [this](UpDownArrows&) { udGridX_DownPressed(); };

    QGroupBox* gridType = groupBox("gbGridType", "Grid Type");
    place(gridType, inGrid, {1140, 255, 125, 108}, T | R, 6);

    auto* types = named(new RadioGroup({"XY Pairs", "X on Y Grid", "Y on X Grid"}), "rgGridType");
    // inGroup(gridType) maps the nested group's origin, so the rectangle stays in window
    // coordinates.
    place(types, inGroup(gridType), {1149, 282, 96, 70}, L | T | R, 0);

    QPushButton* helpGrid = helpButton("pbHelpGridText");
    place(helpGrid, inGrid, {1382, 210, 33, 22}, L | T | R, 7);
    connect(helpGrid, &QPushButton::clicked, this, [this] { pbHelpGridText_Pressed(); });

    QLabel* version = label("Label1", "Version: 05/10/26");
    // Shown in bold in the version colour.
    version->setFont(ControlStyle::BoldSystemFont());
    ControlStyle::SetTextColor(*version, kVersionColor);
    place(version, window, {1300, 0, 120, 20}, T | R, 60);
}

// --- Opening of the controls -----------------------------------------------------------------

// Every control's opening, in creation order, after all 67 exist: the canvases reset themselves
// and raise Open_Instance, whose handlers set up their mapping and first drawing.
void winMain::openControls() {
    pbTest_Opening();
    // The canvases open here, and their Open_Instance handlers run. For cnvCX that handler is
    // SetUp_cnvCX.
    cnvCX()->Event_Opening();
    cnvPosition()->Event_Opening();
    labPosition_Opening();
    labPosImperial_Opening();
    rgBirdProfile()->Event_Opening();
    udScale()->Event_Opening();
    // The slider opens here and is set to 50 without responding to the change.
    slCAD_Detail()->Event_Opening();
    // The skin arrows open last, starting at 10 within 0 to 35.
    udSkin()->Event_Opening();
}
