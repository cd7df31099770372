// The cross-section view: the current station's section and its mirror image in black, the
// skin outline in red when a skin thickness is set, the seam and waterline lines and the grey
// centre line.

#include <cmath>

#include "app/App.h"
#include "canvas/cnIsotropic.h"
#include "hull/curves/HyTables.h"
#include "hull/curves/Pyl.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Rounding.h"
#include "ui/controls/UpDownLimited.h"
#include "ui/main/BorrowedPolyline.h"
#include "ui/main/winMain.h"

namespace {

using Layer = cnIsotropic::enGroup2D_Property;

// Grey used only for the centre line that SetUp_cnvCX draws at x = 0.
constexpr Color kCentreLine = Color::fromHex(0xC8C8C8);

// A section and its mirror image about the centre line.
void addBothHalves(cnIsotropic& view, PolylineG& rightHalf, Color color) {
    view.PolylineAdd(borrowed(rightHalf), true, 100, color, 1);
    // The right half is handed to the view through borrowed(), and its mirror as a newly made
    // shared polyline; both use the same colour, weight 100 and width 1, so the two halves look
    // alike.
    view.PolylineAdd(std::make_shared<PolylineG>(rightHalf.MirrorVertX(0, false)), true, 100, color,
                     1);
}

}  // namespace

void winMain::SetUp_cnvCX() {
    guarded(where::windowMethod("winMain", "SetUp_cnvCX"), [&] {
        cnIsotropic& view = *cnvCX();
        // The view's top comes from the deck profile's highest node, truncated toward zero: a Y of
        // 412.8 gives a yMax of 412.
        const PolylineG& deck = checked::deref(Pyl::deckProfile);
        const int64_t top =
            static_cast<int64_t>(std::trunc(checked::at(deck.nodes(), deck.maxY_Index).Y));
        // The bottom is the draft below zero, rounded: a draft of 150.4 gives a yMin of -150.
        view.yMin = roundToInt64(-App::Kavra.rdValue("Draft"));
        view.yMax = top;
        // Half the largest seam width, truncated, makes the x limits symmetric about zero: 601
        // gives 300, so x runs from -300 to 300.
        const int64_t halfWidth =
            static_cast<int64_t>(std::trunc(App::Kavra.rdValue("MaxSeamWth") / 2));
        view.xMin = -halfWidth;
        view.xMax = halfWidth;
        // Runs only after all four limits are set.
        view.InitialDimension("NotSpecified");
        // Clearing the group first keeps a repeated set-up from stacking extra centre lines.
        view.ClearGroup2D(Layer::g2D_VerticalLines);
        view.DrawVerticalLine(view.xZeroPix, kCentreLine, 40, 1);
    });
}

void winMain::DrawUpdate_cnCX() {
    guarded(where::windowMethod("winMain", "DrawUpdate_cnCX"), [&] {
        cnIsotropic& view = *cnvCX();
        const int64_t p = iPositionX;
        // Removes the previous station's outlines before the new ones are added.
        view.ClearGroup2D(Layer::g2D_Polylines);
        // Fills the section at index p before apyRight at p is read on the next line.
        sections.FillPolylineAtIndex(p);
        addBothHalves(view, checked::at(sections.apyRight, p), Colors::Black);
        const int64_t skin = udSkin()->udValue;
        // A skin of 0 draws no red outline. The arrows keep the value within 0 to 35.
        if (skin != 0) {
            // Builds pySkinRight for this station and skin depth, and the next line draws it.
            sections.CreateRtSkinPoly(p, skin);
            addBothHalves(view, sections.pySkinRight, Colors::Red);
        }
        view.ClearGroup2D(Layer::g2D_HorizontalLines);
        // The seam table entry is divided by 100: an entry of 4520 puts the green line at 45.2.
        const double seamHeight = static_cast<double>(checked::at(Hy::smS, p)) / 100;
        view.DrawHorizontalLine(view.yPixelFromY(seamHeight), Colors::Green, 20, 1);
        // The blue line sits at y = 0, the level the draft is measured down from.
        view.DrawHorizontalLine(view.yZeroPix, Colors::Blue, 20, 1);
        // Paints once, after every group has been rebuilt.
        view.PaintFire(true);
    });
}

void winMain::cnvCX_Open_Instance(cnIsotropic&) {
    static constexpr Location kWhere =
        where::customControlInstance("winMain", "cnvCX", "cnIsotropic", "Open_Instance");
    guarded(kWhere, [&] { SetUp_cnvCX(); });
}

void winMain::udSkin_Opening() {
    guarded(where::controlEvent("winMain", "udSkin", "Opening"), [&] {
        UpDownLimited& arrows = *udSkin();
        // The skin starts at 10 and stays within 0 to 35.
        arrows.InitialValueAndLimits(10, 0, 35);
        arrows.JumpValues(2, 1, 5);
    });
}

void winMain::udSkin_Click(UpDownLimited&) {
    static constexpr Location kWhere =
        where::customControlInstance("winMain", "udSkin", "UpDownLimited", "Click");
    // Each click redraws through PositionDisplay, so the new skin value shows at once.
    guarded(kWhere, [&] { PositionDisplay(); });
}
