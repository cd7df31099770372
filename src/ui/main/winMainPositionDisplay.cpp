// The hub of the location specifier: labels, the selected stations, the marks on the plan and
// profile view and the cross-section view, all brought up to date in one pass.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/shapes/OvalShape.h"
#include "platform/core/shapes/RectShape.h"
#include "text/RtrnString.h"
#include "ui/controls/UpDownLimited.h"
#include "ui/controls/labAsk.h"
#include "ui/location/StationSelection.h"
#include "ui/location/UnitDisplay.h"
#include "ui/main/winMain.h"

namespace {

using Layer = cnIsotropic::enGroup2D_Property;

// Colour of each selected station's vertical line on the position view.
constexpr Color kStationLine = Color::fromHex(0x996633);
// Passed to RtrnString::ArrayNumShow as its limit when the selected stations are written into the
// label.
constexpr int64_t kMostStationsListed = 7;

QString mmText(int64_t value) {
    return QString::fromStdString(plainText(value) + " mm");
}

QString feetInchText(int64_t mm) {
    return QString::fromStdString(UnitDisplay::FeetInch(mm));
}

// The pale band over the span, the view's whole height from the start's column to the end's.
std::shared_ptr<RectShape> spanBand(int64_t xS, int64_t xE, int64_t height) {
    auto band = std::make_shared<RectShape>();
    // X and Y are set to the band's centre: xS = 100 and xE = 300 give w = 200 and X = 200, so the
    // band runs from column 100 to 300. An odd width loses half a pixel to integer division.
    const int64_t w = xE - xS;
    band->X = static_cast<double>(xS + w / 2);
    band->Y = static_cast<double>(height / 2);
    band->Width = static_cast<double>(w);
    band->Height = static_cast<double>(height);
    band->BorderOpacity = 0;
    band->FillColor = Colors::White;
    band->FillOpacity = 60;
    return band;
}

// A red dot, 8 by 8, centred on (x, y), that marks the current position at the top and bottom of
// the view.
std::shared_ptr<OvalShape> markerDot(int64_t x, int64_t y) {
    auto dot = std::make_shared<OvalShape>();
    dot->X = static_cast<double>(x);
    dot->Y = static_cast<double>(y);
    dot->Width = 8;
    dot->Height = 8;
    dot->BorderOpacity = 0;
    dot->FillColor = Colors::Red;
    dot->FillOpacity = 80;
    return dot;
}

}  // namespace

// Refreshes everything that depends on iPositionX, iStart, iEnd, iInterval and the skin: the
// labels, the station list, the marks on the view and the cross-section. The span and skin
// handlers call it after each change.
void winMain::PositionDisplay() {
    guarded(where::windowMethod("winMain", "PositionDisplay"), [&] {
        const int64_t skin = udSkin()->udValue;
        labPosition()->setText(mmText(iPositionX));
        labPosImperial()->setText(feetInchText(iPositionX));
        labStartVal()->setText(mmText(iStart));
        labEndVal()->setText(mmText(iEnd));
        labIntervalVal()->setText(mmText(iInterval));
        labSkinNum()->setText(mmText(skin));
        labSkinImp()->setText(feetInchText(skin));
        // A zero skin unticks "Skin". cbPaperSkin_ValueChanged does the reverse, turning a tick on
        // a zero skin into 10 mm.
        if (skin == 0) {
            cbPaperSkin()->setCheckState(Qt::Unchecked);
        }

        cnIsotropic& view = *cnvPosition();
        // All three layers are emptied first, so repeated calls redraw the marks instead of piling
        // them up.
        view.ClearGroup2D(Layer::g2D_VerticalLines);
        view.ClearGroup2D(Layer::g2D_Rectangles);
        view.ClearGroup2D(Layer::g2D_Ovals);

        // The station list and its count are rebuilt on every call. pbPrintFile_Pressed prints
        // exactly numberXS stations from this list.
        aiLocationXS = StationSelection::Stations(iStart, iEnd, iInterval);
        numberXS = static_cast<int64_t>(aiLocationXS.size());
        // A zero-length span gets no band and no end line, only its station lines.
        if (iStart != iEnd) {
            checked::deref(view.g2D_Rectangles)
                .Add(spanBand(view.xPixelFromX(static_cast<double>(iStart)),
                              view.xPixelFromX(static_cast<double>(iEnd)), view.height()));
        }
        for (int64_t station : aiLocationXS) {
            view.DrawVerticalLine(static_cast<double>(station), kStationLine, 90, 1);
        }
        if (iStart != iEnd) {
            view.DrawVerticalLine(static_cast<double>(iEnd), Colors::Black, 20, 1);
        }

        view.DrawVerticalLine(static_cast<double>(iPositionX), Colors::Red, 8, 5);
        // The pixel column is found once, so both dots sit on the position line, 5 px from the top
        // and 5 px from the bottom.
        const int64_t p = view.xPixelFromX(static_cast<double>(iPositionX));
        checked::deref(view.g2D_Ovals).Add(markerDot(p, 5));
        checked::deref(view.g2D_Ovals).Add(markerDot(p, view.height() - 5));
        view.PaintFire(true);

        // iPositionX also serves as the index into sections.apyRight, so the cross-section is
        // redrawn only when that index is in range.
        if (iPositionX >= 0 && iPositionX < static_cast<int64_t>(sections.apyRight.size())) {
            DrawUpdate_cnCX();
        }

        labNumSliceVal()->setText(QString::number(numberXS));
        labNumCrossVal()->setText(QString::number(numberXS));
        const std::string list = RtrnString::ArrayNumShow(aiLocationXS, kMostStationsListed);
        // "Position" is singular for zero or one station and plural from two up.
        labPositionsSelected()->setText(
            QString::fromStdString((numberXS < 2 ? "Position(mm): " : "Positions(mm): ") + list));
        // Shown only when the position is not a multiple of 10: 1234 shows it, 1230 hides it.
        pbCmClose()->setVisible(iPositionX % 10 != 0);
    });
}
