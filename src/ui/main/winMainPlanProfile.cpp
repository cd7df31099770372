// The plan ("Birdview") and profile view of the whole boat, the choice between them, the
// position labels' opening and the single deferred draw of the cross-section view.

#include <QLabel>
#include <cmath>

#include "app/App.h"
#include "canvas/cnIsotropic.h"
#include "hull/curves/Pyl.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Rounding.h"
#include "ui/location/UnitDisplay.h"
#include "ui/main/RadioGroup.h"
#include "ui/main/winMain.h"
#include "ui/startup/CD.h"

namespace {

using Layer = cnIsotropic::enGroup2D_Property;

constexpr Color kPlanWaterline = Color::fromHex(0x0080FF);

// The height of the deck's highest point, whole millimetres cut toward zero.
int64_t deckTop() {
    const PolylineG& deck = checked::deref(Pyl::deckProfile);
    return static_cast<int64_t>(std::trunc(checked::at(deck.nodes(), deck.maxY_Index).Y));
}

// Half the largest seam width, whole millimetres cut toward zero.
int64_t halfSeamWidth() {
    return static_cast<int64_t>(std::trunc(App::Kavra.rdValue("MaxSeamWth") / 2.0));
}

// The design's draft below the waterline as a (negative) whole number.
int64_t negatedDraft() {
    return roundToInt64(-App::Kavra.rdValue("Draft"));
}

}  // namespace

void winMain::SetUp_cnvPosition() {
    guarded(where::windowMethod("winMain", "SetUp_cnvPosition"), [&] {
        cnIsotropic& view = *cnvPosition();
        const int64_t top = deckTop();
        App::Kavra.approxMaxDeckHt = top;
        const int64_t halfSeam = halfSeamWidth();
        if (rgBirdProfile()->SelectedIndex() == 0) {
            view.yMin = -halfSeam;
            view.yMax = halfSeam;
        } else {
            view.yMin = negatedDraft();
            view.yMax = top;
        }
        view.xMin = 0;
        view.xMax = designLength();
        view.InitialDimension("NotSpecified");
        view.ColorBackground(cnIsotropic::SystemFillColor(), 100);
    });
}

void winMain::DrawBirdProfile() {
    guarded(where::windowMethod("winMain", "DrawBirdProfile"), [&] {
        cnIsotropic& view = *cnvPosition();
        view.ClearGroup2D(Layer::g2D_Polylines);
        view.ClearGroup2D(Layer::g2D_HorizontalLines);
        if (rgBirdProfile()->SelectedIndex() == 0) {
            view.PolylineAdd(Pyl::waterline, true, 100, kPlanWaterline, 1);
            view.PolylineAdd(Pyl::waterlineMirror, true, 100, kPlanWaterline, 1);
            view.PolylineAdd(Pyl::seamBird, true, 100, Colors::Black, 1);
            view.PolylineAdd(Pyl::seamBirdMirror, true, 100, Colors::Black, 1);
        }
        if (rgBirdProfile()->SelectedIndex() == 1) {
            view.PolylineAdd(Pyl::deckProfile, true, 100, Colors::Black, 1);
            view.PolylineAdd(Pyl::hullProfile, true, 100, Colors::Black, 1);
            view.PolylineAdd(Pyl::seamSide, true, 100, Colors::Black, 1);
            view.DrawHorizontalLine(0.0, Colors::Blue, 20, 1);
        }
    });
}

void winMain::cnvPosition_Open_Instance(cnIsotropic&) {
    static constexpr Location kWhere =
        where::customControlInstance("winMain", "cnvPosition", "cnIsotropic", "Open_Instance");
    guarded(kWhere, [&] {
        SetUp_cnvPosition();
        DrawBirdProfile();
    });
}

// The first full drawing of the cross-section view, a second after the window opened. An
// opening that failed before the section cache existed leaves nothing to draw.
void winMain::tiDrawPosition_Action() {
    guarded(where::controlEvent("winMain", "tiDrawPosition", "Action"), [&] {
        iLastPosition = iPositionX;
        if (iPositionX >= 0 && iPositionX < static_cast<int64_t>(sections.apyRight.size())) {
            DrawUpdate_cnCX();
        }
    });
}

void winMain::rgBirdProfile_SelectionChanged(QRadioButton&) {
    guarded(where::controlEvent("winMain", "rgBirdProfile", "SelectionChanged"), [&] {
        SetUp_cnvPosition();
        DrawBirdProfile();
        cnvPosition()->PaintFire(true);
    });
}

void winMain::rgBirdProfile_Opening() {}

void winMain::labPosition_Opening() {}

void winMain::labPosImperial_Opening() {
    guarded(where::controlEvent("winMain", "labPosImperial", "Opening"), [&] {
        const int64_t remembered = checked::deref(CD::dctStateMemory).Value("PositionMM");
        labPosImperial()->setText(QString::fromStdString(UnitDisplay::FeetInch(remembered)));
    });
}
